// The built-in resources are drawn at build time; a fresh run of the
// generator must give the very pack that is linked into the program.

#include "resources/builtin_pack.h"
#include "table/attention.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

TEST(ArtGenerator, IsDeterministicAndMatchesTheLinkedPack) {
    const fs::path dir = fs::temp_directory_path() / ("viz_artgen_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const std::string generate = "QT_QPA_PLATFORM=offscreen " + std::string(VIZ_ARTGEN_TOOL) +
                                 " --out " + (dir / "tree").string() + " 2>/dev/null";
    ASSERT_EQ(std::system(generate.c_str()), 0);
    const std::string pack = std::string(VIZ_PACK_TOOL) + " build " + (dir / "tree").string() +
                             " " + (dir / "builtin.dll").string();
    ASSERT_EQ(std::system(pack.c_str()), 0);
    std::ifstream in(dir / "builtin.dll", std::ios::binary);
    const std::vector<std::uint8_t> fresh((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    const auto linked = viz::resources::BuiltinPackImage();
    EXPECT_TRUE(fresh.size() == linked.size() &&
                std::equal(fresh.begin(), fresh.end(), linked.begin()));
    fs::remove_all(dir);
}

TEST(Attention, ClientWidthFollowsTheWidestLine) {
    EXPECT_EQ(viz::table::AttentionClientWidth(100), 400);
    EXPECT_EQ(viz::table::AttentionClientWidth(290), 400); // 349 is below 350
    EXPECT_EQ(viz::table::AttentionClientWidth(291), 400); // 350 plus 50
    EXPECT_EQ(viz::table::AttentionClientWidth(400), 509);
    EXPECT_EQ(viz::table::MissingFileMessage("Can`t find the file", "DadEdivo06A.dll"),
              "Can`t find the file DadEdivo06A.dll");
}

} // namespace

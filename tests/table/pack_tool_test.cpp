#include "pack_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace {

namespace fs = std::filesystem;

void Write(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}
std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class PackTool : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() /
                ("viz_pack_tool_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    void TearDown() override { fs::remove_all(root_); }
    int Run(const std::string& args, const std::string& outFile = "") {
        std::string cmd = std::string(VIZ_PACK_TOOL) + " " + args;
        if (!outFile.empty())
            cmd += " > " + (root_ / outFile).string();
        cmd += " 2> " + (root_ / "stderr.txt").string();
        const int status = std::system(cmd.c_str());
        return WEXITSTATUS(status);
    }
    fs::path root_;
};

TEST_F(PackTool, BuildsListsAndExtractsAFolderTree) {
    // A 1 x 1 24-bit bitmap file: 14-byte file header, 40-byte info header, one pixel row.
    std::string bmpFile("BM\x3A\0\0\0\0\0\0\0\x36\0\0\0", 14);
    std::string info(40, '\0');
    info[0] = 40;
    info[4] = 1;
    info[8] = 1;
    info[12] = 1;
    info[14] = 24;
    bmpFile += info + std::string("\x10\x20\x30\0", 4);
    Write(root_ / "in" / "RCDATA" / "GTitle.png", "\x89PNG title");
    Write(root_ / "in" / "RCDATA" / "WTasoKo.wav", std::string("RIFF\x04\0\0\0WAVEdata", 16));
    Write(root_ / "in" / "JPEG" / "FonG.jpg", "\xFF\xD8\xFF jpeg");
    Write(root_ / "in" / "GIF" / "GifMenu1.gif", "GIF89a anim");
    Write(root_ / "in" / "BITMAP" / "Ch02.bmp", bmpFile);
    const std::string pack = (root_ / "test.dll").string();
    ASSERT_EQ(Run("build " + (root_ / "in").string() + " " + pack), 0)
        << Read(root_ / "stderr.txt");

    ASSERT_EQ(Run("list " + pack, "list.txt"), 0);
    EXPECT_EQ(Read(root_ / "list.txt"), "GIF GIFMENU1 11\n"
                                        "JPEG FONG 8\n"
                                        "BITMAP CH02 44\n"
                                        "RCDATA GTITLE 10\n"
                                        "RCDATA WTASOKO 16\n");

    ASSERT_EQ(Run("extract " + pack + " " + (root_ / "out").string()), 0);
    EXPECT_EQ(Read(root_ / "out" / "RCDATA" / "GTITLE.png"), "\x89PNG title");
    EXPECT_EQ(Read(root_ / "out" / "RCDATA" / "WTASOKO.wav"),
              Read(root_ / "in" / "RCDATA" / "WTasoKo.wav"));
    EXPECT_EQ(Read(root_ / "out" / "JPEG" / "FONG.jpg"), "\xFF\xD8\xFF jpeg");
    EXPECT_EQ(Read(root_ / "out" / "GIF" / "GIFMENU1.gif"), "GIF89a anim");
    EXPECT_EQ(Read(root_ / "out" / "BITMAP" / "CH02.bmp"), bmpFile);

    // Building the extracted tree gives the same pack, byte for byte.
    const std::string again = (root_ / "again.dll").string();
    ASSERT_EQ(Run("build " + (root_ / "out").string() + " " + again), 0);
    EXPECT_EQ(Read(again), Read(pack));
}

TEST_F(PackTool, ReportsErrors) {
    EXPECT_EQ(Run("frobnicate"), 2);
    EXPECT_EQ(Run("build " + (root_ / "nowhere").string() + " " + (root_ / "x.dll").string()), 1);
    EXPECT_NE(Read(root_ / "stderr.txt").find("not a folder"), std::string::npos);
    Write(root_ / "junk.dll", "MZ but nothing else");
    EXPECT_EQ(Run("list " + (root_ / "junk.dll").string()), 1);
    EXPECT_NE(Read(root_ / "stderr.txt").find("junk.dll"), std::string::npos);
}

} // namespace

#include "app/options/options_rules.h"
#include "app/options/pack_files.h"
#include "options_fixture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <iterator>

namespace viz::options {
namespace {

TEST(OptionsRules, SizeListFollowsTheScreen) {
    struct Case {
        int Width, Height, Current, Items;
    };
    const Case cases[] = {
        {800, 600, 1, 2},  {990, 669, 1, 2},   {990, 670, 1, 3},   {1290, 869, 2, 3},
        {1290, 870, 1, 4}, {1519, 1020, 1, 4}, {1520, 1020, 1, 5}, {2560, 1440, 1, 5},
        {800, 600, 4, 4}, // a size chosen on a bigger screen stays listed
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OfferedWindowSizes(c.Width, c.Height, c.Current), c.Items)
            << c.Width << "x" << c.Height << " current " << c.Current;
    }
}

TEST(OptionsRules, DialogDesignListMapsOntoTheSettings) {
    struct Case {
        int Item;
        bool Purple;
        int Design;
        bool NeedsArtwork;
    };
    const Case cases[] = {
        {0, false, 2, false}, {1, false, 1, true}, {2, false, 3, true}, {3, true, 2, true}};
    for (const Case& c : cases) {
        storage::TSettings s;
        SetDialogDesignItem(s, c.Item);
        EXPECT_EQ(s.PurpleDialogs, c.Purple) << c.Item;
        EXPECT_EQ(s.DialogDesign, c.Design) << c.Item;
        EXPECT_EQ(DialogDesignItem(s), c.Item);
        EXPECT_EQ(DialogDesignNeedsArtwork(c.Item), c.NeedsArtwork);
    }
    EXPECT_EQ(OptionsClientHeight(1), 360);
    EXPECT_EQ(OptionsClientHeight(2), 375);
    EXPECT_EQ(OptionsClientHeight(3), 410);
    EXPECT_EQ(OptionsClientHeight(0), 400);
}

TEST(OptionsRules, TenBackDesignsForceRandom) {
    for (int deck = 0; deck <= 12; ++deck) {
        const bool forced = deck >= 8 && deck <= 11;
        EXPECT_EQ(BackForcesRandom(deck), forced) << deck;
        EXPECT_EQ(ModificationItem(deck, true), forced ? kRandom : kAlwaysOne);
        EXPECT_EQ(ModificationItem(deck, false), forced ? kRandom : kChangeDecks);
    }
}

TEST(OptionsRules, PackTableAndAddresses) {
    const char* files[] = {"DadEdivo06A.dll",   "DadEdivo06B.dll", "RudUrarO03.dll",
                           "ZizUdaverev01.dll", "ZazOdizo.rad",    "ZazOdizo02.dll",
                           "VivOVirud3.dll",    "DadEdivo06C.dll", "VizIZerov1.dll"};
    for (int n = 1; n <= kPackCount; ++n) {
        EXPECT_EQ(PackFileName(n), files[n - 1]);
    }
    EXPECT_EQ(PackCaption(9), "VizIZerov01");
    EXPECT_TRUE(PackFileName(0).empty());
    EXPECT_TRUE(PackFileName(10).empty());
    EXPECT_EQ(DownloadUrl("https://example.org/", "RudUrarO03.dll"),
              "https://example.org/downloads/progr/cards/RudUrarO03.dll");
    EXPECT_EQ(DownloadUrl("http://h", "ZazOdizo.rad"),
              "http://h/downloads/progr/cards/ZazOdizo.rad");
}

TEST(OptionsRules, DownloadRefusesOtherSchemesAndKeepsNoPartialFile) {
    const auto folder = std::filesystem::temp_directory_path() /
                        ("viz_options_download_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "source.dll") << "pack";
    const auto target = folder / "target.dll";
    EXPECT_FALSE(DownloadFile("file://" + (folder / "source.dll").string(), target));
    // Nothing listens on port 1 of the loopback: the transfer fails at once.
    EXPECT_FALSE(DownloadFile("http://127.0.0.1:1/downloads/progr/cards/x.dll", target));
    EXPECT_FALSE(std::filesystem::exists(target));
    // Only the source is left: no temporary file of either transfer.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                            std::filesystem::directory_iterator()),
              1);
    std::filesystem::remove_all(folder);
}

using PackPresence = testing::OptionsTest;

TEST_F(PackPresence, FoundInTheParentTheWorkingFolderOrBesideTheProgram) {
    EXPECT_FALSE(PackPresent(*resources_, "RudUrarO03.dll"));
    std::ofstream(parent() / "RudUrarO03.dll") << "x";
    EXPECT_TRUE(PackPresent(*resources_, "RudUrarO03.dll"));
    std::ofstream(work() / "ZazOdizo.rad") << "x";
    EXPECT_TRUE(PackPresent(*resources_, "ZazOdizo.rad"));
    std::ofstream(program() / "VivOVirud3.dll") << "x";
    EXPECT_TRUE(PackPresent(*resources_, "VivOVirud3.dll"));
    std::filesystem::create_directories(work() / "VizIZerov1.dll"); // a folder is no pack
    EXPECT_FALSE(PackPresent(*resources_, "VizIZerov1.dll"));
    EXPECT_EQ(DownloadTarget(*resources_, "ZazOdizo.rad"), work() / ".." / "ZazOdizo.rad");
}

TEST_F(PackPresence, AnInstalledProgramAlsoFindsThePacksOfItsSharedFolder) {
    const std::filesystem::path shared = root_ / "share";
    std::filesystem::create_directories(shared);
    std::ofstream(shared / "DadEdivo06A.dll") << "x";
    EXPECT_FALSE(PackPresent(*resources_, "DadEdivo06A.dll"));
    resources_->setSharedDir(shared);
    EXPECT_TRUE(PackPresent(*resources_, "DadEdivo06A.dll"));
    EXPECT_FALSE(PackPresent(*resources_, "DadEdivo06C.dll"));
    // Downloads still land in the writable folder, never in the shared one.
    EXPECT_EQ(DownloadTarget(*resources_, "DadEdivo06C.dll"), work() / ".." / "DadEdivo06C.dll");
}

} // namespace
} // namespace viz::options

// The menu music's file and its looping: the song is written once per run, a
// file that cannot be written leaves the music silent, and the 55 ms check
// restarts an ended song only while music is on and the menu or intro shows.

#include "extras/music/menu_music.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace viz::extras {
namespace {

namespace fs = std::filesystem;

const std::vector<std::uint8_t> kSong = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96};

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class MenuMusicTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("vizovu3-music-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // A music object whose player the test can watch.
    TMenuMusic MakeMusic() {
        auto player = std::make_unique<TSilentMidiPlayer>();
        player_ = player.get();
        return TMenuMusic(std::move(player));
    }

    fs::path dir_;
    TSilentMidiPlayer* player_ = nullptr;
};

TEST_F(MenuMusicTest, TheSongIsWrittenOnceAndAnExistingFileIsKept) {
    TMenuMusic music = MakeMusic();
    const fs::path file = dir_ / "temp91_25.mid";
    ASSERT_TRUE(music.PrepareMidiSong(kSong, file));
    EXPECT_EQ(ReadAll(file), std::string(kSong.begin(), kSong.end()));

    // Another copy of the program finds the file and leaves it as it is.
    std::ofstream(file, std::ios::binary) << "MThd-older";
    TMenuMusic second = MakeMusic();
    ASSERT_TRUE(second.PrepareMidiSong(kSong, file));
    EXPECT_EQ(ReadAll(file), "MThd-older");
    second.PlayMidi(true);
    EXPECT_TRUE(second.Playing());
}

TEST_F(MenuMusicTest, AFileThatCannotBeWrittenLeavesTheMusicSilent) {
    TMenuMusic music = MakeMusic();
    EXPECT_FALSE(music.PrepareMidiSong(kSong, dir_ / "missing-folder" / "temp91_25.mid"));
    music.PlayMidi(true);
    music.Timer2Timer(true, true);
    EXPECT_FALSE(music.Playing());
}

TEST_F(MenuMusicTest, ADeletedFileStopsNothingAndStartsNothing) {
    TMenuMusic music = MakeMusic();
    const fs::path file = dir_ / "temp91_25.mid";
    ASSERT_TRUE(music.PrepareMidiSong(kSong, file));
    fs::remove(file);
    music.PlayMidi(true);
    EXPECT_FALSE(music.Playing());
}

TEST_F(MenuMusicTest, TheCheckRestartsAnEndedSongOnlyInTheMenuWithMusicOn) {
    struct Case {
        bool musicOn;
        bool introOrMenu;
        bool restarts;
    };
    for (const Case c : {Case{true, true, true}, Case{false, true, false}, Case{true, false, false},
                         Case{false, false, false}}) {
        TMenuMusic music = MakeMusic();
        ASSERT_TRUE(music.PrepareMidiSong(kSong, dir_ / "temp91_25.mid"));
        music.PlayMidi(true);
        player_->Finish();
        music.Timer2Timer(c.musicOn, c.introOrMenu);
        EXPECT_EQ(music.Playing(), c.restarts) << c.musicOn << c.introOrMenu;
    }
}

} // namespace
} // namespace viz::extras

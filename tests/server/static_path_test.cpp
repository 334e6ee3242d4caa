#include "server/static_files/static_path.h"

#include <fstream>
#include <gtest/gtest.h>

namespace viz::server {
namespace {

struct TPathCase {
    const char* Path;
    const char* Expected; // null: refused
};

class StaticPath : public testing::TestWithParam<TPathCase> {};

TEST_P(StaticPath, IsServedOrRefused) {
    const auto relative = StaticRelativePath(GetParam().Path);
    if (GetParam().Expected) {
        EXPECT_EQ(relative, std::string(GetParam().Expected));
    } else {
        EXPECT_EQ(relative, std::nullopt) << *relative;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Paths, StaticPath,
    testing::Values(
        TPathCase{"news.html", "news.html"}, TPathCase{"refill.html", "refill.html"},
        TPathCase{"downloads/any/routerc.doc", "downloads/any/routerc.doc"},
        TPathCase{"downloads/progr/cards/DadEdivo06A.dll", "downloads/progr/cards/DadEdivo06A.dll"},
        TPathCase{"musik/_playlist.html", "musik/_playlist.html"},
        TPathCase{"musik/song%201.mp3", "musik/song 1.mp3"},
        TPathCase{"pictures/Vasya.jpg", "pictures/Vasya.jpg"},
        TPathCase{"pictures/%C2%E0%F1%FF.jpg", "pictures/\xC2\xE0\xF1\xFF.jpg"},
        TPathCase{"pictures/%252e%252e.jpg", "pictures/%2e%2e.jpg"},
        // Refused: other files, traversal, odd names and bad escapes.
        TPathCase{"", nullptr}, TPathCase{"server.sqlite", nullptr},
        TPathCase{"pictures/", nullptr}, TPathCase{"pictures/.jpg", nullptr},
        TPathCase{"pictures/x.png", nullptr}, TPathCase{"pictures/a/b.jpg", nullptr},
        TPathCase{"musik/../news.html", nullptr}, TPathCase{"musik/%2e%2e/news.html", nullptr},
        TPathCase{"musik/..", nullptr}, TPathCase{"musik/.", nullptr},
        TPathCase{"musik/.hidden", nullptr}, TPathCase{"/etc/passwd", nullptr},
        TPathCase{"%2fetc/passwd", nullptr}, TPathCase{"musik//x.mp3", nullptr},
        TPathCase{"musik/a%5cb.mp3", nullptr}, TPathCase{"musik/a\\b.mp3", nullptr},
        TPathCase{"musik/a%00.mp3", nullptr}, TPathCase{"musik/a%0d%0a.mp3", nullptr},
        TPathCase{"musik/a%zz.mp3", nullptr}, TPathCase{"musik/a%4.mp3", nullptr},
        TPathCase{"musik/%2e%2e%2fnews.html", nullptr},
        TPathCase{"downloads/progr/cards/../../../news.html", nullptr},
        TPathCase{"downloads/any/other.doc", nullptr}, TPathCase{"news.html/", nullptr}));

class StaticFiles : public testing::Test {
protected:
    void SetUp() override {
        root_ =
            std::filesystem::temp_directory_path() /
            ("vizovu3-static-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::create_directories(root_ / "data" / "musik");
        std::ofstream(root_ / "data" / "musik" / "song.mp3") << "tune";
        std::ofstream(root_ / "secret.txt") << "secret";
    }
    void TearDown() override { std::filesystem::remove_all(root_); }
    std::filesystem::path root_;
};

TEST_F(StaticFiles, ResolvesRegularFilesInsideTheFolderOnly) {
    const auto data = root_ / "data";
    EXPECT_TRUE(ResolveStaticFile(data, "musik/song.mp3"));
    EXPECT_FALSE(ResolveStaticFile(data, "musik/missing.mp3"));
    EXPECT_FALSE(ResolveStaticFile(data, "musik")); // a folder
    std::filesystem::create_symlink(root_ / "secret.txt", data / "musik" / "leak.mp3");
    EXPECT_FALSE(ResolveStaticFile(data, "musik/leak.mp3"));
    std::filesystem::create_symlink(data / "musik" / "song.mp3", data / "musik" / "alias.mp3");
    EXPECT_TRUE(ResolveStaticFile(data, "musik/alias.mp3"));
    std::filesystem::create_directory_symlink(root_, data / "up");
    EXPECT_FALSE(ResolveStaticFile(data, "up/secret.txt"));
}

// Nicks differ in more than case exactly when their picture files differ,
// and no file name leaves the folder or hides itself.
TEST(PictureFile, IsTheNickInLowerCaseWithOtherCharactersEscaped) {
    const struct {
        const char* Path;
        const char* Expected; // null: no picture
    } cases[] = {
        {"pictures/Vasya.jpg", "vasya.jpg"},
        {"pictures/VASYA.jpg", "vasya.jpg"},
        {"pictures/Ann.Lee.jpg", "ann_2elee.jpg"},
        {"pictures/a_2e.jpg", "a_5f2e.jpg"},
        {"pictures/..jpg", nullptr}, // "." is too short a nick
        {"pictures/...jpg", "_2e_2e.jpg"},
        {"pictures/!(),-._@.jpg", "_21_28_29_2c_2d_2e_5f_40.jpg"},
        {"pictures/abcdefghijkl.jpg", "abcdefghijkl.jpg"},
        {"pictures/abcdefghijklm.jpg", nullptr}, // 13 characters
        {"pictures/a b.jpg", nullptr},
        {"pictures/\xC2\xE0\xF1\xFF.jpg", nullptr},
        {"pictures/a/b.jpg", nullptr},
        {"musik/vasya.jpg", nullptr},
        {"pictures/vasya.png", nullptr},
    };
    for (const auto& c : cases) {
        const auto file = PictureFileOfPath(c.Path);
        if (c.Expected) {
            EXPECT_EQ(file, std::string(c.Expected)) << c.Path;
        } else {
            EXPECT_EQ(file, std::nullopt) << c.Path;
        }
    }
}

TEST(StaticContentType, FollowsTheExtension) {
    EXPECT_EQ(ContentTypeFor("news.html"), "text/html; charset=windows-1251");
    EXPECT_EQ(ContentTypeFor("pictures/A.JPG"), "image/jpeg");
    EXPECT_EQ(ContentTypeFor("downloads/any/routerc.doc"), "application/msword");
    EXPECT_EQ(ContentTypeFor("musik/a.mp3"), "audio/mpeg");
    EXPECT_EQ(ContentTypeFor("cards/x.dll"), "application/octet-stream");
    EXPECT_EQ(ContentTypeFor("noextension"), "application/octet-stream");
}

} // namespace
} // namespace viz::server

// The opponent's picture balloon of tournament games.

#include "app/windows/opponent_picture.h"
#include "windows_fixture.h"

#include <QImage>
#include <QLabel>

namespace viz::windows {
namespace {

// No extra state is needed. The tests use the fixture's folder dir_.
class OpponentPicture : public test::WindowsFixture {};

TEST_F(OpponentPicture, ShowsTheCachedBitmapWhileTheMouseIsOnTheLabel) {
    // Pictures are looked up as History/<nick>.bmp under the given folder, so the photo is saved
    // there.
    std::filesystem::create_directories(dir_ / "History");
    QImage photo(50, 60, QImage::Format_RGB32);
    photo.fill(QColor(10, 120, 200));
    ASSERT_TRUE(photo.save(QString::fromStdString((dir_ / "History" / "Ann.bmp").string()), "BMP"));

    QWidget window;
    window.resize(300, 200);
    auto* say = new QLabel("Ann", &window);
    say->setGeometry(20, 20, 100, 30);
    window.show();

    TOpponentPicture balloon;
    ASSERT_TRUE(balloon.ShowOpponentPicture(dir_, "Ann", say));
    ASSERT_NE(balloon.Balloon(), nullptr);
    EXPECT_TRUE(balloon.Balloon()->isVisible());
    // The balloon is at least as wide as the 50-pixel photo it holds.
    EXPECT_GE(balloon.Balloon()->width(), 50);
    balloon.HideOpponentPicture();
    // Hiding destroys the balloon, so Balloon() returns null again.
    EXPECT_EQ(balloon.Balloon(), nullptr);

    // Bob has no file in the cache, so the call fails and creates no balloon.
    EXPECT_FALSE(balloon.ShowOpponentPicture(dir_, "Bob", say)) << "no picture cached";
    EXPECT_EQ(balloon.Balloon(), nullptr);
}

TEST(OpponentPicturePath, NicksThatWouldLeaveTheFolderAreRefused) {
    EXPECT_EQ(OpponentPicturePath("/p", "Ann"), std::filesystem::path("/p/History/Ann.bmp"));
    // Each nick is refused: an empty nick, a parent reference, either kind of path separator, a
    // drive prefix and a newline.
    for (const char* nick : {"", "..", "../Vizovu3", "a/b", "a\\b", "C:x", "x\ny"}) {
        EXPECT_FALSE(OpponentPicturePath("/p", nick).has_value()) << nick;
    }
}

} // namespace
} // namespace viz::windows

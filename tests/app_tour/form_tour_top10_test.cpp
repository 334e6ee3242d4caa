// The tournament top ten: the rows of the chosen board, "No Connect", and
// the own place as a medal or a number.

#include "app/tour/form_tour_top10.h"
#include "online/world/world_list.h"
#include "tour_fixture.h"

#include <QRadioButton>

namespace viz::tour {
namespace {

using online::tournament::LeaderBoard;

// Each test starts from a board of 91 rows in which only the first three carry a nick, all of them
// from Riga in Russia. The own client's score, rating and games (420, 1600, 33) all differ, so a
// place request shows which figure went with which board.
class FormTourTop10Test : public test::TourFixture {
protected:
    void SetUp() override {
        TourFixture::SetUp();
        // Only rows 0 to 2 are filled below; the rest keep what EmptyBoardRows gives them, and the
        // first test expects exactly three flags from this board.
        online::TBoardRows rows = online::EmptyBoardRows(91);
        const char* const nicks[] = {"Olga", "Hans", "Joe"};
        const char* const sexes[] = {"F", "M", "M"};
        for (std::size_t i = 0; i < 3; ++i) {
            rows[i].Place = static_cast<int>(i) + 1;
            rows[i].Nick = nicks[i];
            rows[i].City = "Riga";
            rows[i].Country = "Russia";
            rows[i].R07 = sexes[i];
            // The scores fall by 100 per row: 900, 800 and 700 for places 1, 2 and 3.
            rows[i].Score = 900 - 100 * static_cast<int>(i);
        }
        service_.topTen = rows;
        state_.OwnClient.Score = 420;
        state_.OwnClient.Rating = 1600;
        state_.OwnClient.Kon = 33;
    }

    // Pixels that differ between two pictures of the window in a band.
    static int Changed(const QImage& a, const QImage& b, const QRect& band) {
        // QRect's bottom() and right() are inclusive, so both loops use <=; a band of 664 by 28
        // compares 18592 pixels.
        int count = 0;
        for (int y = band.top(); y <= band.bottom(); ++y) {
            for (int x = band.left(); x <= band.right(); ++x) {
                count += a.pixel(x, y) != b.pixel(x, y);
            }
        }
        return count;
    }
};

TEST_F(FormTourTop10Test, ListsTheLeadersWithFlagsAtTheirRows) {
    service_.place = 14;
    TTourContext context = Context();
    TFormTourTop10 window(context);
    window.show();
    EXPECT_EQ(window.windowTitle(), "Tournament Top Ten");
    // Without a remembered choice, the window reads only the Score board, and only once.
    EXPECT_EQ(service_.topTenReads, std::vector<LeaderBoard>{LeaderBoard::Score});
    ASSERT_TRUE(window.Rows());
    (void)window.grab();
    const std::optional<std::string> code = online::world::CountryCodeOfToken("Russia");
    ASSERT_TRUE(code);
    ASSERT_EQ(flags_.size(), 3u) << "rows without a nick are not drawn";
    for (std::size_t i = 0; i < flags_.size(); ++i) {
        // Flags sit at x 100, and y grows by 20 per row from a base of 50 plus 4: row 1 gives 74,
        // row 2 gives 94 and row 3 gives 114.
        EXPECT_EQ(flags_[i].At, QPoint(100, 50 + 20 * (static_cast<int>(i) + 1) + 4));
        EXPECT_EQ(flags_[i].Country, *code);
    }
}

TEST_F(FormTourTop10Test, TheBoardChoiceAsksForTheOwnFigureOfThatKindAndIsRemembered) {
    const struct {
        LeaderBoard Board;
        int Figure;
    } cases[] = {{LeaderBoard::Rating, 1600}, {LeaderBoard::Games, 33}, {LeaderBoard::Score, 420}};
    TTourContext context = Context();
    TFormTourTop10 window(context);
    window.show();
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<char>(c.Board));
        window.BoardButton(c.Board)->click();
        EXPECT_EQ(state_.TopTenBoard, c.Board);
        EXPECT_EQ(service_.topTenReads.back(), c.Board);
        EXPECT_EQ(service_.placeReads.back(), std::make_pair(c.Board, c.Figure));
    }
    // A new window takes the remembered board from the shared state when it is built, so it reads
    // Games before it is shown.
    state_.TopTenBoard = LeaderBoard::Games;
    TFormTourTop10 again(context);
    EXPECT_TRUE(again.BoardButton(LeaderBoard::Games)->isChecked());
    EXPECT_EQ(service_.topTenReads.back(), LeaderBoard::Games);
}

TEST_F(FormTourTop10Test, APlaceInTheTopTenShowsTheMedalAndOtherwiseTheNumber) {
    TTourContext context = Context();
    const QRect medal(280, 300, 105, 120);
    // With no place, ReadPlace answers nothing even while online, so this picture is the baseline
    // without a medal or number.
    service_.place.reset();
    TFormTourTop10 none(context);
    none.show();
    const QImage empty = none.grab().toImage();

    service_.place = 3;
    TFormTourTop10 third(context);
    third.show();
    const QImage withMedal = third.grab().toImage();
    // The 105 by 120 medal band has 12600 pixels, and more than 2000 of them must change.
    EXPECT_GT(Changed(empty, withMedal, medal), 2000) << "the medal is drawn";

    service_.place = 27;
    TFormTourTop10 far(context);
    far.show();
    const QImage number = far.grab().toImage();
    EXPECT_GT(Changed(empty, number, QRect(0, 320, 664, 28)), 100) << "\"Your place:\"";
    EXPECT_GT(Changed(empty, number, QRect(0, 350, 664, 60)), 200) << "the number";
    // The triangle rule already makes the left sum at least the right count, so this demands
    // equality. That holds only if no pixel in the left band changes both from the empty picture
    // to the medal picture and from the medal picture to the number picture.
    EXPECT_LT(Changed(withMedal, number, QRect(0, 320, 250, 100)) +
                  Changed(empty, withMedal, QRect(0, 320, 250, 100)),
              Changed(empty, number, QRect(0, 320, 250, 100)) + 1)
        << "the medal stays in its place";
}

TEST_F(FormTourTop10Test, AFailedReadSaysNoConnect) {
    // Every read of the service fails, so neither rows nor place arrive.
    service_.online = false;
    TTourContext context = Context();
    TFormTourTop10 window(context);
    window.show();
    EXPECT_FALSE(window.Rows());
    EXPECT_FALSE(window.Place());
    const QImage image = window.grab().toImage();
    int red = 0;
    // Strongly red pixels are counted over rows 70 to 269, the full 664-pixel width, where the
    // board would stand.
    for (int y = 70; y < 270; ++y) {
        for (int x = 0; x < 664; ++x) {
            const QColor c = image.pixelColor(x, y);
            red += c.red() > 150 && c.green() < 80 && c.blue() < 80;
        }
    }
    EXPECT_GT(red, 50);
    // No rows means no flags are drawn.
    EXPECT_TRUE(flags_.empty());
}

} // namespace
} // namespace viz::tour

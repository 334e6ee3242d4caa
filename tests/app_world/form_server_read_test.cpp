// The World Top Ten window: the categories and their lists, "No Connect",
// the passport button and the refresh picture.

#include "app/world/form_server_read.h"
#include "online/profile/country_table.h"
#include "online/world/world_boards.h"
#include "world_fixture.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>
#include <QTimer>

namespace viz::world {
namespace {

using online::world::kAccountBoard;
using online::world::kAndroidBoard;
using online::world::kWindowsBoard;
using online::world::TWorldPlayer;
using test::WorldFixture;

class FormServerReadTest : public WorldFixture {};

std::vector<std::string> Nicks(const std::vector<online::world::TWorldRow>& rows) {
    std::vector<std::string> nicks;
    for (const auto& row : rows) {
        nicks.push_back(row.Nick);
    }
    return nicks;
}

// The number of strongly red pixels (the "No Connect" text) in a band.
int RedInk(const QImage& image, const QRect& band) {
    int count = 0;
    for (int y = band.top(); y <= band.bottom(); ++y) {
        for (int x = band.left(); x <= band.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += c.red() > 150 && c.green() < 80 && c.blue() < 80;
        }
    }
    return count;
}

TEST_F(FormServerReadTest, WithoutServicesTheBoardsSayNoConnectAndTheClubsListTheirTopTen) {
    TWorldContext context = Context(unreachable_);
    TFormServerRead window(context, 3);
    window.show();
    const QRect listBand(24, 230, 592, 120);
    for (int category : {1, 2, 3, 4, 5}) {
        SCOPED_TRACE(category);
        window.CategoryClick(category);
        EXPECT_FALSE(window.List()) << "No Connect";
        EXPECT_GT(RedInk(window.grab().toImage(), listBand), 50) << "the text is drawn";
    }
    window.CategoryClick(6);
    ASSERT_TRUE(window.List());
    ASSERT_EQ(window.List()->Top.size(), 10u);
    EXPECT_EQ(window.List()->Top[0].Nick, "Alexander           ");
    EXPECT_EQ(window.List()->Top[0].Score, "   500");
    EXPECT_EQ(window.List()->Top[2].Nick, "Cy                  ");
    EXPECT_EQ(RedInk(window.grab().toImage(), listBand.adjusted(0, 60, 0, 0)), 0)
        << "rows below the third are navy";
    window.CategoryClick(7);
    ASSERT_TRUE(window.List());
    EXPECT_EQ(window.List()->Top[1].Nick, "Net Nina            ");
    EXPECT_EQ(window.List()->Top[1].Score, "   430");
    EXPECT_TRUE(flags_.empty()) << "club lists have no flags";
    EXPECT_EQ(state_.Category, 7) << "the choice is remembered";
}

TEST_F(FormServerReadTest, TheWindowsBoardListsTheTopTenAndTheRowsAroundThePassport) {
    FillBoards();
    TWorldContext context = Context(board_);
    TFormServerRead window(context, 3);
    window.show();
    EXPECT_EQ(board_.topReads, std::vector<int>{kWindowsBoard});
    ASSERT_EQ(board_.aroundReads.size(), 1u);
    EXPECT_EQ(board_.aroundReads[0].second, (TWorldPlayer{"Ivan", "Moscow"}));
    ASSERT_TRUE(window.List());
    const auto& list = *window.List();
    EXPECT_EQ(list.Top.size(), 10u);
    EXPECT_EQ(list.BoardSize, 14);
    // Rows 8..17 around Ivan in 12th place: 11..14 are not in the top ten.
    EXPECT_EQ(Nicks(list.Around),
              (std::vector<std::string>{"Player11", "Ivan", "Player13", "Player14"}));
    EXPECT_EQ(list.Around[1].Place, 12);
    // One flag per listed row, in list order, at the flag column.
    window.grab();
    ASSERT_EQ(flags_.size(), 14u);
    EXPECT_EQ(flags_[0].Country, "1-014");
    EXPECT_EQ(flags_[1].Country, "2-011");
    EXPECT_EQ(flags_[11].Country, "1-001");
    EXPECT_EQ(flags_[0].At.x(), flags_[13].At.x());
    EXPECT_LT(flags_[0].At.y(), flags_[1].At.y());
}

TEST_F(FormServerReadTest, TheAccountBoardCentresOnTheAccountAndShowsCountries) {
    FillBoards();
    account_ = TWorldPlayer{"Hans", "Bonn"};
    TWorldContext context = Context(board_);
    TFormServerRead window(context, 2);
    window.show();
    EXPECT_EQ(board_.topReads, std::vector<int>{kAccountBoard});
    ASSERT_EQ(board_.aroundReads.size(), 1u);
    EXPECT_EQ(board_.aroundReads[0].second, *account_);
    ASSERT_TRUE(window.List());
    ASSERT_EQ(window.List()->Top.size(), 3u);
    EXPECT_EQ(online::world::ShownCity(window.List()->Top[2]), "Austin, United States");
    window.grab();
    ASSERT_EQ(flags_.size(), 3u);
    EXPECT_EQ(online::profile::CountryOf(flags_[1].Country).Token, "Germany");

    // Without an account there is no player to centre on.
    board_.aroundReads.clear();
    account_.reset();
    window.CategoryClick(2);
    EXPECT_TRUE(board_.aroundReads.empty());
    EXPECT_EQ(window.List()->Top.size(), 3u);

    window.CategoryClick(4);
    EXPECT_EQ(board_.topReads.back(), kAndroidBoard);
    EXPECT_TRUE(window.List()->Top.empty()) << "an empty board lists nothing";
}

TEST_F(FormServerReadTest, TheOtherServicesTopTensComeThroughTheirHooks) {
    TWorldContext context = Context(unreachable_);
    online::world::TWorldList accountList;
    accountList.Top.push_back({1, "1-001", "Olga", "Kazan", "12,500", ""});
    int tournamentReads = 0;
    context.AccountTopTen = [&] { return std::optional(accountList); };
    context.TournamentTopTen = [&]() -> std::optional<online::world::TWorldList> {
        ++tournamentReads;
        return std::nullopt;
    };
    TFormServerRead window(context, 1);
    ASSERT_TRUE(window.List());
    EXPECT_EQ(window.List()->Top, accountList.Top);
    window.CategoryClick(5);
    EXPECT_EQ(tournamentReads, 1);
    EXPECT_FALSE(window.List());
}

TEST_F(FormServerReadTest, TheRefreshPictureRestsForTenSecondsAfterEachReload) {
    FillBoards();
    TWorldContext context = Context(board_);
    TFormServerRead window(context, 3);
    window.show();
    EXPECT_FALSE(window.ImageRefresh()->isVisible()) << "hidden after the first reading";
    EXPECT_EQ(window.Timer1()->interval(), 10000);
    EXPECT_TRUE(window.Timer1()->isActive());
    EXPECT_FALSE(window.Timer1()->isSingleShot());
    window.Timer1Timer();
    ASSERT_TRUE(window.ImageRefresh()->isVisible());
    QTest::mouseClick(window.ImageRefresh(), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(board_.topReads.size(), 2u) << "a click reloads";
    EXPECT_FALSE(window.ImageRefresh()->isVisible());
    // A category click is a reload too.
    window.Timer1Timer();
    QTest::mouseClick(window.CategoryButton(4), Qt::LeftButton, {}, QPoint(30, 30));
    EXPECT_EQ(window.Category(), 4);
    EXPECT_EQ(board_.topReads.back(), kAndroidBoard);
    EXPECT_FALSE(window.ImageRefresh()->isVisible());
}

TEST_F(FormServerReadTest, ThePassportButtonOpensThePassportAndRedrawsTheOwnRow) {
    FillBoards();
    TWorldContext context = Context(board_);
    TFormServerRead window(context, 3);
    window.show();
    const int readsBefore = static_cast<int>(board_.topReads.size());
    onPassport_ = [this] { settings_.TopNick = "Player3"; };
    window.ButtonPassport()->click();
    EXPECT_EQ(passportOpened_, 1);
    EXPECT_EQ(PlayedSounds(), std::vector<std::string>{"WOpenFo"});
    EXPECT_EQ(static_cast<int>(board_.topReads.size()), readsBefore) << "a redraw, no reading";

    context.OpenPassport = {};
    TFormServerRead without(context, 3);
    EXPECT_FALSE(without.ButtonPassport()->isEnabled());
}

TEST_F(FormServerReadTest, CategoryPicturesComeFromTheArtworkInPurpleAndFromTheProgramOtherwise) {
    {
        TWorldContext context = Context(unreachable_);
        TFormServerRead grey(context, 3);
        for (int c = 1; c <= 7; ++c) {
            EXPECT_EQ(grey.CategoryPicture(c), std::string("GClub") + char('A' + c - 1));
        }
        EXPECT_EQ(grey.CategoryButton(5)->toolTip().toStdString(), "WINDOWS. ONLINE TOURNAMENT");
    }
    WriteArtPack();
    settings_.PurpleDialogs = true;
    TWorldContext context = Context(unreachable_);
    TFormServerRead purple(context, 3);
    EXPECT_TRUE(purple.Purple());
    EXPECT_EQ(purple.CategoryPicture(3), "GifC");
    EXPECT_EQ(purple.CategoryPicture(1), "GClubA") << "the artwork lacks it";
    EXPECT_TRUE(missing_.empty());
}

TEST_F(FormServerReadTest, OutOfRangeCategoriesOpenOnThree) {
    TWorldContext context = Context(unreachable_);
    TFormServerRead window(context, 9);
    EXPECT_EQ(window.Category(), 3);
    EXPECT_EQ(state_.Category, 3);
    window.CategoryClick(0);
    EXPECT_EQ(window.Category(), 3);
}

} // namespace
} // namespace viz::world

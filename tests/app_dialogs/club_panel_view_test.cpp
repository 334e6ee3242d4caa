#include "app/menu/club_panel_view.h"
#include "club_fixture.h"
#include "i18n/cp1251.h"
#include "storage/club_format.h"
#include "storage/field_text.h"
#include "table/render/fonts.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

namespace viz::app {
namespace {

using testing::ClubFolder;
using testing::FiveMembers;

layout::TGeometry Mode(layout::WindowSizeMode mode) {
    return layout::GeometryFor(mode, 0, 0, true);
}

TEST(ClubPanelView, RowsNarrowerThanTheLimitAreShownUnchanged) {
    ClubFolder folder;
    const auto path =
        folder.WriteClub("Vizovu3.clb", {FiveMembers()[0], FiveMembers()[1]}, {900, 800, 700});
    storage::TClubState club;
    TClubPanelInput input;
    input.Path = path;
    const auto panel = ShowClubPanel(input, club);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->Header, " The members of club    Games    Score ");
    EXPECT_EQ(panel->Rows[0], "Anna" + QString(16, ' ') + "      1       230");
    EXPECT_EQ(panel->Rows[2], QString(20, '#') + "    ###    ######");
    EXPECT_FALSE(panel->RowEmpty[0]);
    EXPECT_TRUE(panel->RowEmpty[2]);
    EXPECT_EQ(panel->Row5Style, ClubRowStyle::Navy);
    EXPECT_EQ(panel->TopThree[0], "Top 1" + QString(15, ' ') + "     900");
    EXPECT_EQ(club.ClubLines[0], *storage::ReadMemberLine(path, 1));
    EXPECT_EQ(club.ClubLines[8].size(), 26u);
    // Measured in the real fixed face at height 11 they stay well inside.
    const QFontMetrics metrics(ClubListFont("Fixedsys"));
    EXPECT_LT(metrics.horizontalAdvance(panel->Rows[0]), storage::ClubRowWidthLimit);

    input.Column = 2;
    input.Language = i18n::kRussian;
    const auto rating = ShowClubPanel(input, club);
    ASSERT_TRUE(rating);
    EXPECT_EQ(rating->Header, QString::fromUtf8(" Члены клуба           Партии  Рейтинг "));
    EXPECT_EQ(rating->Rows[1], "Boris" + QString(15, ' ') + "       20    3,25");

    EXPECT_FALSE(
        ShowClubPanel(TClubPanelInput{1, folder.Path() / "none.clb", {}, "Fixedsys", {}}, club));
}

TEST(ClubPanelView, FittingWithRealMetricsEndsCutNamesWithDots) {
    // The list's limits with a face wide enough to need them.
    const QFont wide = table::FaceFont("DejaVu Sans", 22, false);
    const storage::TextWidth width = ClubTextWidth(wide);
    const std::string row = storage::FitRight("Maximilian Alexander", 20) + "      3       999";
    const std::string fitted = storage::FitClubText(row, storage::ClubRowWidthLimit, width);
    EXPECT_LT(width(fitted), storage::ClubRowWidthLimit);
    EXPECT_GE(width(row), storage::ClubRowWidthLimit);
    EXPECT_NE(fitted.find("..."), std::string::npos);
    EXPECT_EQ(fitted.substr(fitted.size() - 17), "      3       999");

    // Single-byte Cyrillic is measured as the letters it stands for.
    const std::string zhe = i18n::Utf8ToCp1251("Ж");
    ASSERT_EQ(zhe.size(), 1u);
    EXPECT_EQ(width(zhe), QFontMetrics(wide).horizontalAdvance(QString::fromUtf8("Ж")));
}

TEST(ClubPanelView, ModeButtonSwitchesTheColumnsOfTheCurrentClub) {
    ClubFolder folder;
    folder.WriteClub("Vizovu3.clb", {FiveMembers()[0]});
    folder.WriteClub("Vizovu3.net", {FiveMembers()[1]});
    storage::TSettings settings;
    storage::TClubState club;
    settings.ClubColumn = SwitchedClubColumn(settings.ClubColumn);
    EXPECT_EQ(settings.ClubColumn, 2);
    auto panel = ShowClubPanel(ClubPanelInputFor(settings, folder.Path()), club);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->Header, " The members of club    Games   Rating ");
    EXPECT_EQ(panel->Rows[0], "Anna" + QString(16, ' ') + "       41   12,50");

    settings.ClubColumn = SwitchedClubColumn(settings.ClubColumn);
    settings.NetGame = true;
    const TAccountRow account{"Nick", 1, 2, 3, 4.0};
    panel = ShowClubPanel(ClubPanelInputFor(settings, folder.Path(), account), club);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->Header, " The members of club    Games    Score ");
    EXPECT_EQ(panel->Rows[0].left(5), "Boris");
    EXPECT_EQ(panel->Row5Style, ClubRowStyle::Navy); // no account row in the LAN club
}

TEST(ClubPanelView, SignedInAccountTakesRowFive) {
    ClubFolder folder;
    const auto path = folder.WriteClub("Vizovu3.clb", FiveMembers());
    storage::TClubState club;
    TClubPanelInput input;
    input.Path = path;
    input.Column = 2;
    input.Account = TAccountRow{"Nick", 4, 120, 64, 17.5};
    const auto panel = ShowClubPanel(input, club);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->Row5Style, ClubRowStyle::Red);
    EXPECT_EQ(panel->Rows[4], "Nick" + QString(16, ' ') + "       64      18");
}

TEST(ClubPanelView, PlacementAndRowHitTest) {
    const layout::TGeometry small = Mode(layout::WindowSizeMode::Small);
    const TClubPanelPlacement placement = ClubPanelPlacement(small);
    EXPECT_EQ(placement.Header, QRect(180, 225, 400, 30));
    EXPECT_EQ(placement.Rows[0], QRect(180, 265, 400, 30));
    EXPECT_EQ(placement.Rows[4], QRect(180, 385, 400, 30));
    EXPECT_EQ(placement.List, QRect(180, 225, 400, 190));
    EXPECT_EQ(ClubPanelRowAt(small, {10, 5}), 0);  // the header
    EXPECT_EQ(ClubPanelRowAt(small, {10, 35}), 0); // the gap
    EXPECT_EQ(ClubPanelRowAt(small, {10, 40}), 1);
    EXPECT_EQ(ClubPanelRowAt(small, {399, 189}), 5);

    const TClubPanelPlacement large = ClubPanelPlacement(Mode(layout::WindowSizeMode::Large));
    EXPECT_EQ(large.Rows[2], QRect(360, 530 + 120, 800, 60));
}

QColor At(table::TImageControl& image, QPoint point) {
    return image.Canvas().pixelColor(point);
}

TEST(ClubPanelView, DrawsTheBarsInTheMenuDesignColours) {
    ClubFolder folder;
    const auto path = folder.WriteClub("Vizovu3.clb", FiveMembers());
    storage::TClubState club;
    TClubPanelInput input;
    input.Path = path;
    input.Account = TAccountRow{"Nick", 4, 120, 64, 17.5};
    const auto panel = ShowClubPanel(input, club);
    ASSERT_TRUE(panel);
    const layout::TGeometry geometry = Mode(layout::WindowSizeMode::Small);
    table::TImageControl image;
    DrawClubPanel(image, *panel, geometry, {});
    ASSERT_EQ(image.Canvas().size(), QSize(400, 190));
    // Near the bottom of a bar the face is at its brightest: navy rows, the
    // account's red row 5, the header in the blue style.
    const QColor row1 = At(image, {4, 40 + 25});
    EXPECT_GT(row1.blue(), 150);
    EXPECT_LT(row1.red(), 40);
    const QColor row5 = At(image, {4, 160 + 25});
    EXPECT_GT(row5.red(), 150);
    EXPECT_LT(row5.blue(), 40);
    const QColor header = At(image, {4, 25});
    EXPECT_GT(header.green(), 150);
    EXPECT_GT(header.blue(), 150);
    EXPECT_EQ(At(image, {200, 35}).alpha(), 0); // the gap stays clear

    TClubPanelLook purple;
    purple.MenuDesign = 1;
    DrawClubPanel(image, *panel, geometry, purple);
    const QColor face = At(image, {4, 40 + 25});
    EXPECT_GT(face.red(), 100);
    EXPECT_LT(face.green(), 30);
    EXPECT_GT(face.blue(), face.red());
}

TEST(ClubPanelView, HotRowTextTurnsYellow) {
    ClubFolder folder;
    const auto path = folder.WriteClub("Vizovu3.clb", FiveMembers());
    storage::TClubState club;
    TClubPanelInput input;
    input.Path = path;
    const auto panel = ShowClubPanel(input, club);
    ASSERT_TRUE(panel);
    const layout::TGeometry geometry = Mode(layout::WindowSizeMode::Small);
    auto yellowPixels = [&](int hotRow) {
        table::TImageControl image;
        TClubPanelLook look;
        look.HotRow = hotRow;
        DrawClubPanel(image, *panel, geometry, look);
        int count = 0;
        for (int y = 40; y < 70; ++y) {
            for (int x = 0; x < 400; ++x) {
                const QColor c = At(image, {x, y});
                count += c.red() > 200 && c.green() > 200 && c.blue() < 80 ? 1 : 0;
            }
        }
        return count;
    };
    EXPECT_EQ(yellowPixels(0), 0);
    EXPECT_GT(yellowPixels(1), 50);
}

} // namespace
} // namespace viz::app

/*
 * Tests how the club panel is built from a club file and drawn. ShowClubPanel reads the file into
 * a panel of header, five rows, empty flags and a row-five style, and also fills the shared club
 * state. The helpers then turn that panel into places, pictures, colours and padded rows. The
 * column and the language choose the last column and the number format, and settings reach the
 * input through ClubPanelInputFor.
 */
#include "app/menu/club_panel_view.h"
#include "club_fixture.h"
#include "i18n/cp1251.h"
#include "storage/club_format.h"
#include "storage/field_text.h"
#include "table/render/fonts.h"
#include "table/render/pictures.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

namespace viz::app {
namespace {

using testing::ClubFolder;
using testing::FiveMembers;

// Only the mode varies; the other arguments are the ones the other dialog tests pass.
layout::TGeometry Mode(layout::WindowSizeMode mode) {
    return layout::GeometryFor(mode, 0, 0, true);
}

// Only two members and three scores are written. Rows 3 to 5 come out as hash fields of widths 20,
// 3 and 6 and are flagged empty, and row 5 keeps the Navy style.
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

    // Column 2 swaps the score for the rating. The Russian language changes the header and prints
    // 3.25 as "3,25" with a decimal comma.
    input.Column = 2;
    input.Language = i18n::kRussian;
    const auto rating = ShowClubPanel(input, club);
    ASSERT_TRUE(rating);
    EXPECT_EQ(rating->Header, QString::fromUtf8(" Члены клуба           Партии  Рейтинг "));
    EXPECT_EQ(rating->Rows[1], "Boris" + QString(15, ' ') + "       20    3,25");

    // A missing file gives no panel at all.
    EXPECT_FALSE(
        ShowClubPanel(TClubPanelInput{1, folder.Path() / "none.clb", {}, "Fixedsys", {}}, club));
}

// FitRight pads the name to 20 characters. In this wide face the row exceeds the limit, so fitting
// must cut the name and mark the cut with "...". The 17-character numbers tail must stay whole.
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

// From the default column one switch gives 2 (rating), and a second switch returns to the score
// column. With NetGame set, the .net file is read instead, so row 1 becomes Boris.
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

// The account fills row 5 in red. Its rating 17.5 is shown as 18, while member ratings keep two
// decimals.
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

// In Small mode the header is at y 225 and row 1 at 265, and rows then step 30: 265 + 4 × 30 =
// 385. The list spans 225 to 415.
TEST(ClubPanelView, Placement) {
    const layout::TGeometry small = Mode(layout::WindowSizeMode::Small);
    const TClubPanelPlacement placement = ClubPanelPlacement(small);
    EXPECT_EQ(placement.Header, QRect(180, 225, 400, 30));
    EXPECT_EQ(placement.Rows[0], QRect(180, 265, 400, 30));
    EXPECT_EQ(placement.Rows[4], QRect(180, 385, 400, 30));
    EXPECT_EQ(placement.List, QRect(180, 225, 400, 190));

    // Large doubles Small: row 3 at 2 × 325 = 650, x 360, width 800, height 60.
    const TClubPanelPlacement large = ClubPanelPlacement(Mode(layout::WindowSizeMode::Large));
    EXPECT_EQ(large.Rows[2], QRect(360, 530 + 120, 800, 60));
}

QColor At(table::TImageControl& image, QPoint point) {
    return image.Canvas().pixelColor(point);
}

// The canvas is sized to the Small header rectangle, 400 by 30.
TEST(ClubPanelView, HeaderBandInTheMenuDesignColours) {
    ClubFolder folder;
    const auto path = folder.WriteClub("Vizovu3.clb", FiveMembers());
    storage::TClubState club;
    TClubPanelInput input;
    input.Path = path;
    const auto panel = ShowClubPanel(input, club);
    ASSERT_TRUE(panel);
    const layout::TGeometry geometry = Mode(layout::WindowSizeMode::Small);
    table::TImageControl image;
    DrawClubHeader(image, *panel, geometry, {});
    ASSERT_EQ(image.Canvas().size(), QSize(400, 30));
    // Near the bottom of the band the face is at its brightest: the blue
    // style is cyan-like.
    const QColor header = At(image, {4, 25});
    EXPECT_GT(header.green(), 150);
    EXPECT_GT(header.blue(), 150);

    TClubPanelLook purple;
    purple.MenuDesign = 1;
    DrawClubHeader(image, *panel, geometry, purple);
    const QColor face = At(image, {4, 25});
    EXPECT_GT(face.red(), 150); // lightened by half towards white
    EXPECT_GT(face.blue(), face.green());
}

// The Red row-5 style only matters with the default look and row 5. The purple look gives every
// row the same face and text.
TEST(ClubPanelView, RowColoursFollowTheDesignAndTheAccountRow) {
    TClubPanel panel;
    panel.Row5Style = ClubRowStyle::Red;
    TClubPanelLook customizable;
    TClubPanelLook purple;
    purple.MenuDesign = 1;
    struct Case {
        const TClubPanelLook* Look;
        int Row;
        button::ColourStyle Face;
        std::uint32_t Text;
    };
    const Case cases[] = {
        {&customizable, 1, button::ColourStyle::WxlNavy, 0xFFFF00},
        {&customizable, 4, button::ColourStyle::WxlNavy, 0xFFFF00},
        {&customizable, 5, button::ColourStyle::WxlRed, 0xFFFFFF},
        {&purple, 1, button::ColourStyle::DadEdivo, 0x32AFC8},
        {&purple, 5, button::ColourStyle::DadEdivo, 0x32AFC8},
    };
    for (const Case& c : cases) {
        const TClubBarStyle style = ClubRowBar(panel, *c.Look, c.Row);
        EXPECT_EQ(style.Face, c.Face) << c.Row;
        EXPECT_EQ(style.Text, table::ColorRef(c.Text)) << c.Row;
    }
    panel.Row5Style = ClubRowStyle::Navy;
    EXPECT_EQ(ClubRowBar(panel, customizable, 5).Face, button::ColourStyle::WxlNavy);
    // The purple header bar has its own highlight and text colour, separate from the row bars.
    EXPECT_EQ(ClubHeaderBar(purple).Highlight, 50);
    EXPECT_EQ(ClubHeaderBar(purple).Text, table::ColorRef(0x323280));
}

// Shorter rows, the empty one included, are padded on the right to the longest row, here 15
// characters, so "Bo...  2  7" keeps its start.
TEST(ClubPanelView, RowsArePaddedToOneLength) {
    TClubPanel panel;
    panel.Rows = {"Anna      1   5", "Bo...  2  7", "", "x", "Anna      1   5"};
    const auto rows = AlignedClubRows(panel);
    for (const QString& row : rows) {
        EXPECT_EQ(row.size(), panel.Rows[0].size());
    }
    EXPECT_TRUE(rows[1].startsWith(panel.Rows[1]));
}

} // namespace
} // namespace viz::app

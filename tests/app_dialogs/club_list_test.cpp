// The menu's club list as the player meets it: five owner-drawn row buttons
// under the header band, readable at every window size, lit under the mouse,
// pressed under a held button, and silent on empty rows.

#include "app/menu/club_list.h"
#include "club_fixture.h"
#include "table/button/button_metrics.h"
#include "table/render/pictures.h"

#include <QEnterEvent>
#include <QFontMetrics>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <vector>

namespace viz::app {
namespace {

using testing::ClubFolder;
using testing::FiveMembers;
using testing::TMember;

// window is declared first, so it exists when list is built with it as parent, and list is
// destroyed before it. Resizing to the table size puts row geometries in table coordinates.
struct ClubScreen {
    explicit ClubScreen(const layout::TGeometry& g) : list(&window) {
        window.resize(g.TableWidth, g.TableHeight);
    }
    QWidget window;
    TClubList list;
};

// Writes the members to Vizovu3.clb and reads them back through ShowClubPanel, which also fills
// club. A failed read is reported, and the test then goes on with an empty panel.
TClubPanel ReadPanel(const std::vector<TMember>& members, storage::TClubState& club,
                     ClubFolder& folder, std::optional<TAccountRow> account = std::nullopt) {
    TClubPanelInput input;
    input.Path = folder.WriteClub("Vizovu3.clb", members);
    input.Account = std::move(account);
    auto panel = ShowClubPanel(input, club);
    EXPECT_TRUE(panel);
    return panel.value_or(TClubPanel{});
}

// Counts pixels that are strongly red and green with little blue. For example, (255, 255, 0)
// counts, while (255, 255, 100) and (180, 255, 0) do not.
int YellowPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += c.red() > 200 && c.green() > 200 && c.blue() < 80 ? 1 : 0;
        }
    }
    return count;
}

// Every check runs once for each of six geometries. Row 2 holds the longest allowed name and row 5
// is left empty, so the widest text and an empty row are both covered.
TEST(ClubList, RowsAreOwnerDrawnButtonsReadableAtEverySize) {
    ClubFolder folder;
    storage::TClubState club;
    auto members = FiveMembers();
    members[1].Name = "Maximilian Alexander"; // a full 20-character name
    members.resize(4);                        // row 5 empty
    const TClubPanel panel = ReadPanel(members, club, folder);
    const layout::TGeometry sizes[] = {
        layout::GeometryFor(layout::WindowSizeMode::Small, 0, 0, true),
        layout::GeometryFor(layout::WindowSizeMode::FullScreen, 1366, 705, true),
        layout::GeometryFor(layout::WindowSizeMode::FullScreen, 800, 560, true),
        layout::GeometryFor(layout::WindowSizeMode::Average1, 0, 0, true),
        layout::GeometryFor(layout::WindowSizeMode::Average2, 0, 0, true),
        layout::GeometryFor(layout::WindowSizeMode::Large, 0, 0, true)};
    for (const layout::TGeometry& g : sizes) {
        SCOPED_TRACE(g.TableWidth);
        ClubScreen screen(g);
        screen.list.Show(panel, g, {});
        const TClubPanelPlacement placement = ClubPanelPlacement(g);
        EXPECT_EQ(screen.list.Header()->geometry(), placement.Header);
        for (int k = 1; k <= 5; ++k) {
            button::TDadEdivoButton* row = screen.list.Row(k);
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->objectName(), QStringLiteral("Button%1").arg(k));
            EXPECT_EQ(row->geometry(), placement.Rows[static_cast<std::size_t>(k - 1)]);
            EXPECT_TRUE(row->LightFont());
            EXPECT_EQ(row->ColorMouse(), table::ColorRef(0x00FFFF));
            // Readable: at least 11 pixels high, and whole between the caps.
            EXPECT_GE(row->font().pixelSize(), 11);
            // q is the cap width for this row height. The text must fit in the width less one cap
            // on each side.
            const int q = button::CapWidth(row->height());
            EXPECT_LE(QFontMetrics(row->font()).horizontalAdvance(row->text()),
                      row->width() - 2 * q);
            // Centred rows of one length keep their columns in the fixed face.
            EXPECT_EQ(row->text().size(), screen.list.Row(1)->text().size());
        }
        EXPECT_TRUE(screen.list.Row(2)->text().startsWith("Maximilian Alexander"));
        EXPECT_TRUE(screen.list.Row(4)->isEnabled());
        EXPECT_FALSE(screen.list.Row(5)->isEnabled()); // empty: shown grey, does nothing
        EXPECT_TRUE(screen.list.Row(5)->GrayDis());
    }
}

// The account given here makes row 5 red under the default look. The second Show on the same list
// must restyle every row, not only new ones.
TEST(ClubList, DesignAndNewButtonsReachTheRows) {
    ClubFolder folder;
    storage::TClubState club;
    auto members = FiveMembers();
    members[0].Name = "Tom & Jerry";
    const TClubPanel panel =
        ReadPanel(members, club, folder, TAccountRow{"Nick", 4, 120, 64, 17.5});
    const layout::TGeometry g = layout::GeometryFor(layout::WindowSizeMode::Small, 0, 0, true);
    ClubScreen screen(g);

    screen.list.Show(panel, g, {});
    EXPECT_EQ(screen.list.Row(1)->ColorSB(), button::ColourStyle::WxlNavy);
    EXPECT_EQ(screen.list.Row(1)->FontColor(), table::ColorRef(0xFFFF00));
    EXPECT_EQ(screen.list.Row(5)->ColorSB(), button::ColourStyle::WxlRed); // the account
    EXPECT_FALSE(screen.list.Row(1)->Nata());
    // "&" is shown as itself, not taken as a mnemonic.
    EXPECT_TRUE(screen.list.Row(1)->text().startsWith("Tom && Jerry"));

    TClubPanelLook look;
    look.MenuDesign = 1;
    look.NewButtons = true;
    screen.list.Show(panel, g, look);
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(screen.list.Row(k)->ColorSB(), button::ColourStyle::DadEdivo);
        EXPECT_EQ(screen.list.Row(k)->FontColor(), table::ColorRef(0x32AFC8));
        EXPECT_TRUE(screen.list.Row(k)->Nata());
    }
    // Hide must reach both the rows and the header band.
    screen.list.Hide();
    EXPECT_FALSE(screen.list.Row(3)->isVisible());
    EXPECT_FALSE(screen.list.Header()->isVisible());
}

TEST(ClubList, HoverLightsPressShiftsAndOnlyMemberRowsClick) {
    ClubFolder folder;
    storage::TClubState club;
    auto members = FiveMembers();
    members.resize(2);
    const TClubPanel panel = ReadPanel(members, club, folder);
    const layout::TGeometry g = layout::GeometryFor(layout::WindowSizeMode::Small, 0, 0, true);
    ClubScreen screen(g);
    screen.list.Show(panel, g, {});
    screen.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen.window));
    std::vector<int> clicked;
    screen.list.OnRowClick = [&](int row) { clicked.push_back(row); };

    button::TDadEdivoButton* row2 = screen.list.Row(2);
    // The resting picture is the reference for both the hover test and the press test.
    const QImage resting = row2->grab().toImage();
    EXPECT_EQ(YellowPixels(resting), 0);
    // The enter and leave events are sent straight to the button, so the real pointer never moves.
    // Lighting must add more than 30 yellow pixels, and leaving must restore the exact resting
    // picture.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(row2, &enter);
    EXPECT_GT(YellowPixels(row2->grab().toImage()), 30);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(row2, &leave);
    EXPECT_EQ(row2->grab().toImage(), resting);

    // Held down, face and caption move one pixel right and down.
    QTest::mousePress(row2, Qt::LeftButton, {}, QPoint(50, 15));
    ASSERT_TRUE(row2->isDown());
    const QImage pressed = row2->grab().toImage();
    const int q = button::CapWidth(row2->height());
    int compared = 0;
    // The loops skip 2 pixels at the top and left, 4 at the bottom and right, and both caps. Only
    // face pixels are compared, and each pressed pixel must equal the resting pixel one step up
    // and left. More than 5000 must match.
    for (int y = 2; y < row2->height() - 4; ++y) {
        for (int x = q + 2; x < row2->width() - q - 4; ++x) {
            ASSERT_EQ(pressed.pixel(x + 1, y + 1), resting.pixel(x, y)) << x << "," << y;
            ++compared;
        }
    }
    EXPECT_GT(compared, 5000);
    EXPECT_NE(pressed, resting);
    QTest::mouseRelease(row2, Qt::LeftButton, {}, QPoint(50, 15));

    // The press and release above already reported row 2. Row 4 is empty with two members, so its
    // click adds nothing and only 2 and 1 are recorded.
    QTest::mouseClick(screen.list.Row(1), Qt::LeftButton);
    QTest::mouseClick(screen.list.Row(4), Qt::LeftButton); // empty
    EXPECT_EQ(clicked, (std::vector<int>{2, 1}));
}

} // namespace
} // namespace viz::app

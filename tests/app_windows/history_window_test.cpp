// The history window: the file list, the grid and its colours.

#include "app/windows/dialog_art.h"
#include "app/windows/history_window.h"
#include "table/button/dad_edivo_button.h"
#include "table/render/pictures.h"
#include "windows_fixture.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <fstream>

namespace viz::windows {
namespace {

using test::WindowsFixture;
namespace fs = std::filesystem;

class HistoryWindow : public WindowsFixture {
protected:
    void SetUp() override {
        WindowsFixture::SetUp();
        // LastShownHistoryFile() keeps its value from one window to the next, as the test at 141
        // shows. Setting it back to 0 here stops one test's choice from leaking into the next
        // test.
        LastShownHistoryFile() = 0;
    }
    std::vector<storage::HisStr> Games() {
        // There is one entry for each type code from 0 to 3, shown as Local, Net, Account and
        // Tourney. The ratings test a negative value, zero and two decimals.
        return {{"Mr.X", 1, 12, 1.2, 0},
                {"Cy/Bob/Ann", 1, -12, -0.05, 3},
                {"Anna", 1, 30, 0.0, 1},
                {"Ivan", 1, 7, 8.22, 2}};
    }
};

TEST_F(HistoryWindow, ListingStopsAtTheFirstInvalidFile) {
    WriteHistoryFile(1, Games());
    WriteHistoryFile(2, {Games()[0]});
    WriteHistoryFile(3, {Games()[1]});
    WriteHistoryFile(4, {Games()[2]});
    {
        // One changed name character spoils file 3.
        const fs::path file = storage::HistoryFilePath(dir_, 3);
        // The file is opened for both reading and writing, so the put below overwrites one byte in
        // place and the file is not truncated.
        std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(16);
        f.put('Z');
    }
    // Listing stops at file 3, so file 4 is left out even though it is valid.
    const THistoryListing listing = ListHistoryFiles(dir_);
    EXPECT_EQ(listing.Files, (std::vector<int>{1, 2}));
    ASSERT_EQ(listing.Items.size(), 2u);
    // rfind with position 0 is a prefix test: it checks that the first item starts with "File
    // I0001 ".
    EXPECT_EQ(listing.Items[0].rfind("File I0001 ", 0), 0u) << listing.Items[0];

    TFHistory window(*context_);
    ASSERT_EQ(window.ListBox1()->count(), 2);
    EXPECT_TRUE(window.ListBox1()->isEnabled());
    // LastShownHistoryFile was reset to 0, so the window picks the highest listed file.
    EXPECT_EQ(window.ShownFile(), 2) << "the newest listed file";
    // Two files give a list 180 pixels wide. The test at 158 shows that more than sixteen files
    // widen it to 193.
    EXPECT_EQ(window.ListBox1()->width(), 180);
    EXPECT_EQ(window.Button1()->width(), 180);
}

TEST_F(HistoryWindow, GridShowsTheRowsAndTypeNamesOfTheFile) {
    WriteHistoryFile(1, Games());
    TFHistory window(*context_);
    QTableWidget* grid = window.SG();
    ASSERT_EQ(grid->rowCount(), 4);
    ASSERT_EQ(grid->columnCount(), 7);
    const char* heads[] = {"Time", "Date", "Player", "Games", "Result", "Rating", "Type"};
    for (int c = 0; c < 7; ++c) {
        EXPECT_EQ(grid->horizontalHeaderItem(c)->text(), heads[c]);
    }
    // Reads cell (r, c) as a std::string. It assumes the cell item exists.
    auto cell = [&](int r, int c) { return grid->item(r, c)->text().toStdString(); };
    // The time and date are not in Games(), so WriteHistoryFile must supply them.
    EXPECT_EQ(cell(0, 0), "14:05");
    EXPECT_EQ(cell(0, 1), "12.12.2026");
    EXPECT_EQ(cell(1, 2), "Cy/Bob/Ann");
    EXPECT_EQ(cell(1, 4), "-12");
    // Ratings use a decimal comma and two places, and keep the minus sign, so -0.05 becomes
    // "-0,05".
    EXPECT_EQ(cell(1, 5), "-0,05");
    EXPECT_EQ(cell(2, 5), "0,00");
    EXPECT_EQ(cell(3, 5), "8,22");
    EXPECT_EQ(cell(0, 6), "Local");
    EXPECT_EQ(cell(1, 6), "Net");
    EXPECT_EQ(cell(2, 6), "Account");
    EXPECT_EQ(cell(3, 6), "Tourney");
    // Four rows give a Player column of 210 pixels. Forty rows narrow it to 190, as the next test
    // shows.
    EXPECT_EQ(grid->columnWidth(2), 210) << "no scroll bar for four rows";
}

TEST_F(HistoryWindow, ManyRowsNarrowThePlayerColumnAndTheChoiceIsRemembered) {
    // Forty identical rows are enough to make the grid scroll.
    std::vector<storage::HisStr> many(40, storage::HisStr{"Mr.X", 1, 3, 0.3, 0});
    WriteHistoryFile(1, many);
    WriteHistoryFile(2, {Games()[0]});
    {
        TFHistory window(*context_);
        window.show();
        EXPECT_EQ(window.ShownFile(), 2);
        // List row 0 is file 1, because the listing is in ascending order.
        window.ListBox1()->setCurrentRow(0);
        EXPECT_EQ(window.ShownFile(), 1);
        EXPECT_EQ(window.SG()->rowCount(), 40);
        EXPECT_EQ(window.SG()->columnWidth(2), 190);
    }
    TFHistory again(*context_);
    EXPECT_EQ(again.ShownFile(), 1) << "the file shown last during the run";
}

TEST_F(HistoryWindow, MoreThanSixteenFilesWidenTheList) {
    for (int n = 1; n <= 17; ++n) {
        // n % 4 cycles through the four sample entries, so each file holds one valid row.
        WriteHistoryFile(n, {Games()[static_cast<std::size_t>(n % 4)]});
    }
    TFHistory window(*context_);
    EXPECT_EQ(window.ListBox1()->count(), 17);
    // Seventeen files is more than sixteen, so the list and the button both grow from 180 to 193
    // pixels.
    EXPECT_EQ(window.ListBox1()->width(), 193);
    EXPECT_EQ(window.Button1()->width(), 193);
    EXPECT_EQ(window.ShownFile(), 17);
}

TEST_F(HistoryWindow, NoFilesGivesTheDisabledPlaceholder) {
    TFHistory window(*context_);
    // With no files, the list holds one disabled placeholder item. The grid keeps its headers but
    // has no rows.
    ASSERT_EQ(window.ListBox1()->count(), 1);
    EXPECT_EQ(window.ListBox1()->item(0)->text(), "No History Files");
    EXPECT_FALSE(window.ListBox1()->isEnabled());
    EXPECT_EQ(window.SG()->rowCount(), 0);
    EXPECT_EQ(window.SG()->horizontalHeaderItem(0)->text(), "Time");
}

// HistoryCellColours depends only on its arguments, so no fixture is needed.
TEST(HistoryColours, CurrentRowAndTypeColoursInBothDesigns) {
    struct Case {
        bool purple;
        int row, current, entries;
        std::string type;
        QColor background, text;
    } cases[] = {
        {false, 0, 1, 5, "", QColor(230, 230, 255), QColor(128, 0, 0)},
        {true, 0, 1, 5, "", QColor(136, 0, 226), QColor(255, 255, 0)},
        {false, 2, 2, 5, "Local", QColor(255, 204, 204), QColor(0, 0, 0)},
        {true, 2, 2, 5, "Net", QColor(255, 255, 180), QColor(0, 128, 0)},
        {false, 1, 1, 1, "Account", QColor(255, 255, 255), QColor(255, 0, 0)},
        {true, 1, 1, 1, "Tourney", QColor(227, 185, 255), QColor(0, 0, 255)},
        {false, 3, 2, 5, "Tourney", QColor(255, 255, 255), QColor(0, 0, 255)},
    };
    // The cases cover row 0 with no type in each design, the current row among five entries, the
    // current row when there is only one entry, and a row that is not current. In every case the
    // text colour follows the type: Local black, Net green, Account red, Tourney blue.
    for (const Case& c : cases) {
        const THistoryCellColours got =
            HistoryCellColours(c.purple, c.row, c.current, c.entries, c.type);
        // The message names the design, row and type, so a failing case can be found.
        EXPECT_EQ(got.Background, c.background) << c.purple << " row " << c.row << " " << c.type;
        EXPECT_EQ(got.Text, c.text) << c.purple << " row " << c.row << " " << c.type;
    }
}

TEST_F(HistoryWindow, WindowSizeFollowsTheDesign) {
    const struct {
        bool purple;
        int design, height;
    } cases[] = {{false, 2, 490}, {false, 3, 530}};
    for (const auto& c : cases) {
        settings_.PurpleDialogs = c.purple;
        settings_.DialogDesign = static_cast<std::uint8_t>(c.design);
        TFHistory window(*context_);
        EXPECT_EQ(window.size(), QSize(770, c.height));
    }
    // Design 1 and the purple design need the artwork pack: without it they
    // fall back to grey design 2.
    settings_.PurpleDialogs = true;
    TFHistory fallback(*context_);
    EXPECT_EQ(fallback.size(), QSize(770, 490));
    // The fallback writes its choice back into the settings, not just into this window.
    EXPECT_FALSE(settings_.PurpleDialogs);
    EXPECT_EQ(settings_.DialogDesign, 2);
    EXPECT_EQ(missing_, std::vector<std::string>{"VizIZerov1.dll"});

    // Once the art pack exists, the purple design loads and uses the 530-pixel height.
    WriteArtPack();
    settings_.PurpleDialogs = true;
    TFHistory purple(*context_);
    EXPECT_EQ(purple.size(), QSize(770, 530));
    EXPECT_TRUE(purple.Purple());
}

TEST_F(HistoryWindow, ButtonsWearTheDesignAndTheNewButtonsLook) {
    WriteArtPack();
    struct Case {
        bool Purple;
        bool NewButtons;
        button::ColourStyle Face;
        std::uint32_t Font;
    };
    // The purple design gives the DadEdivo face and the 0x32AFC8 font whether or not NewButtons is
    // set. The grey design with new buttons gives WxlRed with a white font.
    const Case cases[] = {{true, false, button::ColourStyle::DadEdivo, 0x32AFC8},
                          {true, true, button::ColourStyle::DadEdivo, 0x32AFC8},
                          {false, true, button::ColourStyle::WxlRed, 0xFFFFFF}};
    for (const Case& c : cases) {
        settings_.PurpleDialogs = c.Purple;
        settings_.NewButtons = c.NewButtons;
        TFHistory window(*context_);
        // The OK button must really be a TDadEdivoButton for its colour getters to be read.
        auto* ok = dynamic_cast<button::TDadEdivoButton*>(window.OkButton());
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->ColorSB(), c.Face);
        EXPECT_EQ(ok->FontColor(), table::ColorRef(c.Font));
        // The mouse-over colour is 0x00FFFF in every case, and Nata mirrors the NewButtons
        // setting.
        EXPECT_EQ(ok->ColorMouse(), table::ColorRef(0x00FFFF));
        EXPECT_EQ(ok->Nata(), c.NewButtons);
    }
}

TEST_F(HistoryWindow, RedCursorsGiveEditFieldsTheProgramsTextCursor) {
    QWidget window;
    // The window is the parent of both widgets, so they are deleted with it.
    auto* edit = new QLineEdit(&window);
    auto* button = new QPushButton(&window);
    const QCursor expected = table::LoadBuiltinCursor(*resources_, "CUREDIT");
    // This checks that the built-in resource loaded as a bitmap, so the comparisons below are
    // meaningful.
    ASSERT_EQ(expected.shape(), Qt::BitmapCursor);

    settings_.OwnCursor = false;
    ApplyWindowCursors(&window, *context_);
    // Without OwnCursor, the edit field keeps the standard I-beam cursor.
    EXPECT_EQ(edit->cursor().shape(), Qt::IBeamCursor);

    settings_.OwnCursor = true;
    ApplyWindowCursors(&window, *context_);
    EXPECT_EQ(edit->cursor().shape(), Qt::BitmapCursor);
    // The cursors are compared by hot spot and pixels, because both are bitmap cursors.
    EXPECT_EQ(edit->cursor().hotSpot(), expected.hotSpot());
    EXPECT_EQ(edit->cursor().pixmap().toImage(), expected.pixmap().toImage());
    // Buttons get the CURHAND cursor instead of the edit cursor.
    EXPECT_EQ(button->cursor().pixmap().toImage(),
              table::LoadBuiltinCursor(*resources_, "CURHAND").pixmap().toImage());
}

} // namespace
} // namespace viz::windows

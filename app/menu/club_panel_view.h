#pragma once
// The main menu's club list: the header `Panel4` and the five member rows of
// the club file of the current mode, measured with the real metrics of the
// "fixed" face, with the colours and the face of the header band and of the
// row buttons in the menu design.

#include "i18n/language.h"
#include "storage/club_file.h"
#include "storage/club_panel.h"
#include "storage/settings.h"
#include "table/button/button_metrics.h"
#include "table/controls/image_control.h"
#include "table/layout/geometry.h"

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace viz::app {

// Row 5 of a player signed in to an account, as fetched from the account
// service. The nick is single-byte text.
struct TAccountRow {
    std::string Nick;
    long long CycleGames = 0; // KonL
    long long Score = 0;
    long long Games = 0; // Kon
    double Rating = 0.0;
};

struct TClubPanelInput {
    int Column = 1;             // ClubColumn: 1 games of the cycle and score, 2 games and rating
    std::filesystem::path Path; // the club file of the current mode
    i18n::Language Language;
    std::string FixedFace = "Fixedsys"; // FontSpecial1
    // Set when the player is signed in, the LAN option is off and the
    // account's totals could be fetched: row 5 is then the account's row.
    std::optional<TAccountRow> Account;
};

enum class ClubRowStyle { Navy, Red };

struct TClubPanel {
    int Column = 1;
    QString Header;                 // the text of Panel4
    std::array<QString, 5> Rows;    // the texts of the rows 1..5 (Button1..Button5)
    std::array<bool, 5> RowEmpty{}; // an empty row: its button does nothing
    ClubRowStyle Row5Style = ClubRowStyle::Navy;
    std::array<QString, 3> TopThree;    // the best three of the local top ten (Panel1..Panel3)
    std::array<std::string, 9> Lines{}; // lines 1..9 of the file (ClubLines)
};

// The input for the menu as the settings have it: `ClubColumn`, the club
// file of the current mode ("Vizovu3.net" while `NetGame` is on) in
// `programDir`, the language and `FontSpecial1`.
TClubPanelInput ClubPanelInputFor(const storage::TSettings& settings,
                                  const std::filesystem::path& programDir,
                                  std::optional<TAccountRow> account = std::nullopt);

// `BMode`: the other column kind (1 <-> 2); the caller stores it in
// `ClubColumn` and shows the panel again.
std::uint8_t SwitchedClubColumn(std::uint8_t column);

// The face the list is measured in: FontSpecial1 at height 11, regular.
QFont ClubListFont(const std::string& fixedFace);

// Pixel width of single-byte text in `font`.
storage::TextWidth ClubTextWidth(const QFont& font);

// Reads the club file and builds the panel; the texts are fitted with the
// real metrics of the fixed face. Sets `club.ClubLines`. nullopt when the
// file cannot be read (twice).
std::optional<TClubPanel> ShowClubPanel(const TClubPanelInput& input, storage::TClubState& club);

// Where Panel4 and Button1..Button5 sit on the menu screen, and the whole
// list (the union) for a picture control.
struct TClubPanelPlacement {
    QRect Header;
    std::array<QRect, 5> Rows;
    QRect List;
};
TClubPanelPlacement ClubPanelPlacement(const layout::TGeometry& geometry);

struct TClubPanelLook {
    int MenuDesign = 0; // 0 "Customizable", 1 "Purple"
    bool NewButtons = false;
    int FixedPercent = 100; // ScaleSpecial1
    std::string FixedFace = "Fixedsys";
};

// The face of a row button or of the header band.
struct TClubBarStyle {
    button::ColourStyle Face = button::ColourStyle::WxlNavy;
    int Highlight = 0;
    QColor Text;
};

// Panel4's band and text colours in the menu design.
TClubBarStyle ClubHeaderBar(const TClubPanelLook& look);
// Row k's (1..5) button colours; row 5 is red while it is the account's row.
TClubBarStyle ClubRowBar(const TClubPanel& panel, const TClubPanelLook& look, int row);

// The face the rows and the header are shown in: the fixed face, bold, at
// the largest size up to 14 design pixels that lets every line fit its bar.
QFont ClubRowFont(const TClubPanel& panel, const layout::TGeometry& geometry,
                  const TClubPanelLook& look);

// The row texts padded with blanks to one length, so that centred in their
// buttons in the fixed face their columns line up.
std::array<QString, 5> AlignedClubRows(const TClubPanel& panel);

// Draws Panel4 into a picture control placed at `ClubPanelPlacement(...).Header`.
void DrawClubHeader(table::TImageControl& image, const TClubPanel& panel,
                    const layout::TGeometry& geometry, const TClubPanelLook& look);

} // namespace viz::app

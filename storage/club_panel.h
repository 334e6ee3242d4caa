#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace viz::storage {

// Width in pixels of a single-byte text drawn in the club panel's font
// (`FontSpecial1`, height 11, regular); the GUI supplies it.
using TextWidth = std::function<int(std::string_view text)>;

inline constexpr int ClubRowWidthLimit = 361;
inline constexpr int ClubTopTenWidthLimit = 251;

// The texts of the main menu's club panel, single-byte text as in the file.
struct ClubPanelTexts {
    std::string Caption;                // header of the list (word-table row 7 or 8)
    std::array<std::string, 5> Rows;    // texts of the row buttons 1-5
    std::array<std::string, 3> TopTen;  // best three of the local top ten
    std::array<std::string, 9> Lines{}; // lines 1-9 of the file (for ClubLines)
};

// Builds the panel texts from the club file at `path`. `column` 1 shows the
// cycle games and score, 2 the games and rating. `scoreHeader` and
// `ratingHeader` are the two header cells of the current language. nullopt on
// a read failure. Row 5 is the club's row; for a signed-in account game the
// GUI replaces it with AccountClubRow.
std::optional<ClubPanelTexts> ShowClubPanel(int column, const std::filesystem::path& path,
                                            std::string_view scoreHeader,
                                            std::string_view ratingHeader, const TextWidth& width);

// The text of one member row (`line` is a 59-character member line), fitted.
std::string ClubRowText(int column, std::string_view line, const TextWidth& width);

// Shortens a row text at positions 20 down to 5 until it is narrower than
// `limit`; a cut into real characters is marked with "...".
std::string FitClubText(std::string text, int limit, const TextWidth& width);

// Row 5 for a signed-in account player: `nick` (single-byte) padded to 20
// characters, then the account's values; not fitted.
std::string AccountClubRow(int column, std::string_view nick, long long cycleGames, long long score,
                           long long games, double rating);

} // namespace viz::storage

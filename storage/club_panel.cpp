#include "club_panel.h"

#include "club_format.h"
#include "field_text.h"
#include "safe_file.h"

#include <algorithm>
#include <cmath>

namespace viz::storage {
namespace {

std::string RightAligned(long long value, std::size_t width) {
    return PadLeft(std::to_string(value), width);
}

bool Fits(const std::string& text, int limit, const TextWidth& width) {
    // The width must be strictly below the limit.
    return width(text) < limit;
}

} // namespace

std::string FitClubText(std::string text, int limit, const TextWidth& width) {
    if (Fits(text, limit, width)) {
        return text;
    }
    bool cutRealCharacter = false;
    std::size_t lastDeleted = 0;
    // Characters are deleted one at a time from the name field, starting at position 20 and going
    // down to 5. Deletion stops as soon as the text fits.
    for (std::size_t position = 20; position >= 5; --position) {
        if (position > text.size()) {
            continue;
        }
        const char deleted = text[position - 1];
        if (deleted != ' ' && deleted != '#') {
            cutRealCharacter = true;
        }
        text.erase(position - 1, 1);
        lastDeleted = position;
        if (Fits(text, limit, width)) {
            break;
        }
    }
    if (cutRealCharacter) {
        const bool stillTooWide = !Fits(text, limit, width);
        // If the text still does not fit, "..." covers positions 1-3. Otherwise it covers the
        // three positions before the last deleted one: deleting positions 20 and 19 puts "..." at
        // 16-18. Cuts that removed only blanks or "#" get no mark.
        const std::size_t first = stillTooWide ? 1 : lastDeleted - 3;
        text.replace(first - 1, 3, "...");
    }
    return text;
}

std::string ClubRowText(int column, std::string_view line, const TextWidth& width) {
    const std::string name(FieldAt(line, 1, 20));
    const std::string games(FieldAt(line, 31, 7));
    std::string text;
    if (column == 2) {
        std::string rating = "######";
        // Position 30 is the last rating character; "#" there means an empty row, so "######" is
        // shown.
        if (FieldAt(line, 30, 1) != "#") {
            const double value = ReadClubRating(FieldAt(line, 21, 10)).value_or(0.0);
            rating = PadLeft(FormatCommaDecimal(value, 2), 6);
        }
        text = name + "  " + games + "  " + rating;
    } else {
        std::string cycleGames = "###";
        if (games != "#######") {
            // The games count is shown modulo 20 as the games of the current cycle: 47 games shows
            // "  7". An unreadable count shows 0.
            cycleGames = RightAligned(ParseDecimal(games).value_or(0) % 20, 3);
        }
        text = name + "    " + cycleGames + "    " + std::string(FieldAt(line, 39, 6));
    }
    return FitClubText(std::move(text), ClubRowWidthLimit, width);
}

std::optional<ClubPanelTexts> ShowClubPanel(int column, const std::filesystem::path& path,
                                            std::string_view scoreHeader,
                                            std::string_view ratingHeader, const TextWidth& width) {
    ClubPanelTexts panel;
    panel.Caption = std::string(column == 2 ? ratingHeader : scoreHeader);
    auto bytes = ReadWholeFile(path);
    if (!bytes) {
        // A failed read is tried once more before giving up.
        bytes = ReadWholeFile(path);
    }
    if (!bytes) {
        return std::nullopt;
    }
    const auto lines = SplitLines(*bytes);
    if (lines.size() < panel.Lines.size()) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < panel.Lines.size(); ++i) {
        if (lines[i].size() != ClubLineLength(i + 1)) {
            return std::nullopt;
        }
        panel.Lines[i] = lines[i];
    }
    for (std::size_t row = 0; row < panel.Rows.size(); ++row) {
        panel.Rows[row] = ClubRowText(column, panel.Lines[row], width);
    }
    for (std::size_t k = 0; k < panel.TopTen.size(); ++k) {
        const std::string& line = panel.Lines[5 + k];
        panel.TopTen[k] = FitClubText(line.substr(0, 20) + "  " + line.substr(20, 6),
                                      ClubTopTenWidthLimit, width);
    }
    return panel;
}

std::string AccountClubRow(int column, std::string_view nick, long long cycleGames, long long score,
                           long long games, double rating) {
    const std::string name = PadRight(nick, 20);
    if (column == 2) {
        const double whole =
            std::isfinite(rating) ? std::nearbyint(std::clamp(rating, -1e15, 1e15)) : 0.0;
        return name + "  " + RightAligned(games, 7) + "  " +
               RightAligned(static_cast<long long>(whole), 6);
    }
    return name + "    " + RightAligned(cycleGames, 3) + "    " + RightAligned(score, 6);
}

} // namespace viz::storage

/*
 * Checks what a player typed in the welcome dialog and turns it into a confirmed player, and gives
 * the dialog small tests for single-byte names and for LAN address and port text. Names and
 * passwords are converted from UTF-8 to the single-byte code page before they are measured,
 * trimmed or compared. CheckPlayerEntry either fills a new player with a zero games and score
 * record or reads a member's stored password and line from the club file. The first problem found
 * ends the check, with the field that should take the focus.
 */
#include "app/dialogs/player_entry.h"

#include "i18n/cp1251.h"
#include "storage/club_file.h"
#include "storage/club_format.h"
#include "storage/field_text.h"

#include <algorithm>

namespace viz::app {
namespace {

// Only spaces count as blanks; text made only of spaces gives an empty view.
std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

std::string_view TrimmedRight(std::string_view text) {
    const auto last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

} // namespace

// The length in bytes after conversion, which is also the number of characters.
int SingleByteLength(std::string_view utf8) {
    return static_cast<int>(i18n::Utf8ToCp1251(utf8).size());
}

// Besides the round trip, this refuses control bytes below 0x20 and the bytes 0x7F and 0x98.
bool FitsSingleByte(std::string_view utf8) {
    const std::string bytes = i18n::Utf8ToCp1251(utf8);
    if (i18n::Cp1251ToUtf8(bytes) != utf8) {
        return false; // a character became "?"
    }
    return std::none_of(bytes.begin(), bytes.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F || byte == 0x98;
    });
}

// The checks run in a fixed order: name, then the two passwords of a new player, then the slot
// range, the club file and the stored password.
TEntryVerdict CheckPlayerEntry(int slot, const TPlayerEntry& entry,
                               const std::filesystem::path& clubPath) {
    TEntryVerdict verdict;
    const std::string name = i18n::Utf8ToCp1251(entry.Name);
    const bool newPlayer = slot == kNewPlayerSlot;
    // A new player's name of blanks only would be stored as a blank name.
    if ((newPlayer ? Trimmed(name) : std::string_view(name)).empty()) {
        verdict.Problem = EntryProblem::IncorrectName;
        verdict.Focus = EntryField::Name;
        return verdict;
    }
    // The typed password is fitted to five characters by FitRight before it is compared with the
    // stored one.
    const std::string password = storage::FitRight(i18n::Utf8ToCp1251(entry.Password), 5);
    if (newPlayer) {
        if (entry.Password != entry.Repeat) {
            verdict.Problem = EntryProblem::PasswordsDiffer;
            verdict.Focus = EntryField::Password;
            return verdict;
        }
        TConfirmedPlayer& player = verdict.Player;
        player.Slot = kNewPlayerSlot;
        player.Name = storage::FitRight(storage::SingleLine(Trimmed(name)), 20);
        player.Password = password;
        player.GamesField = "  0";
        player.ScoreField = "     0";
        return verdict;
    }
    // Any slot other than 6 or 1..5 is reported as an unreadable club file.
    if (slot < 1 || slot > 5) {
        verdict.Problem = EntryProblem::ClubFileUnreadable;
        verdict.Focus = EntryField::Password;
        return verdict;
    }
    const auto stored = storage::ReadMemberPassword(slot, clubPath);
    const auto line = storage::ReadMemberLine(clubPath, slot);
    const auto fields = line ? storage::ParseMemberLine(*line) : std::nullopt;
    // If either the password or the member line cannot be read or parsed, the club file counts as
    // unreadable.
    if (!stored || !fields) {
        verdict.Problem = EntryProblem::ClubFileUnreadable;
        verdict.Focus = EntryField::Password;
        return verdict;
    }
    if (password != *stored) {
        verdict.Problem = EntryProblem::IncorrectPassword;
        verdict.Focus = EntryField::Password;
        return verdict;
    }
    TConfirmedPlayer& player = verdict.Player;
    player.Slot = static_cast<std::uint8_t>(slot);
    player.Name = storage::FitRight(name, 20);
    player.Password = *stored;
    // These fields are kept as the raw text of the member line, at offsets 31 and 39.
    player.GamesField = std::string(storage::FieldAt(*line, 31, 7));
    player.ScoreField = std::string(storage::FieldAt(*line, 39, 6));
    player.Games = fields->Games;
    player.Score = fields->Score;
    player.Rating = fields->Rating;
    player.MemberLine = *line;
    return verdict;
}

// Without a running game, a typed name longer than limit falls back to mrX. With a limit of 20, a
// 25-character name gives mrX, trimmed.
std::string NewPlayerStartName(std::string_view lastTypedName, int limit, bool gameRunning,
                               std::string_view currentName, std::string_view mrX) {
    if (gameRunning) {
        return i18n::Cp1251ToUtf8(TrimmedRight(currentName));
    }
    std::string_view name = mrX;
    if (SingleByteLength(lastTypedName) <= limit) {
        name = lastTypedName;
    }
    return std::string(Trimmed(name));
}

// Lines shorter than 20 bytes are taken whole.
std::string MemberNameForField(std::string_view memberLine) {
    return i18n::Cp1251ToUtf8(memberLine.substr(0, std::min<std::size_t>(20, memberLine.size())));
}

bool IsValidServerAddress(std::string_view address) {
    if (std::count(address.begin(), address.end(), '.') != 3 || address.empty() ||
        address.back() == '.') {
        return false;
    }
    std::size_t group = 0;
    for (const char c : address) {
        if (c == '.') {
            if (group < 1 || group > 3) {
                return false;
            }
            group = 0;
        } else {
            ++group;
        }
    }
    return group >= 1 && group <= 3;
}

// Empty text passes.
bool IsAddressText(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return (c >= '0' && c <= '9') || c == '.'; });
}

bool IsPortText(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace viz::app

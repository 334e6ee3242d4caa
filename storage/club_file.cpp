#include "club_file.h"

#include "club_format.h"
#include "field_text.h"
#include "safe_file.h"

#include <system_error>

namespace viz::storage {
namespace {

std::optional<std::vector<std::string>> ReadLines(const std::filesystem::path& path) {
    auto bytes = ReadWholeFile(path);
    if (!bytes) {
        bytes = ReadWholeFile(path); // a second attempt, as on every open
    }
    if (!bytes) {
        return std::nullopt;
    }
    return SplitLines(*bytes);
}

// The lock flag, set by OpenClubFile when the user cannot write the file, is checked before
// anything is written; StampClubChecksums runs over the edited lines just before they are joined
// with CRLF endings.
ClubWriteStatus Rewrite(const TClubState& state, const std::filesystem::path& path,
                        std::vector<std::string>& lines) {
    if (state.ClubWriteLock) {
        return ClubWriteStatus::Locked;
    }
    StampClubChecksums(lines);
    return WriteFileSafely(path, JoinLinesCrLf(lines)) ? ClubWriteStatus::Written
                                                       : ClubWriteStatus::WriteFailed;
}

std::string Quoted(const std::filesystem::path& path) {
    return "\"" + path.string() + "\"";
}

// The rating of a member row for placing; an empty row (21st character "#")
// and an unreadable field count as 0.
double RowRating(const std::string& row) {
    // FieldAt takes 1-based positions, so the rating is characters 21 to 30; a row shorter than 21
    // characters also counts as empty.
    if (row.size() < 21 || row[20] == '#') {
        return 0.0;
    }
    return ReadClubRating(FieldAt(row, 21, 10)).value_or(0.0);
}

} // namespace

void CheckClubStructure(TClubState& state, const std::filesystem::path& clbPath,
                        std::uint8_t& language) {
    std::error_code error;
    // Only an existing file is judged; a missing one leaves ClubStructureBad and language as they
    // were.
    if (!std::filesystem::exists(clbPath, error)) {
        return;
    }
    state.ClubStructureBad = false;
    const auto lines = ReadLines(clbPath);
    if (!lines || !HasClubStructure(*lines)) {
        state.ClubStructureBad = true;
        return;
    }
    if ((*lines)[16].front() == '1') {
        language = 1;
    }
}

ClubOpenOutcome OpenClubFile(TClubState& state, const std::filesystem::path& path) {
    // ClubFileMissing is cleared on every call, but ClubFileDamaged is only ever set here, so once
    // set it stays.
    state.ClubFileMissing = false;
    ClubOpenOutcome outcome;
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        state.ClubFileMissing = true;
        outcome.Result = ClubOpenResult::Missing;
        return outcome;
    }
    const auto lines = ReadLines(path);
    std::optional<std::string> problem;
    if (!lines) {
        problem = "cannot be read";
    } else if (path.filename() == ClubFileName && state.ClubStructureBad) {
        problem = FindClubDamage(*lines).value_or("has a wrong structure");
    } else {
        problem = FindClubDamage(*lines);
    }
    if (problem) {
        state.ClubFileDamaged = true;
        outcome.Result = ClubOpenResult::Damaged;
        outcome.Problem = *problem;
        return outcome;
    }
    state.DistributionLabel = (*lines)[16].substr(6, 3);
    // A read-only file still opens; the lock makes every later Rewrite answer Locked, and the
    // caller learns of it through IncorrectAttributes.
    state.ClubWriteLock = !IsFileWritableByUser(path);
    outcome.IncorrectAttributes = state.ClubWriteLock;
    return outcome;
}

std::string ClubMissingMessage(std::string_view cantFindWord, const std::filesystem::path& path) {
    return std::string(cantFindWord) + " " + Quoted(path) + "!";
}

std::string ClubDamagedMessage(std::string_view incorrectFileWord,
                               const std::filesystem::path& path) {
    return std::string(incorrectFileWord) + " " + Quoted(path) + "!";
}

std::string ClubAttributesMessage(std::string_view theFileWord, std::string_view attributesWord,
                                  const std::filesystem::path& path) {
    // Unlike the other two messages, the path is joined without spaces or quotes, so the words
    // must carry their own spacing.
    return std::string(theFileWord) + path.string() + std::string(attributesWord);
}

std::optional<std::vector<std::string>> ReadClubFile(const std::filesystem::path& path) {
    auto lines = ReadLines(path);
    // Any damage that FindClubDamage reports makes the file unusable for editing.
    if (!lines || FindClubDamage(*lines)) {
        return std::nullopt;
    }
    return lines;
}

std::optional<std::string> ReadMemberLine(const std::filesystem::path& path, int row) {
    // Rows are 1-based: row 1 is the file's first line.
    if (row < 1 || row > static_cast<int>(MemberRows)) {
        return std::nullopt;
    }
    const auto lines = ReadLines(path);
    if (!lines || !HasClubStructure(*lines)) {
        return std::nullopt;
    }
    return (*lines)[static_cast<std::size_t>(row - 1)];
}

std::optional<std::string> ReadMemberPassword(int row, const std::filesystem::path& path) {
    const auto line = ReadMemberLine(path, row);
    if (!line) {
        return std::nullopt;
    }
    // The password is characters 45 to 59, the same field that RenameMember rewrites at offset 44.
    return DecodePassword(FieldAt(*line, 45, 15));
}

// Shifts every row below slot up by one and refills the last member row with EmptyMemberLine; with
// five rows, removing slot 3 moves rows 4 and 5 to 3 and 4.
void RemoveMemberLines(std::vector<std::string>& lines, int slot) {
    if (slot < 1 || slot > static_cast<int>(MemberRows) || lines.size() < MemberRows) {
        return;
    }
    for (std::size_t row = static_cast<std::size_t>(slot); row < MemberRows; ++row) {
        lines[row - 1] = lines[row];
    }
    lines[MemberRows - 1] = std::string(EmptyMemberLine);
}

PlaceOutcome PlaceMemberLines(std::vector<std::string>& lines, std::string line,
                              bool cycleComplete) {
    PlaceOutcome outcome;
    // A short file or a line of the wrong length returns an outcome with nothing placed and the
    // lines untouched.
    if (lines.size() < MemberRows + TopTenRows || line.size() != MemberLineLength) {
        return outcome;
    }
    if (cycleComplete) {
        const long long score = ParseDecimal(FieldAt(line, 39, 6)).value_or(0);
        for (std::size_t k = 6; k <= 15; ++k) {
            const long long entry = ParseDecimal(FieldAt(lines[k - 1], 21, 6)).value_or(0);
            if (score >= entry) {
                for (std::size_t m = 15; m > k; --m) {
                    lines[m - 1] = lines[m - 2];
                }
                lines[k - 1] = line.substr(0, 20) + line.substr(38, 6);
                outcome.EndPlace = static_cast<int>(k - 5);
                break;
            }
        }
        outcome.EndScore = score;
        // The member line itself then carries a right-aligned score of 0.
        line.replace(38, 6, "     0");
    }
    // Members stay in descending rating order: the line goes above the first row it equals or
    // beats, or into the first empty row, and the last row falls off. A line that beats no row of
    // a full list is not placed, yet the caller still rewrites any top-ten change.
    const double rating = ReadClubRating(FieldAt(line, 21, 10)).value_or(0.0);
    for (std::size_t k = 1; k <= MemberRows; ++k) {
        const std::string& row = lines[k - 1];
        // IsEmptyMemberLine also lets a negative rating take an empty row, which the 0 from
        // RowRating alone would refuse.
        if (rating >= RowRating(row) || IsEmptyMemberLine(row)) {
            for (std::size_t m = MemberRows; m > k; --m) {
                lines[m - 1] = lines[m - 2];
            }
            lines[k - 1] = line;
            outcome.Placed = true;
            break;
        }
    }
    return outcome;
}

ClubWriteStatus RemoveMember(const TClubState& state, const std::filesystem::path& path, int slot) {
    // An out-of-range slot changes nothing and reads nothing.
    if (slot < 1 || slot > static_cast<int>(MemberRows)) {
        return ClubWriteStatus::Unchanged;
    }
    auto lines = ReadClubFile(path);
    if (!lines) {
        return ClubWriteStatus::Unreadable;
    }
    RemoveMemberLines(*lines, slot);
    return Rewrite(state, path, *lines);
}

PlaceMemberResult PlaceMember(const TClubState& state, std::string_view line,
                              const std::filesystem::path& path) {
    // Slot 0 is outside 1..MemberRows, so no row is removed before placing.
    return ReplaceMember(state, path, 0, line);
}

PlaceMemberResult ReplaceMember(const TClubState& state, const std::filesystem::path& path,
                                int slot, std::string_view line) {
    PlaceMemberResult result;
    if (line.size() != MemberLineLength) {
        result.Status = ClubWriteStatus::Unchanged;
        return result;
    }
    auto lines = ReadClubFile(path);
    if (!lines) {
        // An unreadable or damaged file returns without writing, keeping the result's default
        // status.
        return result;
    }
    // Removing the old row first frees the last row, so the line can fall into it at worst.
    if (slot >= 1 && slot <= static_cast<int>(MemberRows)) {
        RemoveMemberLines(*lines, slot);
    }
    const PlaceOutcome outcome = PlaceMemberLines(*lines, std::string(line), state.CycleComplete);
    result.Placed = outcome.Placed;
    // TopTenChecked reports whether the top-ten pass ran, which follows CycleComplete.
    result.TopTenChecked = state.CycleComplete;
    result.EndPlace = outcome.EndPlace;
    result.EndScore = outcome.EndScore;
    result.Status = Rewrite(state, path, *lines);
    return result;
}

RenameMemberResult RenameMember(TClubState& state, const std::filesystem::path& clbPath,
                                std::string_view newName, std::string_view newPassword) {
    RenameMemberResult result;
    // NewName is filled before any check, single-line and fitted to the 20-character name field,
    // so it is set on every return.
    result.NewName = FitRight(SingleLine(newName), 20);
    const int slot = state.PlayerSlot;
    // Without a valid PlayerSlot and a full-length current member line, nothing is changed or
    // written.
    if (slot < 1 || slot > static_cast<int>(MemberRows) ||
        state.CurrentMemberLine.size() != MemberLineLength) {
        return result;
    }
    // The state's own member line is edited in place, so the caller sees the new name and password
    // even if the write later fails.
    state.CurrentMemberLine.replace(0, 20, result.NewName);
    state.CurrentMemberLine.replace(44, 15, EncodePassword(newPassword));
    // A rename never enters the top ten, whatever the finished game said.
    TClubState placing = state;
    // Only the copy loses CycleComplete; the caller's state keeps it.
    placing.CycleComplete = false;
    result.Status = ReplaceMember(placing, clbPath, slot, state.CurrentMemberLine).Status;
    return result;
}

} // namespace viz::storage

#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace viz::storage {

// Run-time state of the club files, one record for the whole run.
struct TClubState {
    // 1..5 a club row of the current file, 6 a new player, 7 an account game,
    // 8 a tournament game.
    std::uint8_t PlayerSlot = 0;
    std::string CurrentMemberLine;          // the human's member line, read at game start
    std::array<std::string, 9> ClubLines{}; // lines 1-9 as last read for the club panel
    bool CycleComplete = false;             // the finished game completed a 20-game cycle
    bool ClubWriteLock = false;             // club files are not rewritten
    bool ClubStructureBad = false;
    bool ClubFileMissing = false;
    bool ClubFileDamaged = false;
    std::string DistributionLabel; // positions 7-9 of the control line
};

// A club file was missing or damaged at start-up: the settings are not saved.
inline bool ClubCheckFailed(const TClubState& state) {
    return state.ClubStructureBad || state.ClubFileMissing || state.ClubFileDamaged;
}

// Start-up structure check of "Vizovu3.clb" at `clbPath`. Sets
// ClubStructureBad; a sound file whose control line starts with "1" sets
// `language` to 1 (Russian). A missing file is left to OpenClubFile.
void CheckClubStructure(TClubState& state, const std::filesystem::path& clbPath,
                        std::uint8_t& language);

enum class ClubOpenResult { Opened, Missing, Damaged };

struct ClubOpenOutcome {
    ClubOpenResult Result = ClubOpenResult::Opened;
    // The file may not be written by the user: the program runs on without
    // rewriting club files (ClubWriteLock).
    bool IncorrectAttributes = false;
    std::string Problem; // what is wrong with a damaged file
};

// Start-up check of one club file. Anything but Opened means the program ends
// (after the message the caller builds with the functions below).
ClubOpenOutcome OpenClubFile(TClubState& state, const std::filesystem::path& path);

// Message texts. The word cells come from the word tables: "Can`t find the
// file", "The incorrect file", "The file \"" and "\" has incorrect attributes!..."
std::string ClubMissingMessage(std::string_view cantFindWord, const std::filesystem::path& path);
std::string ClubDamagedMessage(std::string_view incorrectFileWord,
                               const std::filesystem::path& path);
std::string ClubAttributesMessage(std::string_view theFileWord, std::string_view attributesWord,
                                  const std::filesystem::path& path);

// The 17 lines of a sound club file; nullopt when the file cannot be read or
// is damaged (the writing operations then leave it alone).
std::optional<std::vector<std::string>> ReadClubFile(const std::filesystem::path& path);

// Line `row` (1..5) of the file; nullopt on a read failure.
std::optional<std::string> ReadMemberLine(const std::filesystem::path& path, int row);

// The decoded password of row `row` (five characters, trailing blanks kept).
std::optional<std::string> ReadMemberPassword(int row, const std::filesystem::path& path);

enum class ClubWriteStatus {
    Written,
    Unchanged,   // nothing to do (a slot that is not a club row, a malformed line)
    Locked,      // ClubWriteLock: nothing written
    WriteFailed, // "Error of disk writing!"; the file is as it was
    Unreadable,  // the file vanished or was damaged since start-up; left alone
};

// In-memory steps, on the 17 lines of a sound club file.
void RemoveMemberLines(std::vector<std::string>& lines, int slot);
struct PlaceOutcome {
    bool Placed = false; // the line got a member row
    int EndPlace = 0;    // top ten place 1..10, 0 when not entered
    long long EndScore = 0;
};
// `line` must be 59 characters. The top ten step runs only when
// `cycleComplete`; then the stored line has the cycle score "     0".
PlaceOutcome PlaceMemberLines(std::vector<std::string>& lines, std::string line,
                              bool cycleComplete);

// Takes the member of row `slot` out of the file; the rows below move up.
ClubWriteStatus RemoveMember(const TClubState& state, const std::filesystem::path& path, int slot);

struct PlaceMemberResult {
    ClubWriteStatus Status = ClubWriteStatus::Unreadable;
    bool Placed = false;
    bool TopTenChecked = false; // EndPlace and EndScore were set
    int EndPlace = 0;
    long long EndScore = 0;
};

// Puts a member line into the file by rating and, when the state's
// CycleComplete is set, its cycle score into the local top ten.
PlaceMemberResult PlaceMember(const TClubState& state, std::string_view line,
                              const std::filesystem::path& path);

// Takes the member of row `slot` (1..5; any other slot takes nobody out) and
// puts `line` in by rating, in one rewrite of the file, so that no moment
// exists at which the member is missing from the file on disk.
PlaceMemberResult ReplaceMember(const TClubState& state, const std::filesystem::path& path,
                                int slot, std::string_view line);

struct RenameMemberResult {
    ClubWriteStatus Status = ClubWriteStatus::Unchanged;
    std::string NewName; // 20 characters, blanks included
};

// The file part of "To change a name", after the dialog was confirmed: a club
// row member (PlayerSlot 1..5) is taken out of `clbPath` and placed again
// under the new name and password, keeping rating, games and score.
RenameMemberResult RenameMember(TClubState& state, const std::filesystem::path& clbPath,
                                std::string_view newName, std::string_view newPassword);

} // namespace viz::storage

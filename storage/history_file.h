#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace viz::storage {

// Game history files History/Vizovu3_I0001.hst ... 9999 beside the program:
// one 114-character line per game (at most 840), an end line and a file
// checksum line, all single-byte text ended by CR LF.

inline constexpr std::string_view HistoryFolderName = "History";
inline constexpr int MaxHistoryFiles = 9999;
inline constexpr int MaxHistoryEntries = 840;
inline constexpr std::size_t HistoryLineLength = 114;
inline constexpr std::size_t HistoryChecksumLineLength = 30;

// One history entry as the game end hands it over.
struct HisStr {
    std::string HName;     // player name(s), single-byte text
    std::int32_t HKon = 1; // games in the entry
    std::int32_t HRes = 0; // the game's result
    double HRei = 0.0;     // rating after the game
    std::uint8_t Ac = 0;   // 0 local, 1 account, 2 tournament, 3 LAN
};

// When a line is written: "hh:nn" and the short date of the system.
struct HistoryStamp {
    std::string Time;
    std::string Date;
};

// The local time now, with the date in the locale's short form.
HistoryStamp CurrentHistoryStamp();

// History/Vizovu3_I<nnnn>.hst under the program folder.
std::filesystem::path HistoryFilePath(const std::filesystem::path& programDir, int number);

// `rating` rounded to hundredths with a comma: 8.22 -> "8,22", -0.05 -> "-0,05".
std::string FormatHistoryRating(double rating);

// The names of a game's seats (seat 1 first) with trailing blanks removed,
// joined by "/" from the last seat down to seat 1 and cut to 51 characters.
std::string JoinHistoryNames(std::span<const std::string> seatNames);

// A complete 114-character entry line, line checksums included.
std::string FormatHistoryEntryLine(const HisStr& entry, const HistoryStamp& stamp);

// The whole file for the given entry lines: entries, end line, checksum line.
std::string BuildHistoryFile(const std::vector<std::string>& entryLines);

struct HistoryFileCheck {
    // Valid: listed in the history window and counted; an invalid file is
    // replaced by the next entry written under its number.
    bool Valid = false;
    // Intact: valid and exactly as this program writes it (114-character
    // lines with their own checksums, nothing after the checksum line). Only
    // an intact file is appended to; a valid file that is not intact is left
    // alone and the next number is used.
    bool Intact = false;
    int EntryCount = 0;
    std::string ModifiedDate; // short date of the file's last change
    std::string Problem;      // why the file is invalid or not intact
    std::vector<std::string> EntryLines;
};

// Whether history file `number` is valid, with its entry count and date.
HistoryFileCheck CheckHistoryFile(const std::filesystem::path& programDir, int number);
HistoryFileCheck CheckHistoryFileAt(const std::filesystem::path& file);
// The same check on a history file's bytes; ModifiedDate stays empty.
HistoryFileCheck CheckHistoryBytes(std::string_view bytes);

enum class HistoryWriteStatus {
    Written,
    Failed,  // "Cann`t save history!"
    AllFull, // all 9999 files hold 840 entries; nothing written
};

struct HistoryWriteResult {
    HistoryWriteStatus Status = HistoryWriteStatus::Failed;
    int FileNumber = 0;
};

// Appends the first `count` (at most four) entries to the first history file
// that is invalid or missing (started afresh) or is intact with fewer than 840
// entries.
HistoryWriteResult WriteHistory(const std::filesystem::path& programDir,
                                std::span<const HisStr> entries, int count,
                                const HistoryStamp& stamp);

// One row of the history window's grid.
struct HistoryRow {
    std::string Time, Date, Player, Games, Result, Rating, Type;
};

// The rows of a history file's entry lines ("Local", "Net", "Account",
// "Tourney" as type).
std::vector<HistoryRow> HistoryRows(const std::vector<std::string>& entryLines);

} // namespace viz::storage

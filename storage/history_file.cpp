#include "history_file.h"

#include "club_format.h"
#include "field_text.h"
#include "game_id.h"
#include "safe_file.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace viz::storage {
namespace {

constexpr std::size_t kCoveredLength = 99; // positions covered by line checksums

struct LineSums {
    long A = 0, B = 0, C = 0;
};

LineSums ComputeLineSums(std::string_view line) {
    LineSums sums;
    const std::size_t length = std::min(line.size(), kCoveredLength);
    for (std::size_t i = 0; i < length; ++i) {
        const long value = static_cast<unsigned char>(line[i]);
        const std::size_t position = i + 1;
        sums.A += value;
        if (position % 2 == 0) {
            sums.B += value;
        }
        if (position % 3 == 0) {
            sums.C += value;
        }
    }
    return sums;
}

std::string WithLineSums(std::string body) {
    const LineSums sums = ComputeLineSums(body);
    return body + ZeroPadded(sums.A, 5) + ZeroPadded(sums.B, 5) + ZeroPadded(sums.C, 5);
}

std::string EndLine() {
    std::string body = "$";
    body += static_cast<char>(GameId + 100);
    body += '}';
    return WithLineSums(PadRight(body, kCoveredLength, '#'));
}

char KindLetter(std::uint8_t ac) {
    switch (ac) {
    case 1:
        return 'A';
    case 2:
        return 'T';
    case 3:
        return 'N';
    default:
        return 'L';
    }
}

std::string RightAligned(long long value, std::size_t width) {
    return PadLeft(std::to_string(value), width);
}

// The locale's short date; an ISO date when the locale's form is not plain
// single-byte text of at most ten characters.
std::string ShortDate(const std::tm& time) {
    char buffer[64];
    const std::size_t length = std::strftime(buffer, sizeof buffer, "%x", &time);
    const std::string_view date(buffer, length);
    const bool plain =
        length > 0 && length <= 10 && std::all_of(date.begin(), date.end(), [](char c) {
            return static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) < 0x80;
        });
    if (plain) {
        return std::string(date);
    }
    std::strftime(buffer, sizeof buffer, "%Y-%m-%d", &time);
    return buffer;
}

std::tm LocalTime(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    return local;
}

std::string TypeName(char letter) {
    switch (letter) {
    case 'N':
        return "Net";
    case 'A':
        return "Account";
    case 'T':
        return "Tourney";
    default:
        return "Local";
    }
}

std::string Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

} // namespace

HistoryStamp CurrentHistoryStamp() {
    const std::tm now = LocalTime(std::time(nullptr));
    char time[16];
    std::strftime(time, sizeof time, "%H:%M", &now);
    return {time, ShortDate(now)};
}

std::filesystem::path HistoryFilePath(const std::filesystem::path& programDir, int number) {
    const std::string name = std::string(ClubFileName.substr(0, ClubFileName.find('.'))) + "_I" +
                             ZeroPadded(number, 4) + ".hst";
    return programDir / HistoryFolderName / name;
}

std::string FormatHistoryRating(double rating) {
    // The rating column holds 10 characters.
    return FormatCommaDecimal(std::clamp(rating, -999999.99, 9999999.99), 2);
}

std::string JoinHistoryNames(std::span<const std::string> seatNames) {
    std::string joined;
    for (auto name = seatNames.rbegin(); name != seatNames.rend(); ++name) {
        if (!joined.empty()) {
            joined += '/';
        }
        joined += name->substr(0, name->find_last_not_of(' ') + 1);
    }
    return joined.substr(0, 51);
}

std::string FormatHistoryEntryLine(const HisStr& entry, const HistoryStamp& stamp) {
    std::string body = FitRight(SingleLine(stamp.Time), 5);
    body += PadLeft(SingleLine(stamp.Date), 10).substr(0, 10);
    body += FitRight(SingleLine(entry.HName), 51);
    body += RightAligned(std::clamp<long long>(entry.HKon, -99, 999), 3);
    body += RightAligned(std::max<long long>(entry.HRes, -999999999), 10);
    body += PadLeft(FormatHistoryRating(entry.HRei), 10);
    body += KindLetter(entry.Ac);
    body += "#########";
    return WithLineSums(std::move(body));
}

std::string BuildHistoryFile(const std::vector<std::string>& entryLines) {
    std::vector<std::string> lines = entryLines;
    lines.push_back(EndLine());
    long a = 0, b = 0, c = 0;
    for (const std::string& line : lines) {
        const LineSums sums = ComputeLineSums(line);
        a += sums.A;
        b += sums.B;
        c += sums.C;
    }
    lines.push_back(ZeroPadded(a, 10) + ZeroPadded(b, 10) + ZeroPadded(c, 10));
    return JoinLinesCrLf(lines);
}

HistoryFileCheck CheckHistoryFileAt(const std::filesystem::path& file) {
    const auto bytes = ReadWholeFile(file);
    if (!bytes) {
        HistoryFileCheck check;
        check.Problem = "cannot be opened";
        return check;
    }
    HistoryFileCheck check = CheckHistoryBytes(*bytes);
    if (check.Valid) {
        std::error_code error;
        const auto changed = std::filesystem::last_write_time(file, error);
        if (!error) {
            const auto system = std::chrono::file_clock::to_sys(changed);
            check.ModifiedDate = ShortDate(LocalTime(std::chrono::system_clock::to_time_t(system)));
        }
    }
    return check;
}

HistoryFileCheck CheckHistoryBytes(std::string_view bytes) {
    HistoryFileCheck check;
    const std::vector<std::string> lines = SplitLines(bytes);

    // Validity: every line up to the end line is at least 114 characters, an
    // end line follows, then a line of at least 30 characters whose three
    // ten-digit numbers are the sums over positions 1-99 of those lines.
    long a = 0, b = 0, c = 0;
    std::size_t end = 0;
    for (; end < lines.size(); ++end) {
        const std::string& line = lines[end];
        if (line.size() < HistoryLineLength) {
            check.Problem = "line " + std::to_string(end + 1) + " has " +
                            std::to_string(line.size()) + " characters, expected " +
                            std::to_string(HistoryLineLength);
            return check;
        }
        const LineSums sums = ComputeLineSums(line);
        a += sums.A;
        b += sums.B;
        c += sums.C;
        if (line.front() == '$') {
            break;
        }
    }
    if (end == lines.size()) {
        check.Problem = "no end line (a line starting with \"$\")";
        return check;
    }
    if (end + 1 >= lines.size()) {
        check.Problem = "no checksum line after the end line";
        return check;
    }
    const std::string& sumsLine = lines[end + 1];
    const std::string sumsWhere = "line " + std::to_string(end + 2);
    if (sumsLine.size() < HistoryChecksumLineLength) {
        check.Problem = sumsWhere + " (file checksums) has " + std::to_string(sumsLine.size()) +
                        " characters, expected 30";
        return check;
    }
    const long expected[] = {a, b, c};
    const char* names[] = {"A", "B", "C"};
    for (std::size_t k = 0; k < 3; ++k) {
        const std::string field = sumsLine.substr(10 * k, 10);
        const auto found = ParseDigits(field);
        if (!found || *found != expected[k]) {
            check.Problem = sumsWhere + ": file checksum " + names[k] + " expected " +
                            ZeroPadded(expected[k], 10) + ", found " + field;
            return check;
        }
    }
    check.Valid = true;
    check.EntryCount = static_cast<int>(end);
    check.EntryLines.assign(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(end));

    // What this program writes is stricter still: exact lengths, each line's
    // own checksums and nothing after the checksum line. A valid file that
    // fails this was changed by something else; it is shown but never
    // rewritten.
    check.Intact = true;
    for (std::size_t i = 0; i <= end && check.Intact; ++i) {
        const std::string& line = lines[i];
        const std::string where = "line " + std::to_string(i + 1);
        if (line.size() != HistoryLineLength) {
            check.Intact = false;
            check.Problem = where + " has " + std::to_string(line.size()) +
                            " characters, expected " + std::to_string(HistoryLineLength);
        } else if (const std::string wanted = WithLineSums(line.substr(0, kCoveredLength));
                   line != wanted) {
            check.Intact = false;
            check.Problem = where + ": line checksums at positions 100-114 expected " +
                            wanted.substr(kCoveredLength) + ", found " +
                            line.substr(kCoveredLength);
        }
    }
    if (check.Intact && sumsLine.size() != HistoryChecksumLineLength) {
        check.Intact = false;
        check.Problem = sumsWhere + " (file checksums) has " + std::to_string(sumsLine.size()) +
                        " characters, expected 30";
    }
    if (check.Intact && end + 2 < lines.size()) {
        check.Intact = false;
        check.Problem = "line " + std::to_string(end + 3) + ": text after the checksum line";
    }
    return check;
}

HistoryFileCheck CheckHistoryFile(const std::filesystem::path& programDir, int number) {
    return CheckHistoryFileAt(HistoryFilePath(programDir, number));
}

HistoryWriteResult WriteHistory(const std::filesystem::path& programDir,
                                std::span<const HisStr> entries, int count,
                                const HistoryStamp& stamp) {
    HistoryWriteResult result;
    std::vector<std::string> lines;
    for (int number = 1; number <= MaxHistoryFiles && result.FileNumber == 0; ++number) {
        HistoryFileCheck check = CheckHistoryFile(programDir, number);
        if (!check.Valid) {
            result.FileNumber = number;
        } else if (check.Intact && check.EntryCount < MaxHistoryEntries) {
            result.FileNumber = number;
            lines = std::move(check.EntryLines);
        }
    }
    if (result.FileNumber == 0) {
        result.Status = HistoryWriteStatus::AllFull;
        return result;
    }
    const std::size_t used =
        std::min<std::size_t>({static_cast<std::size_t>(std::max(count, 0)), entries.size(), 4});
    for (std::size_t i = 0; i < used; ++i) {
        lines.push_back(FormatHistoryEntryLine(entries[i], stamp));
    }
    std::error_code error;
    std::filesystem::create_directories(programDir / HistoryFolderName, error);
    const bool written =
        WriteFileSafely(HistoryFilePath(programDir, result.FileNumber), BuildHistoryFile(lines));
    result.Status = written ? HistoryWriteStatus::Written : HistoryWriteStatus::Failed;
    return result;
}

std::vector<HistoryRow> HistoryRows(const std::vector<std::string>& entryLines) {
    std::vector<HistoryRow> rows;
    for (const std::string& line : entryLines) {
        if (line.empty() || line.front() == '$') {
            break;
        }
        HistoryRow row;
        row.Time = std::string(FieldAt(line, 1, 5));
        row.Date = std::string(FieldAt(line, 6, 10));
        row.Player = std::string(FieldAt(line, 16, 51));
        row.Games = Trimmed(FieldAt(line, 67, 3));
        row.Result = Trimmed(FieldAt(line, 70, 10));
        row.Rating = Trimmed(FieldAt(line, 80, 10));
        row.Type = TypeName(FieldAt(line, 90, 1).empty() ? 'L' : line[89]);
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace viz::storage

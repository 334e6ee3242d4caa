/*
 * Keeps the pending-settlement file as a list of entries. Reading splits the file into lines,
 * requires the exact header and skips each line that does not give a valid entry. Writing formats
 * the header plus one line per entry, or removes the file when the list is empty.
 * AddPendingSettlement and RemovePendingSettlement each read the whole file, change the list in
 * memory and write it back; Add first drops every entry of the same nick, compared without regard
 * to ASCII letter case.
 */
#include "online/account/pending_settlement.h"

#include "online/http/reply_grammar.h"
#include "online/profile/field_rules.h"
#include "storage/safe_file.h"

#include <algorithm>
#include <array>
#include <optional>

namespace viz::online::account {
namespace {

// Splits only on blanks, not tabs, and drops leading and trailing blanks: "  a  b " gives "a" and
// "b". At the last word find returns npos, which min turns into the line's end.
std::vector<std::string> SplitBlanks(std::string_view line) {
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t start = line.find_first_not_of(' ', at);
        if (start == std::string_view::npos) {
            break;
        }
        const std::size_t end = std::min(line.find(' ', start), line.size());
        words.emplace_back(line.substr(start, end - start));
        at = end;
    }
    return words;
}

std::optional<TPendingSettlement> ReadEntry(std::string_view line) {
    const std::vector<std::string> w = SplitBlanks(line);
    // A line needs exactly six words, and the first must consist only of nick characters.
    if (w.size() != 6 || !std::all_of(w[0].begin(), w[0].end(), [](char c) {
            return profile::IsNickCharacter(static_cast<unsigned char>(c));
        })) {
        return std::nullopt;
    }
    std::array<int, 5> numbers{};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const auto n = http::ParseInteger(w[i + 1]);
        if (!n) {
            return std::nullopt;
        }
        numbers[i] = *n;
    }
    // ChargedKon must be at least 1, KonLAtStart 0 to 19 (the cycle of 20 games that SettleOnce
    // expects) and SessionsAtStart not negative; the game result and the score are not
    // range-checked.
    if (numbers[0] < 1 || numbers[1] < 0 || numbers[1] > 19 || numbers[2] < 0) {
        return std::nullopt;
    }
    return TPendingSettlement{w[0], numbers[0], numbers[1], numbers[2], numbers[3], numbers[4]};
}

} // namespace

bool SameNick(std::string_view a, std::string_view b) {
    // Passing both ranges to std::equal makes different lengths unequal, so "Bob" and "Bobby"
    // differ; only ASCII A to Z are folded.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        const auto lower = [](char c) {
            return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        };
        return lower(x) == lower(y);
    });
}

std::vector<TPendingSettlement> ReadPendingSettlements(const std::filesystem::path& path) {
    // A file that cannot be read gives no entries, the same as a file that is empty.
    const auto bytes = storage::ReadWholeFile(path);
    return bytes ? ParsePendingSettlements(*bytes) : std::vector<TPendingSettlement>{};
}

std::vector<TPendingSettlement> ParsePendingSettlements(std::string_view bytes) {
    std::vector<TPendingSettlement> entries;
    const std::vector<std::string> lines = storage::SplitLines(bytes);
    // A missing or different first line rejects the whole file, and none of its lines are read.
    if (lines.empty() || lines[0] != kPendingSettlementHeader) {
        return entries;
    }
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (auto entry = ReadEntry(lines[i])) {
            entries.push_back(std::move(*entry));
        }
    }
    return entries;
}

bool WritePendingSettlements(const std::filesystem::path& path,
                             const std::vector<TPendingSettlement>& entries) {
    // An empty list removes the file instead of leaving one that holds only the header; the result
    // is whether the file is absent afterwards, so a file that was already missing also gives
    // true.
    if (entries.empty()) {
        std::error_code error;
        std::filesystem::remove(path, error);
        return !std::filesystem::exists(path, error);
    }
    return storage::WriteFileSafely(path, FormatPendingSettlements(entries));
}

std::string FormatPendingSettlements(const std::vector<TPendingSettlement>& entries) {
    // The fields go out in the order ReadEntry reads them, one blank apart, so a nick of nick
    // characters and in-range numbers read back as the same entry.
    std::vector<std::string> lines = {std::string(kPendingSettlementHeader)};
    for (const TPendingSettlement& e : entries) {
        lines.push_back(e.Nick + ' ' + std::to_string(e.ChargedKon) + ' ' +
                        std::to_string(e.KonLAtStart) + ' ' + std::to_string(e.SessionsAtStart) +
                        ' ' + std::to_string(e.GameResult) + ' ' + std::to_string(e.ScoreAfter));
    }
    return storage::JoinLinesCrLf(lines);
}

bool AddPendingSettlement(const std::filesystem::path& path, const TPendingSettlement& entry) {
    std::vector<TPendingSettlement> entries = ReadPendingSettlements(path);
    // Any earlier entry of this nick, in any letter case, is dropped before the new one is
    // appended, so the newest charge replaces it.
    std::erase_if(entries,
                  [&](const TPendingSettlement& e) { return SameNick(e.Nick, entry.Nick); });
    entries.push_back(entry);
    return WritePendingSettlements(path, entries);
}

bool RemovePendingSettlement(const std::filesystem::path& path, const std::string& nick) {
    std::vector<TPendingSettlement> entries = ReadPendingSettlements(path);
    const std::size_t removed =
        std::erase_if(entries, [&](const TPendingSettlement& e) { return SameNick(e.Nick, nick); });
    // When nothing was removed, the file is left untouched and the call counts as a success.
    return removed == 0 || WritePendingSettlements(path, entries);
}

} // namespace viz::online::account

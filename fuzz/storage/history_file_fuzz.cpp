// Feeds arbitrary bytes to the history file check and the history window's
// rows: nothing may crash or hang, the entries of a valid file written again
// must give a valid file with the same entries, and an entry appended to an
// intact file must leave it intact.

#include "storage/history_file.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace {

namespace s = viz::storage;

void Check(bool ok) {
    if (!ok)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 1 << 17)
        return 0; // 840 entries are under 100 KB
    const std::string_view bytes(reinterpret_cast<const char*>(data), data ? size : 0);
    const s::HistoryFileCheck check = s::CheckHistoryBytes(bytes);
    Check(check.Valid || (!check.Intact && check.EntryLines.empty() && !check.Problem.empty()));
    if (!check.Valid)
        return 0;
    Check(check.EntryCount == static_cast<int>(check.EntryLines.size()));
    Check(check.Intact == check.Problem.empty());
    Check(s::HistoryRows(check.EntryLines).size() <= check.EntryLines.size());

    // Written again, the entries give a valid file holding the same entries.
    const s::HistoryFileCheck again = s::CheckHistoryBytes(s::BuildHistoryFile(check.EntryLines));
    Check(again.Valid && again.EntryLines == check.EntryLines);
    Check(!check.Intact || again.Intact);

    // Appending to an intact file, as the game end does, keeps it intact.
    if (check.Intact && check.EntryCount < s::MaxHistoryEntries) {
        s::HisStr entry;
        entry.HName = std::string(bytes.substr(0, std::min<std::size_t>(bytes.size(), 60)));
        entry.HKon = static_cast<std::int32_t>(size % 1000) - 99;
        entry.HRes = static_cast<std::int32_t>(size * 2654435761u);
        entry.HRei = static_cast<double>(static_cast<std::int32_t>(size * 40503u)) / 3.0;
        entry.Ac = static_cast<std::uint8_t>(size % 5);
        std::vector<std::string> lines = check.EntryLines;
        lines.push_back(s::FormatHistoryEntryLine(entry, {"12:34", "01.02.2024"}));
        Check(lines.back().size() == s::HistoryLineLength);
        const s::HistoryFileCheck appended = s::CheckHistoryBytes(s::BuildHistoryFile(lines));
        Check(appended.Valid && appended.Intact && appended.EntryLines == lines);
    }
    return 0;
}

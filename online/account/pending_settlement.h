#pragma once
// Rated games whose settlement could not reach the account service when
// they ended. They wait in a small file beside the settings ("Vizovu3.acc")
// and are settled at the next sign-in of the same nick, so a lost
// connection at the end of a game does not leave it counted as a loss.
//
// The file (Windows-1251, CR LF): the header line, then one line per nick:
// nick, the Kon of the charged game, the KonL and Sessions read before the
// charge, the game's result and the cycle score after it, separated by
// blanks.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace viz::online::account {

inline constexpr std::string_view kPendingSettlementFileName = "Vizovu3.acc";
inline constexpr std::string_view kPendingSettlementHeader = "Vizovu3 pending settlements";

struct TPendingSettlement {
    std::string Nick;
    int ChargedKon = 0;      // Kon as the charge saved it
    int KonLAtStart = 0;     // KonL before the charge reset it
    int SessionsAtStart = 0; // Sessions before the charge
    int GameResult = 0;
    int ScoreAfter = 0;

    bool operator==(const TPendingSettlement&) const = default;
};

// The entries of the file; lines that do not read are skipped, a missing
// file or a foreign header gives none.
std::vector<TPendingSettlement> ReadPendingSettlements(const std::filesystem::path& path);
// The entries of the file's bytes, read as ReadPendingSettlements reads them.
std::vector<TPendingSettlement> ParsePendingSettlements(std::string_view bytes);
// The file's bytes for the entries (header line first).
std::string FormatPendingSettlements(const std::vector<TPendingSettlement>& entries);

// Writes the entries safely; no entries removes the file. False when the
// file could not be written or removed.
bool WritePendingSettlements(const std::filesystem::path& path,
                             const std::vector<TPendingSettlement>& entries);

// Adds the entry, replacing an earlier one of the same nick.
bool AddPendingSettlement(const std::filesystem::path& path, const TPendingSettlement& entry);

// Removes the nick's entry (nicks compare without regard to letter case).
bool RemovePendingSettlement(const std::filesystem::path& path, const std::string& nick);

bool SameNick(std::string_view a, std::string_view b);

} // namespace viz::online::account

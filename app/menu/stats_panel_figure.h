#pragma once
// What the menu's statistics panel shows: figure k = 1..7 (the minute of the
// hour decides which) reads one value from the online services and shows it
// as digits, with a hint, a small icon, and for some figures a label, a unit
// letter or a flag. Plain C++; the drawing lives in stats_panel_view.

#include "i18n/language.h"
#include "online/chat/wxl_record.h"
#include "online/stats/statistics_records.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace viz::online {
class StatisticsService;
namespace world {
class WorldBoardService;
}
namespace account {
class AccountService;
}
} // namespace viz::online

namespace viz::app {

inline constexpr int kStatsPanelFigureCount = 7;

// The figures by what they show.
enum StatsPanelFigure : int {
    kFigureIq = 1,          // the computer's share of the points, percent
    kFigurePcGames = 2,     // games played with the computer
    kFigureBestWindows = 3, // best score of the Windows board
    kFigureBestAndroid = 4, // best score of the Android board
    kFigureBestAccount = 5, // best score of the account board
    kFigureDide = 6,        // the signed-in player's Dide
    kFigureMemberCount = 7, // club members
};

// The figure k really shows: the Dide need a signed-in player, so 6 shows the
// member count while signed out. Out-of-range k is brought into 1..7.
int StatsPanelShownFigure(int figure, bool signedIn);

// The one value read for a figure; nullopt: not read, or the request failed.
struct TStatsPanelReads {
    std::optional<online::TWxlStat> Statistics; // figures 1 and 2
    std::optional<online::TWxlRecord> BestRow;  // figures 3 to 5: the board's first row
    std::optional<int> Dide;                    // figure 6
    std::optional<int> MemberCount;             // figure 7
};

// The services the panel reads from.
struct TStatsPanelServices {
    online::StatisticsService& Statistics;
    online::world::WorldBoardService& Boards;
    online::account::AccountService& Account;
};

// Makes the one request the shown figure needs (`nick` is the signed-in
// player's, Windows-1251, used for the Dide).
TStatsPanelReads ReadStatsPanelFigure(int shown, TStatsPanelServices services,
                                      const std::string& nick);

struct TStatsPanelContent {
    int Figure = 1; // as asked for, 1..7: chooses the digit set
    int Shown = 1;  // what is shown (StatsPanelShownFigure)
    // The digits; "00" when there is nothing to show. A "-" is a minus.
    std::string Text = "00";
    std::string DigitSet; // picture name of digit d is DigitSet + d
    std::string Icon;     // drawn at (10, 10) as 16 x 16
    // The hint: word row, then (when not 0) a second word row, then a tail
    // in UTF-8 (the best player's nick or the "NO CONNECT" note).
    int HintRow = 0;
    int HintSecondRow = 0;
    std::string HintTail;
    // A label at (90, 10) and a unit letter at (90, 25); empty: none. Colours
    // are 0x00BBGGRR values.
    std::string Label;
    std::uint32_t LabelColour = 0;
    std::string Unit;
    std::uint32_t UnitColour = 0;
    // The best Windows player's country code, flag drawn at (90, 10).
    std::optional<std::string> FlagCountry;
};

TStatsPanelContent ComposeStatsPanel(int figure, bool signedIn, const TStatsPanelReads& reads);

// The hint in UTF-8 in `language`.
std::string StatsPanelHint(const TStatsPanelContent& content, i18n::Language language);

// The panel's last reading, kept for its minute: showing the menu again, or
// laying it out anew, within the same minute asks the services nothing more.
class TStatsPanelReading {
public:
    // The content of `figure` at `minuteOfDay`, read anew unless the last
    // reading was of this minute, figure, sign-in state and nick.
    const TStatsPanelContent& Content(int figure, int minuteOfDay, bool signedIn,
                                      TStatsPanelServices services, const std::string& nick);

private:
    struct TKey {
        int Figure = 0;
        int Minute = -1;
        bool SignedIn = false;
        std::string Nick;
        bool operator==(const TKey&) const = default;
    };
    std::optional<TKey> key_;
    TStatsPanelContent content_;
};

// Where the digits of a figure text of `length` characters go: the left edge
// of each (all at y = 15) and the width it is resized to (0: its own size).
// Texts longer than six characters get no places.
struct TDigitPlace {
    int X = 0;
    int Width = 0;
};
inline constexpr int kStatsDigitTop = 15;
inline constexpr int kStatsDigitHeight = 40;
std::vector<TDigitPlace> StatsDigitPlaces(std::size_t length);

// The picture of one character of the figure text: the digit, or "M" for
// the minus.
std::string StatsDigitPicture(const std::string& digitSet, char c);

} // namespace viz::app

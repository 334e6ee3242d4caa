/*
 * Turns a figure number into the panel's content in two steps. ReadStatsPanelFigure makes the one
 * service request the shown figure needs, and ComposeStatsPanel turns those reads into digits,
 * icon, label, unit, flag and hint rows, with a NO CONNECT tail wherever the read is missing.
 * TStatsPanelReading keeps the composed content for each figure, minute, sign-in state and nick.
 * The asked-for figure picks the digit set, while the shown figure, which differs when signed out,
 * picks what is read and described.
 */
#include "app/menu/stats_panel_figure.h"

#include "i18n/cp1251.h"
#include "i18n/word_table.h"
#include "online/account/account_service.h"
#include "online/stats/statistics_service.h"
#include "online/world/world_board_service.h"
#include "online/world/world_boards.h"

#include <algorithm>
#include <cmath>

namespace viz::app {
namespace {

constexpr int kRowClubMembers = 209;
constexpr int kRowDide = 230;
constexpr int kRowIq = 1031;
constexpr int kRowPcGames = 1032;
constexpr int kRowBestWindows = 1033;
constexpr int kRowBestAndroid = 1034;
constexpr int kRowBestAccount = 1035;
constexpr int kRowNo = 1036;

constexpr std::uint32_t kRed = 0x0000FF;  // 0x00BBGGRR
constexpr std::uint32_t kAqua = 0xFFFF00; // 0x00BBGGRR

// The longest nick the hint carries; a board row may hold anything.
constexpr std::size_t kHintNickLength = 24;

// Index 0 is unused, so the clamped figure 1..7 picks its set directly; figure 6 keeps its own set
// even while it shows the member count.
constexpr const char* kDigitSets[kStatsPanelFigureCount + 1] = {
    "", "GRClock", "GAClock", "GGClock", "GYClock", "GVClock", "GLClock", "GNClock"};

// Figure 3, and any figure other than 4 or 5, reads the Windows board.
int BoardOf(int shown) {
    switch (shown) {
    case kFigureBestAndroid:
        return online::world::kAndroidBoard;
    case kFigureBestAccount:
        return online::world::kAccountBoard;
    default:
        return online::world::kWindowsBoard;
    }
}

// The computer's share of all points won and lost by people against it:
// StatX holds the points people won (R3) and lost (R4). Rounded half to
// even, as the program rounds everywhere.
std::string IqText(const online::TWxlStat& stat) {
    const long long won = stat.StatX[2];
    const long long lost = stat.StatX[3];
    const long long sum = won + lost; // 64 bits: two large sums must not overflow
    if (sum == 0) {
        return "0";
    }
    // Example: 30 won and 70 lost give 70. 3 won and 5 lost give 62.5, which nearbyint rounds to
    // 62. Nothing won or lost returns 0 before any division.
    const double percent = 100.0 * static_cast<double>(lost) / static_cast<double>(sum);
    return std::to_string(static_cast<long long>(std::nearbyint(percent)));
}

// Games with the computer, shortened from 1000 on to thousands, millions
// or billions (truncated) with the unit letter.
void PcGames(const online::TWxlStat& stat, TStatsPanelContent& content) {
    const int games = stat.StatX[0];
    static constexpr struct {
        int Divisor;
        const char* Letter;
    } kUnits[] = {{1000000000, "G"}, {1000000, "M"}, {1000, "K"}};
    // Units are tried from the largest down, so 1,234,567 games show as "1" with "M" and 45,600 as
    // "45" with "K". Below 1000 the number shows whole with no unit.
    for (const auto& unit : kUnits) {
        if (games >= unit.Divisor) {
            content.Text = std::to_string(games / unit.Divisor);
            content.Unit = unit.Letter;
            content.UnitColour = kAqua;
            return;
        }
    }
    content.Text = std::to_string(games);
}

// A nick from a board as the hint shows it: UTF-8, control characters as
// blanks, at most kHintNickLength characters.
std::string HintNick(const std::string& nick) {
    // Windows-1251 uses one byte per character, so cutting 24 bytes cuts 24 characters. Bytes
    // below 0x20 and 0x7F become blanks before the conversion to UTF-8.
    std::string shown = nick.substr(0, kHintNickLength);
    for (char& c : shown) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            c = ' ';
        }
    }
    return i18n::Cp1251ToUtf8(shown);
}

} // namespace

int StatsPanelShownFigure(int figure, bool signedIn) {
    // Example: 0 becomes 1 and 9 becomes 7; 6 while signed out becomes 7.
    figure = std::clamp(figure, 1, kStatsPanelFigureCount);
    if (figure == kFigureDide && !signedIn) {
        return kFigureMemberCount;
    }
    return figure;
}

TStatsPanelReads ReadStatsPanelFigure(int shown, TStatsPanelServices services,
                                      const std::string& nick) {
    TStatsPanelReads reads;
    switch (shown) {
    case kFigureIq:
    case kFigurePcGames:
        reads.Statistics = services.Statistics.ReadStatistics();
        break;
    case kFigureBestWindows:
    case kFigureBestAndroid:
    case kFigureBestAccount:
        // Only the first of the top ten is kept; when no rows come back, BestRow stays empty.
        if (const auto rows = services.Boards.ReadBoardTopTen(BoardOf(shown))) {
            reads.BestRow = (*rows)[0];
        }
        break;
    case kFigureDide:
        reads.Dide = services.Account.ReadDide(nick);
        break;
    default:
        reads.MemberCount = services.Account.ReadMemberCount();
        break;
    }
    return reads;
}

TStatsPanelContent ComposeStatsPanel(int figure, bool signedIn, const TStatsPanelReads& reads) {
    TStatsPanelContent content;
    content.Figure = std::clamp(figure, 1, kStatsPanelFigureCount);
    content.Shown = StatsPanelShownFigure(content.Figure, signedIn);
    content.DigitSet = kDigitSets[content.Figure];
    // The text before NO CONNECT differs by figure: a colon and blank by default, a bare blank for
    // the member count, and none for the boards.
    const char* noConnect = ": NO CONNECT";
    switch (content.Shown) {
    case kFigureIq:
        content.HintRow = kRowIq;
        content.Icon = "Windows";
        content.Label = "IQ";
        content.LabelColour = kRed;
        if (reads.Statistics) {
            content.Text = IqText(*reads.Statistics);
        }
        break;
    case kFigurePcGames:
        content.HintRow = kRowPcGames;
        content.Icon = "Windows";
        // "P": games with the PC.
        content.Label = "P";
        content.LabelColour = kAqua;
        if (reads.Statistics) {
            PcGames(*reads.Statistics, content);
        }
        break;
    case kFigureBestWindows:
    case kFigureBestAndroid:
    case kFigureBestAccount:
        content.HintRow = content.Shown == kFigureBestWindows   ? kRowBestWindows
                          : content.Shown == kFigureBestAndroid ? kRowBestAndroid
                                                                : kRowBestAccount;
        content.Icon = content.Shown == kFigureBestWindows   ? "Windows"
                       : content.Shown == kFigureBestAndroid ? "Android"
                                                             : "Account48";
        noConnect = "NO CONNECT";
        // A board read whose first row is empty adds the kRowNo word and keeps the "00" text, with
        // no score, nick or flag.
        if (reads.BestRow && reads.BestRow->Empty()) {
            content.HintSecondRow = kRowNo;
        } else if (reads.BestRow) {
            content.Text = std::to_string(reads.BestRow->Score);
            content.HintTail = HintNick(reads.BestRow->Nick);
            if (content.Shown == kFigureBestWindows) {
                content.FlagCountry = reads.BestRow->Country;
            }
        }
        break;
    case kFigureDide:
        content.HintRow = kRowDide;
        content.Icon = "GDide128";
        if (reads.Dide) {
            content.Text = std::to_string(*reads.Dide);
        }
        break;
    default:
        content.HintRow = kRowClubMembers;
        content.Icon = "Account48";
        noConnect = " NO CONNECT";
        if (reads.MemberCount) {
            content.Text = std::to_string(*reads.MemberCount);
        }
        break;
    }
    // The read that counts follows the shown figure: 1-2 statistics, 3-5 board row, 6 Dide, 7
    // member count. When that read is missing, the tail becomes the NO CONNECT note.
    const bool read = content.Shown <= kFigurePcGames       ? reads.Statistics.has_value()
                      : content.Shown <= kFigureBestAccount ? reads.BestRow.has_value()
                      : content.Shown == kFigureDide        ? reads.Dide.has_value()
                                                            : reads.MemberCount.has_value();
    if (!read) {
        content.HintTail = noConnect;
    }
    return content;
}

const TStatsPanelContent& TStatsPanelReading::Content(int figure, int minuteOfDay, bool signedIn,
                                                      TStatsPanelServices services,
                                                      const std::string& nick) {
    // The nick enters the key only while signed in, so a nick change while signed out reads
    // nothing anew; the empty optional key_ makes the first call always read.
    TKey key{figure, minuteOfDay, signedIn, signedIn ? nick : std::string()};
    if (key_ != key) {
        // Reading uses the shown figure and composing uses the asked one, which also picks the
        // digit set.
        const TStatsPanelReads reads =
            ReadStatsPanelFigure(StatsPanelShownFigure(figure, signedIn), services, nick);
        content_ = ComposeStatsPanel(figure, signedIn, reads);
        key_ = std::move(key);
    }
    return content_;
}

std::string StatsPanelHint(const TStatsPanelContent& content, i18n::Language language) {
    // The word rows come first in the requested language; the tail is appended unchanged, so it
    // has to be UTF-8 already.
    std::string hint(i18n::Word(content.HintRow, language));
    if (content.HintSecondRow != 0) {
        hint += i18n::Word(content.HintSecondRow, language);
    }
    return hint + content.HintTail;
}

std::vector<TDigitPlace> StatsDigitPlaces(std::size_t length) {
    // Example: the default "00" gets two digits at x 38 and 58 in their natural size; from four
    // characters on they are squeezed to 15, 12 or 9 wide.
    switch (length) {
    case 1:
        return {{50, 0}};
    case 2:
        return {{38, 0}, {58, 0}};
    case 3:
        return {{29, 0}, {49, 0}, {69, 0}};
    case 4:
        return {{27, 15}, {42, 15}, {57, 15}, {72, 15}};
    case 5:
        return {{28, 12}, {40, 12}, {52, 12}, {64, 12}, {76, 12}};
    case 6:
        return {{15, 9}, {24, 9}, {33, 9}, {42, 9}, {51, 9}, {60, 9}};
    default:
        return {};
    }
}

std::string StatsDigitPicture(const std::string& digitSet, char c) {
    // Example: the set "GRClock" with '7' gives "GRClock7", and with '-' gives "GRClockM".
    return digitSet + (c == '-' ? 'M' : c);
}

} // namespace viz::app

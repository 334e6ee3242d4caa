#include "app/options/options_words.h"

#include "i18n/line_breaks.h"
#include "i18n/word_table.h"

#include <array>

namespace viz::options {
namespace {

using Cells = std::array<const char*, i18n::kLanguageCount>;

constexpr Cells kNoJokers = {"No Jokers",      "Без джокеров", "Ohne Joker",  "Sans jokers",
                             "Sin comodines",  "无王牌",       "Senza jolly", "Bez žolíků",
                             "ジョーカーなし", "조커 없음"};
constexpr Cells kQuickGame = {"Quick game",     "Быстрая игра", "Schnelles Spiel", "Partie rapide",
                              "Partida rápida", "快速游戏",     "Partita veloce",  "Rychlá hra",
                              "クイックゲーム", "빠른 게임"};
constexpr Cells kDuration = {"Duration", "Длительность", "Dauer", "Durée", "Duración",
                             "时长",     "Durata",       "Délka", "長さ",  "길이"};

} // namespace

QString OptionsWord(int row, i18n::Language language) {
    return QString::fromStdString(i18n::WithPlainLineBreaks(i18n::Word(row, language)));
}

QString RuleText(TRuleText text, i18n::Language language) {
    const Cells& cells = text == TRuleText::NoJokers    ? kNoJokers
                         : text == TRuleText::QuickGame ? kQuickGame
                                                        : kDuration;
    return QString::fromUtf8(cells[static_cast<std::size_t>(language.Index())]);
}

int BackDesignRow(int item) {
    static constexpr std::array<int, 13> kRows = {304, 305, 327, 357, 358, 359, 360,
                                                  361, 352, 353, 356, 354, 355};
    return item >= 0 && item < 13 ? kRows[static_cast<std::size_t>(item)] : 304;
}

int BackgroundColourRow(int item) {
    static constexpr std::array<int, 7> kRows = {375, 376, 377, 379, 380, 381, 378};
    return item >= 0 && item < 7 ? kRows[static_cast<std::size_t>(item)] : 375;
}

} // namespace viz::options

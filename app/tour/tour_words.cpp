/*
 * Turns a tournament text into a QString in the chosen language, from one of two sources.
 * Word-table rows go through i18n::Word and have their line breaks made plain before conversion.
 * The texts the word table lacks sit here as one fixed array per text, with one UTF-8 cell per
 * language, picked by CellsOf and indexed by the language's index. The arrays are constexpr
 * pointers to literals, so each call builds a fresh QString and nothing here is shared or changed
 * at run time.
 */
#include "app/tour/tour_words.h"

#include "i18n/line_breaks.h"
#include "i18n/word_table.h"

#include <array>

namespace viz::tour {
namespace {

using Cells = std::array<const char*, i18n::kLanguageCount>;

// Position i in every array here is the language whose Index() is i, so all arrays must list their
// languages in the same order.
constexpr Cells kWorldOnlineTournament = {
    "WORLD ONLINE TOURNAMENT",  "МИРОВОЙ ОНЛАЙН-ТУРНИР",   "WELTWEITES ONLINE-TURNIER",
    "TOURNOI MONDIAL EN LIGNE", "TORNEO MUNDIAL EN LÍNEA", "世界在线锦标赛",
    "TORNEO MONDIALE ONLINE",   "SVĚTOVÝ ONLINE TURNAJ",   "ワールドオンライントーナメント",
    "월드 온라인 토너먼트"};
constexpr Cells kTournamentTopTen = {
    "Tournament Top Ten",    "Десятка лучших турнира", "Turnier-Top-Ten",   "Top 10 du tournoi",
    "Top 10 del torneo",     "锦标赛前十名",           "Top 10 del torneo", "Top 10 turnaje",
    "トーナメント トップ10", "토너먼트 톱 10"};
constexpr Cells kWindowsOnlineTournament = {
    "WINDOWS. ONLINE TOURNAMENT", "WINDOWS. ОНЛАЙН-ТУРНИР",   "WINDOWS. ONLINE-TURNIER",
    "WINDOWS. TOURNOI EN LIGNE",  "WINDOWS. TORNEO EN LÍNEA", "WINDOWS. 在线锦标赛",
    "WINDOWS. TORNEO ONLINE",     "WINDOWS. ONLINE TURNAJ",   "WINDOWS. オンライントーナメント",
    "WINDOWS. 온라인 토너먼트"};
constexpr Cells kTop10 = {"Top 10", "Топ 10", "Top 10", "Top 10",   "Top 10",
                          "前十名", "Top 10", "Top 10", "トップ10", "톱 10"};
constexpr Cells kServerOn = {"Server On",       "Сервер включён", "Server an",     "Serveur actif",
                             "Servidor activo", "服务器已开启",   "Server attivo", "Server zapnut",
                             "サーバー稼働中",  "서버 켜짐"};
constexpr Cells kServerOff = {
    "Server Off",   "Сервер выключен", "Server aus",    "Serveur arrêté", "Servidor apagado",
    "服务器已关闭", "Server spento",   "Server vypnut", "サーバー停止中", "서버 꺼짐"};
constexpr Cells kServer = {"Server", "Сервер", "Server", "Serveur",  "Servidor",
                           "服务器", "Server", "Server", "サーバー", "서버"};
constexpr Cells kOn = {"On",   "Включён", "An",     "Actif",  "Activo",
                       "开启", "Attivo",  "Zapnut", "稼働中", "켜짐"};
constexpr Cells kOff = {"Off",  "Выключен", "Aus",    "Arrêté", "Apagado",
                        "关闭", "Spento",   "Vypnut", "停止中", "꺼짐"};
constexpr Cells kRules = {"Rules", "Правила", "Regeln",   "Règles", "Reglas",
                          "规则",  "Regole",  "Pravidla", "ルール", "규칙"};
constexpr Cells kDuration = {"Duration", "Продолжительность",
                             "Dauer",    "Durée",
                             "Duración", "时长",
                             "Durata",   "Délka",
                             "長さ",     "길이"};
constexpr Cells kQuickGame = {"Quick game",     "Быстрая игра", "Schnelles Spiel", "Partie rapide",
                              "Juego rápido",   "快速游戏",     "Partita veloce",  "Rychlá hra",
                              "クイックゲーム", "빠른 게임"};
constexpr Cells kNoJokers = {"No Jokers",      "Без джокеров", "Ohne Joker",  "Sans jokers",
                             "Sin comodines",  "无王牌",       "Senza jolly", "Bez žolíků",
                             "ジョーカーなし", "조커 없음"};
constexpr Cells kYes = {"Yes", "Да", "Ja", "Oui", "Sí", "是", "Sì", "Ano", "はい", "예"};
constexpr Cells kNoConnect = {
    "No Connect", "Нет связи",           "Keine Verbindung", "Pas de connexion", "Sin conexión",
    "无连接",     "Nessuna connessione", "Bez spojení",      "接続なし",         "연결 없음"};

// Maps each enumerator to its array. The switch covers all fifteen TTourText values, so the return
// after it is reached only by a value cast from outside the enumerators.
const Cells& CellsOf(TTourText text) {
    switch (text) {
    case TTourText::WorldOnlineTournament:
        return kWorldOnlineTournament;
    case TTourText::TournamentTopTen:
        return kTournamentTopTen;
    case TTourText::WindowsOnlineTournament:
        return kWindowsOnlineTournament;
    case TTourText::Top10:
        return kTop10;
    case TTourText::ServerOn:
        return kServerOn;
    case TTourText::ServerOff:
        return kServerOff;
    case TTourText::Server:
        return kServer;
    case TTourText::On:
        return kOn;
    case TTourText::Off:
        return kOff;
    case TTourText::Rules:
        return kRules;
    case TTourText::Duration:
        return kDuration;
    case TTourText::QuickGame:
        return kQuickGame;
    case TTourText::NoJokers:
        return kNoJokers;
    case TTourText::Yes:
        return kYes;
    case TTourText::NoConnect:
        return kNoConnect;
    }
    // Such an out-of-range value falls back to the no-connect texts rather than failing.
    return kNoConnect;
}

} // namespace

// Reads the row's cell from the shared word table for the language, passes it through
// WithPlainLineBreaks, and converts the resulting std::string. For example, TourWord(kRowTable,
// language) yields the table label as the tournament windows show it.
QString TourWord(int row, i18n::Language language) {
    return QString::fromStdString(i18n::WithPlainLineBreaks(i18n::Word(row, language)));
}

QString TourText(TTourText text, i18n::Language language) {
    // Index() is cast to size_t and used with unchecked operator[], so it must lie in
    // 0..kLanguageCount-1. Unlike TourWord, the cell is taken as it stands, with no line-break
    // handling.
    return QString::fromUtf8(CellsOf(text)[static_cast<std::size_t>(language.Index())]);
}

} // namespace viz::tour

/*
 * Builds the bodies of the World Top Ten board reads and of the result post. It also turns the
 * passport settings into the player and the result those requests carry, converting the UTF-8
 * texts to Windows-1251.
 */
#include "online/world/world_requests.h"

#include "i18n/cp1251.h"
#include "online/profile/passport.h"
#include "online/world/world_boards.h"

namespace viz::online::world {

std::string BoardTopTenField(int board) {
    return "gid=" + std::to_string(board);
}

std::string BoardSizeField(int board) {
    return "rgid=" + std::to_string(board);
}

std::string BoardAroundBody(int board, const TWorldPlayer& player) {
    // This is a raw body rather than a field list, with the pairs in the order gid, nick, city.
    return RawPostBody(
        {{"gid", std::to_string(board)}, {"nick", player.Nick}, {"city", player.City}});
}

TPostFields ResultPostFields(const TWorldResult& result) {
    return {{"gid", std::to_string(result.Board)},
            {"nick", result.Nick},
            {"city", result.City},
            {"country", result.Country},
            {"score", std::to_string(result.Score)},
            {"R7", result.Sex},
            {"R8", kWorldProgramVersion},
            {"R9", "#"},
            {"R10", "#*"}};
}

TWorldPlayer PassportPlayer(const storage::TSettings& settings) {
    return {i18n::Utf8ToCp1251(settings.TopNick), i18n::Utf8ToCp1251(settings.TopCity)};
}

TWorldResult PassportResult(const storage::TSettings& settings, int score) {
    const TWorldPlayer player = PassportPlayer(settings);
    TWorldResult result;
    // A passport result always goes to the Windows board, whichever category the window shows.
    result.Board = kWindowsBoard;
    result.Nick = player.Nick;
    result.City = player.City;
    result.Country = i18n::Utf8ToCp1251(settings.TopCountry);
    result.Sex = std::string(profile::ServiceSexLetter(settings.TopSex));
    result.Score = score;
    return result;
}

} // namespace viz::online::world

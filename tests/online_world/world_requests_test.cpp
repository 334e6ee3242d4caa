// The request bodies of the World Top Ten boards and the passport's result.

#include "online/world/world_requests.h"

#include <gtest/gtest.h>

namespace viz::online::world {
namespace {

// The fields come in a fixed order: gid (the board), nick, city, country and score. R7 carries the
// sex letter, R8 the fixed "5.7f", and R9 and R10 carry "#" and "#*". RawPostBody joins them with
// = and &, leaving "#" literal.
TEST(WorldRequests, ResultPostCarriesVersionAndEndsWithHashStar) {
    const TWorldResult result{811, "Ivan", "Moscow", "1-001", "M", 137};
    const TPostFields fields = ResultPostFields(result);
    const TPostFields expected = {{"gid", "811"},       {"nick", "Ivan"}, {"city", "Moscow"},
                                  {"country", "1-001"}, {"score", "137"}, {"R7", "M"},
                                  {"R8", "5.7f"},       {"R9", "#"},      {"R10", "#*"}};
    EXPECT_EQ(fields, expected);
    EXPECT_EQ(RawPostBody(fields),
              "gid=811&nick=Ivan&city=Moscow&country=1-001&score=137&R7=M&R8=5.7f&R9=#&R10=#*");
}

// fields[4] is the score, the fifth field in that order.
TEST(WorldRequests, NegativeScoresAreSentWithTheirSign) {
    const TPostFields fields = ResultPostFields({811, "A1", "B2", "2-004", "F", -42});
    EXPECT_EQ(fields[4], (std::pair<std::string, std::string>{"score", "-42"}));
}

// The top-ten read names the board as gid and the size read as rgid. The around read adds nick and
// city after gid.
TEST(WorldRequests, BoardReadBodies) {
    EXPECT_EQ(BoardTopTenField(1111), "gid=1111");
    EXPECT_EQ(BoardSizeField(911), "rgid=911");
    EXPECT_EQ(BoardAroundBody(811, {"Ivan", "Moscow"}), "gid=811&nick=Ivan&city=Moscow");
}

// The passport result goes to board 811. The settings' UTF-8 city becomes Windows-1251 bytes, the
// settings' "W" is sent as "F", and "M" passes through. PassportPlayer gives the same nick and
// converted city for reads around the player.
TEST(WorldRequests, ThePassportResultGoesToTheWindowsBoardInWindows1251) {
    storage::TSettings settings;
    settings.TopNick = "Bob_77";
    settings.TopCity = "Тула"; // UTF-8 in the settings
    settings.TopCountry = "3-002";
    settings.TopSex = "W";
    const TWorldResult result = PassportResult(settings, 250);
    EXPECT_EQ(result.Board, 811);
    EXPECT_EQ(result.Nick, "Bob_77");
    EXPECT_EQ(result.City, "\xD2\xF3\xEB\xE0");
    EXPECT_EQ(result.Country, "3-002");
    EXPECT_EQ(result.Sex, "F") << "the settings' woman letter is sent as the service's";
    EXPECT_EQ(result.Score, 250);
    EXPECT_EQ(PassportPlayer(settings), (TWorldPlayer{"Bob_77", "\xD2\xF3\xEB\xE0"}));

    settings.TopSex = "M";
    EXPECT_EQ(PassportResult(settings, 1).Sex, "M");
}

} // namespace
} // namespace viz::online::world

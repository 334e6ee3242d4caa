// The tournament link's units: each one written byte for byte and read back,
// and the units a reader must refuse.

#include "net/tour/tour_units.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace viz::net::tour {
namespace {

// Builds the '#' padding that fills a unit after its text, so an expected unit can be written as
// text plus a count, e.g. Hashes(3) gives "###".
std::string Hashes(std::size_t count) {
    return std::string(count, '#');
}

// Builds a Move message whose Count equals the number of cards given. The cards fill Cards from
// index 0 in the order passed, so the list must not be longer than the Cards array.
GameMessage Move(int seat, std::vector<int> cardNumbers) {
    GameMessage message;
    message.Type = GameMessage::Kind::Move;
    message.SenderSeat = seat;
    message.Count = static_cast<int>(cardNumbers.size());
    for (std::size_t i = 0; i < cardNumbers.size(); ++i) {
        message.Cards[i] = CardByNumber(cardNumbers[i]);
    }
    return message;
}

// Builds a message for kinds that carry no cards. Slot defaults to 0 and matters only for
// ReturnSlot.
GameMessage Plain(GameMessage::Kind kind, int seat, int slot = 0) {
    GameMessage message;
    message.Type = kind;
    message.SenderSeat = seat;
    message.Slot = slot;
    return message;
}

// Shuffles with a fixed seed, so every run gets the same deck and a failing case can be repeated.
TDeck ShuffledDeck(std::uint64_t seed) {
    TDeck deck{};
    SeededRandom random(seed);
    ShuffleDeck(deck, random);
    return deck;
}

// A unit is the text padded with '#' to 49 characters, then the seat digit as character 50. For
// example, "abc" with seat 3 gives "abc", then 46 '#', then "3". Text of 50 characters or more is
// cut to its first 49, so the seat always stays last.
TEST(TourFraming, PadsWithHashesAndEndsWithTheSeat) {
    struct TCase {
        std::string Text;
        int Seat;
        std::string Unit;
    };
    // Forty-nine characters fill the text part exactly with no padding, and fifty characters are
    // one too many.
    const std::string fortyNine(49, 'x');
    const std::string fifty(50, 'y');
    for (const TCase& c : std::vector<TCase>{
             {"", 1, Hashes(49) + "1"},
             {"abc", 3, "abc" + Hashes(46) + "3"},
             {fortyNine, 2, fortyNine + "2"},
             {fifty, 2, std::string(49, 'y') + "2"},              // 50: its last one is the seat
             {fifty + "overflow", 1, std::string(49, 'y') + "1"}, // never longer than a unit
         }) {
        // Streaming the text names the failing case in the test output.
        EXPECT_EQ(FrameUnit(c.Text, c.Seat), c.Unit) << c.Text;
    }
}

// Each built unit must match its expected string exactly and be kUnitLength long. Every expected
// string here adds up to 50 characters; for example, "disA" has 4, then 45 '#', then the seat.
TEST(TourUnits, EveryUnitToTheServerIsWrittenExactly) {
    // "2" of hearts and "2" of diamonds: cards 1 and 2.
    const std::string twoTwos = CardByNumber(1).Code() + CardByNumber(2).Code();
    struct TCase {
        std::string Built;
        std::string Expected;
    };
    // Several layouts can be read from these cases. ReturnSlot writes "obm02" and then the slot as
    // two digits, for example slot 7 as "07". A move writes "putsstol", then the card count as two
    // digits, then each card's code. A result unit writes three right-aligned fields five wide. A
    // number wider than five takes its full width, and after the first field it gets one leading
    // blank: {1, 123456, 2} becomes "    1", then " 123456", then "    2".
    for (const TCase& c : std::vector<TCase>{
             {ConnectUnit(2), "connect2" + Hashes(41) + "2"},
             {LeaveUnit(1), "disA" + Hashes(45) + "1"},
             {ChatUnit("Hi all", 3), "sHi all" + Hashes(42) + "3"},
             {ChatUnit(std::string(60, 'z'), 1), "s" + std::string(48, 'z') + "1"},
             {GameUnit(Plain(GameMessage::Kind::Begin, 1)), "hbegin" + Hashes(43) + "1"},
             {GameUnit(Plain(GameMessage::Kind::ExchangeConfirm, 1)), "hobm01" + Hashes(43) + "1"},
             {GameUnit(Plain(GameMessage::Kind::ReturnSlot, 2, 7)), "hobm0207" + Hashes(41) + "2"},
             {GameUnit(Plain(GameMessage::Kind::ReturnSlot, 3, 18)), "hobm0218" + Hashes(41) + "3"},
             {GameUnit(Move(3, {})), "hputsstol00" + Hashes(38) + "3"},
             {GameUnit(Move(2, {1, 2})), "hputsstol02" + twoTwos + Hashes(34) + "2"},
             {NextDealUnit(1), "bnext" + Hashes(44) + "1"},
             {ResultUnit({12, -30, 18}, 1), "o   12  -30   18" + Hashes(33) + "1"},
             {ResultUnit({0, -1234, 99999}, 1), "o    0-1234"
                                                "99999" +
                                                    Hashes(33) + "1"},
             {ResultUnit({123456, -1, 0}, 1), "o123456   -1    0" + Hashes(32) + "1"},
             // A long result after the first keeps a blank before it.
             {ResultUnit({1, 123456, 2}, 1), "o    1 123456    2" + Hashes(31) + "1"},
             {ResultUnit({123456, 12345, 1}, 2), "o123456 12345    1" + Hashes(31) + "2"},
             {TimeOutUnit(2), "TOut" + Hashes(45) + "2"},
         }) {
        // The string comparison alone would not show a length mismatch clearly, so the length is
        // checked on its own as well.
        EXPECT_EQ(c.Built, c.Expected);
        EXPECT_EQ(c.Built.size(), kUnitLength);
    }
}

// Each unit built for the server must parse back to the same kind and seat, and for chat also to
// the same text.
TEST(TourUnits, TheServerReadsWhatThePlayersSend) {
    const auto connect = ParseClientUnit(ConnectUnit(3));
    ASSERT_TRUE(connect);
    EXPECT_EQ(connect->Type, TClientUnit::Kind::Connect);
    EXPECT_EQ(connect->Seat, 3);

    // These results are dereferenced without ASSERT_TRUE, so a parse that fails here crashes the
    // test run instead of failing one check.
    EXPECT_EQ(ParseClientUnit(LeaveUnit(2))->Type, TClientUnit::Kind::Leave);
    EXPECT_EQ(ParseClientUnit(NextDealUnit(1))->Type, TClientUnit::Kind::NextDeal);
    EXPECT_EQ(ParseClientUnit(TimeOutUnit(2))->Seat, 2);
    EXPECT_EQ(ParseClientUnit(TimeOutUnit(2))->Type, TClientUnit::Kind::TimeOut);

    const auto chat = ParseClientUnit(ChatUnit("Good luck", 2));
    ASSERT_TRUE(chat);
    EXPECT_EQ(chat->Type, TClientUnit::Kind::Chat);
    EXPECT_EQ(chat->Text, "Good luck");
    EXPECT_EQ(chat->Seat, 2);

    // Whole messages are compared, cards included, so a game unit must carry every field through
    // the round trip.
    for (const GameMessage& message :
         {Plain(GameMessage::Kind::Begin, 1), Plain(GameMessage::Kind::ExchangeConfirm, 1),
          Plain(GameMessage::Kind::ReturnSlot, 3, 7), Move(2, {}), Move(3, {5, 6, 7, 53})}) {
        const auto game = ParseClientUnit(GameUnit(message));
        ASSERT_TRUE(game) << GameUnit(message);
        EXPECT_EQ(game->Type, TClientUnit::Kind::Game);
        EXPECT_EQ(game->Game, message);
        EXPECT_EQ(game->Seat, message.SenderSeat);
    }

    // Five-digit results fill their fields without a blank between them.
    EXPECT_EQ(ParseClientUnit("o1234512345   18" + Hashes(33) + "1")->Results,
              (std::array<int, 3>{12345, 12345, 18}));
    // The set mixes values that fill a field with values wider than five digits, both negative and
    // positive. Each written unit must still read back to the same three numbers.
    for (const std::array<int, 3>& results :
         {std::array<int, 3>{12, -30, 18}, std::array<int, 3>{0, -1234, 99999},
          std::array<int, 3>{123456, -1, 0}, std::array<int, 3>{-999999, 3, -4},
          std::array<int, 3>{1, 123456, 2}, std::array<int, 3>{123456, 12345, 1},
          std::array<int, 3>{6728, 7, -1131305024}}) {
        const auto result = ParseClientUnit(ResultUnit(results, 1));
        ASSERT_TRUE(result) << ResultUnit(results, 1);
        EXPECT_EQ(result->Type, TClientUnit::Kind::Result);
        EXPECT_EQ(result->Results, results);
    }
}

// A deal unit is longer than the 50-character units, and the parsed deck must equal the deck that
// was written.
TEST(TourUnits, ThePlayersReadWhatTheServerSends) {
    const TDeck deck = ShuffledDeck(20261213);
    const std::string dealUnit = DealUnit(deck);
    ASSERT_EQ(dealUnit.size(), kDealUnitLength);
    // Card deck[1] has its code at characters 1 and 2 of the deal unit.
    EXPECT_EQ(dealUnit.substr(1, 2), deck[1].Code());
    // The value of deck[1] stands at characters 109 and 110 as two digits, with a leading zero
    // below 10, so a value of 7 reads "07".
    EXPECT_EQ(dealUnit.substr(109, 2),
              (deck[1].Value < 10 ? "0" : "") + std::to_string(deck[1].Value));
    const auto deal = ParseServerUnit(dealUnit);
    ASSERT_TRUE(deal);
    EXPECT_EQ(deal->Type, TServerUnit::Kind::Deal);
    EXPECT_EQ(deal->Deck, deck);

    // A chat line of seat 3: its text ends at the first "#".
    const auto chat = ParseServerUnit("sHello" + Hashes(43) + "3");
    ASSERT_TRUE(chat);
    EXPECT_EQ(chat->Type, TServerUnit::Kind::Chat);
    EXPECT_EQ(chat->Text, "Hello");
    EXPECT_EQ(chat->Seat, 3);
    // ChatUnit keeps the '#' inside "a#b", but the reader stops at the first '#', so only "a"
    // comes back.
    EXPECT_EQ(ParseServerUnit(ChatUnit("a#b", 2))->Text, "a");

    const GameMessage move = Move(1, {10, 11});
    const auto game = ParseServerUnit(GameUnit(move));
    ASSERT_TRUE(game);
    EXPECT_EQ(game->Type, TServerUnit::Kind::Game);
    EXPECT_EQ(game->Game, move);
    EXPECT_EQ(game->Seat, 1);

    EXPECT_EQ(ParseServerUnit(GameOverUnit())->Type, TServerUnit::Kind::GameOver);
    // The game over unit is read by its first character alone.
    EXPECT_EQ(ParseServerUnit(ResultUnit({1, 2, 3}, 1))->Type, TServerUnit::Kind::GameOver);

    // LeftUnit is read back as a Left unit holding the seat it was built with.
    const auto left = ParseServerUnit(LeftUnit(2));
    ASSERT_TRUE(left);
    EXPECT_EQ(left->Type, TServerUnit::Kind::Left);
    EXPECT_EQ(left->Seat, 2);
    // The leaving seat is character 6 whatever stands at 50.
    EXPECT_EQ(ParseServerUnit("abort3" + Hashes(44))->Seat, 3);

    // TimedOutUnit is read back as a TimeOut unit holding the seat it was built with.
    const auto timedOut = ParseServerUnit(TimedOutUnit(3));
    ASSERT_TRUE(timedOut);
    EXPECT_EQ(timedOut->Type, TServerUnit::Kind::TimeOut);
    EXPECT_EQ(timedOut->Seat, 3);
}

TEST(TourUnits, UnitsThatDoNotFitAreRefused) {
    const std::string deal = DealUnit(ShuffledDeck(7));
    // Copying both the code and the value of deck[1] over those of deck[2] keeps each card
    // consistent on its own. The unit can then be refused only because one card appears twice.
    std::string twice = deal; // one card twice, another missing
    twice.replace(3, 2, twice.substr(1, 2));
    twice.replace(111, 2, twice.substr(109, 2));
    std::string badValue = deal;
    // Changing the first digit at 109 from '9' to '8', or from anything else to '9', always makes
    // it differ, so the value no longer agrees with the card coded at characters 1 and 2.
    badValue[109] = badValue[109] == '9' ? '8' : '9';
    std::string unknownCode = deal;
    // "zz" replaces a real card code with one that names no card.
    unknownCode.replace(1, 2, "zz");

    // The server-unit reader must refuse each of these. They include a deal one character short or
    // with extra characters, a seat outside 1 to 3 or missing, a ReturnSlot for slot 0, and a move
    // whose count promises more cards than it holds or holds an unknown code. They also include
    // units of 49 or 51 characters.
    for (const std::string& unit : std::vector<std::string>{
             "",
             deal.substr(0, 216),
             deal + "300", // a LAN deal is no tournament deal
             twice,
             badValue,
             unknownCode,
             "sHello" + Hashes(43) + "4", // no such seat
             "sHello" + Hashes(44),       // no seat at all
             "a" + Hashes(49),            // no leaving seat at 6
             "T" + Hashes(49),
             "hobm0200" + Hashes(41) + "1", // slot 0
             "hputsstol05" + Hashes(38) + "1",
             "hputsstol01zz" + Hashes(36) + "1",
             "hputs" + Hashes(44) + "1",
             "x" + Hashes(48) + "1", // an unknown first character
             "sHello" + Hashes(44) + "1x",
             ConnectUnit(2).substr(0, 49),
         }) {
        EXPECT_FALSE(ParseServerUnit(unit)) << unit;
    }
    // The client-unit reader must refuse each of these. They include a connect whose seat in the
    // text differs from the final seat, seat 0, results that are not exactly three numbers or hold
    // a non-digit, truncated keywords, a deal, and a unit one character too long.
    for (const std::string& unit : std::vector<std::string>{
             "",
             "connect2" + Hashes(41) + "3", // connects as another seat
             "connect" + Hashes(42) + "1",
             "disA" + Hashes(45) + "0",
             "o   12  -30" + Hashes(38) + "1", // two results
             "o   12  -30   18   5" + Hashes(29) + "1",
             "o   12  -3x   18" + Hashes(33) + "1",
             "o123451234567 18" + Hashes(33) + "1", // a long result runs into another
             "bnex" + Hashes(45) + "1",
             "TOu" + Hashes(46) + "1",
             "hbegi" + Hashes(44) + "1",
             "x" + Hashes(48) + "1",
             deal,
             TimeOutUnit(1) + "#",
         }) {
        EXPECT_FALSE(ParseClientUnit(unit)) << unit;
    }
}

} // namespace
} // namespace viz::net::tour

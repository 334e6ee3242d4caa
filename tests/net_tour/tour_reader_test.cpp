// Reassembling the tournament link's units from TCP reads: joined units, a
// deal split over reads, byte-by-byte feeding, and garbage.

#include "net/tour/tour_reader.h"
#include "net/tour/tour_units.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace viz::net::tour {
namespace {

using TUnits = std::vector<std::string>;

// Shuffles a zero-initialised deck with a generator seeded by `seed`. The tests build the same
// seed twice and compare the two decks, so they rely on equal seeds giving equal decks.
TDeck ShuffledDeck(std::uint64_t seed) {
    TDeck deck{};
    SeededRandom random(seed);
    ShuffleDeck(deck, random);
    return deck;
}

// A move message that carries only its sender seat; every other field keeps its default.
GameMessage Pass(int seat) {
    GameMessage message;
    message.Type = GameMessage::Kind::Move;
    message.SenderSeat = seat;
    return message;
}

// What the server sends in a typical stretch: a chat line, a deal, a relayed
// pass, a time-out and the end.
TUnits ServerStretch() {
    // Seven units in the order a reader must hand them back. The two deals among them test that
    // deal-length units sitting between ordinary ones are cut correctly.
    return {ChatUnit("hi", 2), DealUnit(ShuffledDeck(1)), GameUnit(Pass(3)),
            TimedOutUnit(2),   DealUnit(ShuffledDeck(2)), GameOverUnit(),
            LeftUnit(1)};
}

std::string Joined(const TUnits& units) {
    std::string bytes;
    for (const std::string& unit : units) {
        bytes += unit;
    }
    return bytes;
}

TEST(TourReader, AChatUnitAndADealInOneRead) {
    TTourReader reader(true);
    const std::string deal = DealUnit(ShuffledDeck(3));
    const TUnits units = reader.Feed(ChatUnit("hi", 2) + deal);
    ASSERT_EQ(units.size(), 2u);
    EXPECT_EQ(ParseServerUnit(units[0])->Text, "hi");
    EXPECT_EQ(units[1], deal);
    EXPECT_EQ(ParseServerUnit(units[1])->Deck, ShuffledDeck(3));
    EXPECT_EQ(reader.Pending(), 0u);
}

// One byte and then 120 more leave 121 bytes waiting. The third read finishes the deal and leaves
// the first 10 bytes of the game-over unit pending, and the last read completes that unit.
TEST(TourReader, ADealSplitOverThreeReads) {
    TTourReader reader(true);
    const std::string deal = DealUnit(ShuffledDeck(4));
    EXPECT_TRUE(reader.Feed(deal.substr(0, 1)).empty());
    EXPECT_EQ(reader.Pending(), 1u);
    EXPECT_TRUE(reader.Feed(deal.substr(1, 120)).empty());
    EXPECT_EQ(reader.Pending(), 121u);
    // The rest of the deal and the start of the next unit.
    const TUnits units = reader.Feed(deal.substr(121) + GameOverUnit().substr(0, 10));
    ASSERT_EQ(units.size(), 1u);
    EXPECT_EQ(units[0], deal);
    EXPECT_EQ(reader.Pending(), 10u);
    EXPECT_EQ(reader.Feed(GameOverUnit().substr(10)), TUnits{GameOverUnit()});
}

TEST(TourReader, AnyCuttingOfTheBytesGivesTheSameUnits) {
    const TUnits stretch = ServerStretch();
    const std::string bytes = Joined(stretch);
    // The same bytes are cut into chunks of one byte, several fixed sizes and the whole stream at
    // once. Every cutting must give back the stretch unit for unit.
    for (const std::size_t chunk :
         {std::size_t{1}, std::size_t{7}, std::size_t{49}, std::size_t{50}, std::size_t{51},
          std::size_t{216}, std::size_t{217}, bytes.size()}) {
        TTourReader reader(true);
        TUnits units;
        for (std::size_t at = 0; at < bytes.size(); at += chunk) {
            for (std::string& unit : reader.Feed(std::string_view(bytes).substr(at, chunk))) {
                units.push_back(std::move(unit));
            }
            // This is checked after every read: a finished deal never stays in the buffer, so
            // whatever waits is shorter than one deal unit.
            EXPECT_LT(reader.Pending(), kDealUnitLength);
        }
        EXPECT_EQ(units, stretch) << chunk;
        EXPECT_EQ(reader.Pending(), 0u);
    }
}

TEST(TourReader, FromAPlayerBeginsNoDeal) {
    // A reader built with false reads what players send. The next-deal request must come back as
    // its own unit rather than be taken as the start of a deal, and all five units return
    // unchanged.
    TTourReader reader(false);
    const TUnits sent = {ConnectUnit(2), NextDealUnit(2), ResultUnit({4, -2, -2}, 1), LeaveUnit(3),
                         TimeOutUnit(1)};
    EXPECT_EQ(reader.Feed(Joined(sent)), sent);
    EXPECT_EQ(ParseClientUnit(sent[1])->Type, TClientUnit::Kind::NextDeal);
}

TEST(TourReader, UnitsOfNoKnownKindAreDroppedWhole) {
    TTourReader reader(true);
    // Fifty bytes that begin with a letter no unit kind uses. The chat after it arrives intact, so
    // the unknown unit is dropped as a whole and the units after it stay aligned.
    const std::string unknown = "x" + std::string(48, 'h') + "1";
    const std::string chat = ChatUnit("after", 1);
    EXPECT_EQ(reader.Feed(unknown + chat + unknown), TUnits{chat});
    EXPECT_EQ(reader.Pending(), 0u);

    TTourReader players(false);
    EXPECT_EQ(players.Feed("a" + std::string(49, '#') + chat), TUnits{chat});

    // Clear discards the partial chat left pending, and the next chat is then read from its first
    // byte.
    reader.Feed("sHal");
    reader.Clear();
    EXPECT_EQ(reader.Pending(), 0u);
    EXPECT_EQ(reader.Feed(chat), TUnits{chat});
}

TEST(TourReader, GarbageNeverGrowsTheBufferOrBreaksTheParsers) {
    for (const bool fromServer : {true, false}) {
        TTourReader reader(fromServer);
        SeededRandom random(fromServer ? 11 : 12);
        // Random bytes, with many "b", "s", "h" and "o" to start units.
        std::size_t unitsSeen = 0;
        for (int read = 0; read < 2000; ++read) {
            // Each read is a random run of bytes. A byte whose pick is under 4 comes from the
            // listed start characters; any other byte takes any value.
            std::string bytes(random.Below(400), '\0');
            for (char& c : bytes) {
                const std::uint32_t pick = random.Below(10);
                c = pick < 4 ? "bshoaTcd#3"[random.Below(10)]
                             : static_cast<char>(random.Below(256));
            }
            for (const std::string& unit : reader.Feed(bytes)) {
                ++unitsSeen;
                // Each unit the reader emits must have one of the two unit lengths, and both
                // parsers must accept it without failing; their results are discarded.
                EXPECT_TRUE(unit.size() == kUnitLength || unit.size() == kDealUnitLength);
                (void)ParseServerUnit(unit);
                (void)ParseClientUnit(unit);
            }
            ASSERT_LT(reader.Pending(), kDealUnitLength);
        }
        // Confirms that the garbage did produce units, so the checks inside the loop actually ran.
        EXPECT_GT(unitsSeen, 0u);
    }
}

} // namespace
} // namespace viz::net::tour

#include "engine/deck.h"
#include "net/lan_messages.h"
#include "net/lan_stream.h"

#include <gtest/gtest.h>
#include <random>

namespace viz::net {
namespace {

const std::string kPass2 = "hputsstol00" + std::string(25, '#') + "2";
const std::string kSlot2 = "hobm0207 # ######### ######### #####2";

std::vector<std::string> Feed(LanStream& stream, std::initializer_list<std::string_view> reads) {
    std::vector<std::string> all;
    for (std::string_view read : reads) {
        for (std::string& text : stream.TakeTexts(read)) {
            all.push_back(std::move(text));
        }
    }
    return all;
}

TEST(LanStream, JoinedGameMessagesAreCutAtTheirLength) {
    LanStream stream(false);
    const auto texts = Feed(stream, {kSlot2 + kPass2});
    EXPECT_EQ(texts, (std::vector<std::string>{kSlot2, kPass2}));
    EXPECT_EQ(stream.Pending(), 0u);
}

TEST(LanStream, SplitGameMessageIsReassembled) {
    LanStream stream(false);
    EXPECT_EQ(Feed(stream, {kPass2.substr(0, 4), kPass2.substr(4, 20)}).size(), 0u);
    EXPECT_EQ(stream.Pending(), 24u);
    EXPECT_EQ(Feed(stream, {kPass2.substr(24) + kSlot2.substr(0, 3)}),
              std::vector<std::string>{kPass2});
    EXPECT_EQ(Feed(stream, {kSlot2.substr(3)}), std::vector<std::string>{kSlot2});
}

TEST(LanStream, DealFromTheServerIsReassembled) {
    SeededRandom random(5);
    TDeck deck{};
    ShuffleDeck(deck, random);
    const std::string deal = BuildDeal(deck, {});
    const std::string begin = "hbegin ### ######### ######### #####1";
    LanStream stream(true);
    EXPECT_TRUE(Feed(stream, {deal.substr(0, 100)}).empty());
    EXPECT_EQ(Feed(stream, {deal.substr(100) + begin}), (std::vector<std::string>{deal, begin}));
}

TEST(LanStream, SetupTextsAreReassembledByTheirLength) {
    const std::string grant = "connect2+2Host  Ann   PC    ";
    const std::string roster = "connect3+Host  Ann   Bob   ";
    LanStream stream(true);
    // "connect" could still be either; the eighth character decides.
    EXPECT_TRUE(Feed(stream, {grant.substr(0, 7)}).empty());
    EXPECT_EQ(Feed(stream, {grant.substr(7) + roster.substr(0, 7)}),
              std::vector<std::string>{grant});
    EXPECT_EQ(Feed(stream, {roster.substr(7) + "abo", "rt"}),
              (std::vector<std::string>{roster, "abort"}));
    LanStream fromClient(false);
    EXPECT_EQ(Feed(fromClient, {"wxl9125con", "nect1Ann   " + kPass2}),
              (std::vector<std::string>{"wxl9125connect1Ann   ", kPass2}));
}

TEST(LanStream, OtherTextsTakeTheRestOfTheirRead) {
    LanStream stream(false);
    EXPECT_EQ(Feed(stream, {kPass2 + "s2hello there"}),
              (std::vector<std::string>{kPass2, "s2hello there"}));
    // A game message joined to a chat line is not swallowed by it.
    EXPECT_EQ(Feed(stream, {"s2hello" + kPass2 + kSlot2}),
              (std::vector<std::string>{"s2hello", kPass2, kSlot2}));
    // Only complete ones: a chat line has no end of its own.
    EXPECT_EQ(Feed(stream, {"s2hbegin" + kPass2.substr(0, 10), kPass2.substr(10)}),
              (std::vector<std::string>{"s2hbegin" + kPass2.substr(0, 10), kPass2.substr(10)}));
    // A "b" from a client is no deal; "hello" is no game message.
    EXPECT_EQ(Feed(stream, {"bad"}), std::vector<std::string>{"bad"});
    EXPECT_EQ(Feed(stream, {"hello"}), std::vector<std::string>{"hello"});
    EXPECT_EQ(stream.Pending(), 0u);
}

TEST(LanStream, AnyBytesKeepTheBufferSmall) {
    std::mt19937 random(11);
    const std::string alphabet = "hbsputol0123#abcdefgijk";
    LanStream stream(true);
    for (int round = 0; round < 3000; ++round) {
        std::string read(random() % 300, '\0');
        for (char& c : read) {
            c = random() % 3 == 0 ? static_cast<char>(random())
                                  : alphabet[random() % alphabet.size()];
        }
        for (const std::string& text : stream.TakeTexts(read)) {
            ASSERT_LE(text.size(), 300u + kDealMessageLength);
        }
        ASSERT_LT(stream.Pending(), kDealMessageLength);
    }
}

} // namespace
} // namespace viz::net

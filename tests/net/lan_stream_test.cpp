#include "engine/deck.h"
#include "net/lan_messages.h"
#include "net/lan_stream.h"

#include <algorithm>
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
    // A game message's name after a chat line waits for the rest of it;
    // a name cut short is typed text.
    EXPECT_EQ(Feed(stream, {"s2hbegin" + kPass2.substr(0, 10), kPass2.substr(10)}),
              (std::vector<std::string>{"s2hbegin", kPass2}));
    // A "b" from a client is no deal; "hello" is no game message.
    EXPECT_EQ(Feed(stream, {"bad"}), std::vector<std::string>{"bad"});
    EXPECT_EQ(Feed(stream, {"hello"}), std::vector<std::string>{"hello"});
    EXPECT_EQ(stream.Pending(), 0u);
}

// The texts of `reads` and the peer's bytes in them (without the bytes that
// came out before).
struct Received {
    std::vector<std::string> Texts;
    std::string Bytes;
};
Received FeedCounting(LanStream& stream, const std::vector<std::string>& reads) {
    Received received;
    for (const std::string& read : reads) {
        const auto texts = stream.TakeTexts(read);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            received.Texts.push_back(texts[i]);
            received.Bytes += i == 0 ? texts[i].substr(stream.RepeatedBytes()) : texts[i];
        }
    }
    return received;
}

// A chat line between game messages, cut into two reads at every place:
// nothing after the cut is lost, the messages come out whole, the chat's
// bytes all come out as chat of its seat, and no byte comes out twice.
TEST(LanStream, ChatLineSplitAnywhereLosesNothingAfterIt) {
    for (const std::string& text : {std::string("hello there, how are you"), std::string("x")}) {
        const std::string chat = BuildChat(2, text);
        const std::string sent = kSlot2 + chat + kPass2 + kSlot2 + "abort";
        for (std::size_t cut = 1; cut < sent.size(); ++cut) {
            SCOPED_TRACE(text + " cut at " + std::to_string(cut));
            LanStream stream(false);
            const auto received = FeedCounting(stream, {sent.substr(0, cut), sent.substr(cut)});
            std::vector<std::string> messages;
            for (const std::string& t : received.Texts) {
                if (t.front() == 's') {
                    EXPECT_EQ(t.substr(0, 2), "s2");
                } else {
                    messages.push_back(t);
                }
            }
            EXPECT_EQ(messages, (std::vector<std::string>{kSlot2, kPass2, kSlot2, "abort"}));
            EXPECT_EQ(received.Bytes, sent);
            EXPECT_EQ(stream.Pending(), 0u);
        }
    }
}

// A flood of chat lines read in pieces that do not fall on their ends (as a
// transport reading 4096 bytes at a time sees them): every line comes out,
// read after read, instead of the stream losing step after the first cut.
TEST(LanStream, ChatLinesJoinedAndCutByReadsComeOutLineByLine) {
    const std::string line = BuildChat(2, std::string(200, 'x'));
    std::string sent;
    for (int i = 0; i < 100; ++i) {
        sent += line;
    }
    for (const std::size_t readSize : {4096u, 1000u, 257u, 203u, 37u}) {
        SCOPED_TRACE(readSize);
        LanStream stream(false);
        std::string received;
        int whole = 0;
        int reads = 0;
        for (std::size_t at = 0; at < sent.size(); at += readSize, ++reads) {
            const auto texts = stream.TakeTexts(sent.substr(at, readSize));
            for (std::size_t i = 0; i < texts.size(); ++i) {
                ASSERT_EQ(texts[i].substr(0, 2), "s2");
                ASSERT_LE(texts[i].size(), 2 + kMaxChatBytes);
                // The rest of a line cut by the read before has its head again.
                received += texts[i].substr(i == 0 ? stream.RepeatedBytes() : 0);
                whole += texts[i] == line ? 1 : 0;
            }
        }
        EXPECT_EQ(received, sent);
        // A read cuts one line in two and may join one more to it at its end.
        EXPECT_GE(whole, 100 - 2 * reads);
    }
}

// Whatever is not a message ends where a message begins.
TEST(LanStream, StrayBytesDoNotSwallowTheMessagesAfterThem) {
    LanStream stream(false);
    EXPECT_EQ(Feed(stream, {"xyz" + kPass2 + "qq" + BuildChat(2, "hi")}),
              (std::vector<std::string>{"xyz", kPass2, "qq", "s2hi"}));
}

// Conversations from the server (chat lines, game messages, deals, "abort")
// cut into reads of random sizes: every message comes out whole and in
// order, every other byte as chat of its seat, and each byte once (the
// repeated start of a first text never runs past it).
TEST(LanStream, RandomConversationsCutAnywhereComeOutWhole) {
    std::mt19937 random(23);
    SeededRandom dealing(3);
    TDeck deck{};
    ShuffleDeck(deck, dealing);
    const std::string deal = BuildDeal(deck, {});
    const std::string letters = "xyz .,!?0123456789\xC0\xE0";
    for (int round = 0; round < 300; ++round) {
        std::string sent;
        std::vector<std::string> messages;
        while (sent.size() < 2000) {
            const int kind = static_cast<int>(random() % 6);
            if (kind < 2) {
                std::string typed(1 + random() % 80, 'x');
                for (char& c : typed) {
                    c = letters[random() % letters.size()];
                }
                // A line may end in what could begin a message.
                typed += std::vector<std::string>{"", "s", "h", "hobm", "b", "abo"}[random() % 6];
                sent += BuildChat(1 + static_cast<int>(random() % 3), typed);
                continue;
            }
            const std::string text = kind == 2   ? kPass2
                                     : kind == 3 ? kSlot2
                                     : kind == 4 ? deal
                                                 : std::string("abort");
            sent += text;
            messages.push_back(text);
        }
        LanStream stream(true);
        std::string bytes;
        std::vector<std::string> others;
        for (std::size_t at = 0; at < sent.size();) {
            const std::size_t size = 1 + random() % (round % 2 == 0 ? 8 : 300);
            const auto texts = stream.TakeTexts(std::string_view(sent).substr(at, size));
            at += size;
            for (std::size_t i = 0; i < texts.size(); ++i) {
                const std::size_t repeated = i == 0 ? stream.RepeatedBytes() : 0;
                ASSERT_LT(repeated, texts[i].size());
                bytes += texts[i].substr(repeated);
                if (texts[i].front() != 's') {
                    others.push_back(texts[i]);
                }
            }
        }
        ASSERT_EQ(bytes, sent) << "round " << round;
        const auto differ =
            std::mismatch(others.begin(), others.end(), messages.begin(), messages.end());
        ASSERT_TRUE(differ.first == others.end() && differ.second == messages.end())
            << "round " << round << ", message " << differ.second - messages.begin() << ": "
            << (differ.first != others.end() ? *differ.first : "-") << " instead of "
            << (differ.second != messages.end() ? *differ.second : "-");
    }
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

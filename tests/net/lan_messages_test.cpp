/*
 * Checks the builders and parsers of the LAN protocol's fixed-width text messages: game messages,
 * handshake, seat grant, roster update, chat and deal. Most tests build a message, compare it with
 * an exact text, parse that text back and expect the same value. Lists of altered texts must each
 * parse to an empty optional. Code and Move make cards and game messages from UTF-8 card names,
 * and the last test checks how seats map to table positions.
 */
#include "net/lan_game.h"
#include "net/lan_messages.h"

#include <gtest/gtest.h>

namespace viz::net {
namespace {

// An unknown name gives kEmptyCard instead of failing, so a typo shows up only as a wrong
// comparison.
TCard Code(std::string_view utf8) {
    return CardFromUtf8(utf8).value_or(kEmptyCard);
}

// Cards are stored in the given order and Count counts them. An empty list gives a move with no
// cards, written with count 00.
GameMessage Move(int seat, std::initializer_list<std::string_view> cards) {
    GameMessage message;
    message.Type = GameMessage::Kind::Move;
    message.SenderSeat = seat;
    for (std::string_view card : cards) {
        message.Cards[message.Count++] = Code(card);
    }
    return message;
}

TEST(LanMessages, GameMessagesHaveTheirFixedLayouts) {
    GameMessage begin;
    begin.Type = GameMessage::Kind::Begin;
    GameMessage confirm;
    confirm.Type = GameMessage::Kind::ExchangeConfirm;
    GameMessage slot;
    slot.Type = GameMessage::Kind::ReturnSlot;
    slot.Slot = 7;
    slot.SenderSeat = 3;
    GameMessage play = Move(2, {"6ч", "j2"});
    // The layout is a 9-character head, a two-digit card count, a 25-character card field of
    // 2-character codes padded with '#', and the sender's seat digit last: 37 characters in all.
    const std::string playText =
        "hputsstol02" + std::string("6\xF7j2") + std::string(21, '#') + "2";

    // The return slot writes its slot as two digits, 07, after the head. Every text ends with a
    // seat digit.
    const std::pair<GameMessage, std::string> cases[] = {
        {begin, "hbegin ### ######### ######### #####1"},
        {confirm, "hobm01 ### ######### ######### #####1"},
        {slot, "hobm0207 # ######### ######### #####3"},
        {Move(2, {}), "hputsstol00" + std::string(25, '#') + "2"},
        {play, playText},
    };
    // Each case is checked three ways: exact text, fixed length, and an equal message after
    // parsing.
    for (const auto& [message, text] : cases) {
        EXPECT_EQ(BuildGameMessage(message), text);
        EXPECT_EQ(text.size(), kGameMessageLength);
        const auto parsed = ParseGameMessage(text);
        ASSERT_TRUE(parsed.has_value()) << text;
        EXPECT_EQ(*parsed, message) << text;
    }
}

TEST(LanMessages, PlayedCardsKeepTheSelectionOrder) {
    const GameMessage four = Move(1, {"Тп", "Тч", "j3", "Тб"});
    // The parsed cards keep their input order rather than being sorted.
    const auto parsed = ParseGameMessage(BuildGameMessage(four));
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->Count, 4);
    EXPECT_EQ(parsed->Cards[0], Code("Тп"));
    EXPECT_EQ(parsed->Cards[2], Code("j3"));
    EXPECT_EQ(parsed->Cards[3], Code("Тб"));
}

TEST(LanMessages, MalformedGameMessagesAreRefused) {
    const std::string pass = "hputsstol00" + std::string(25, '#');
    const std::string one = "hputsstol01" + std::string("6\xF7") + std::string(23, '#');
    // The empty text and a begin with a changed first letter carry no note, but each must be
    // refused too.
    const std::string cases[] = {
        "",
        pass,                                            // no seat digit
        pass + "22",                                     // too long
        pass + "0",                                      // seat 0
        pass + "4",                                      // seat 4
        "hputsstol05" + std::string(25, '#') + "1",      // five cards
        "hputsstol0x" + std::string(25, '#') + "1",      // count not a number
        "hputsstol01" + std::string(25, '#') + "1",      // one card announced, none given
        one.substr(0, 11) + "zz" + one.substr(13) + "1", // unknown card code
        "hputsstol00" + std::string("6\xF7") + std::string(23, '#') + "1", // card after a pass
        "hobm0200 # ######### ######### #####1",                           // slot 0
        "hobm0221 # ######### ######### #####1",                           // slot 21
        "hobm02a1 # ######### ######### #####1",                           // slot not a number
        "hbogus ### ######### ######### #####1",                           // unknown name
        "xbegin ### ######### ######### #####1",
    };
    for (const std::string& text : cases) {
        EXPECT_FALSE(ParseGameMessage(text).has_value()) << text;
    }
}

TEST(LanMessages, EngineActionsBecomeMessagesOfTheOwnSeat) {
    TNetAction move{TNetAction::Kind::Move};
    move.Count = 1;
    move.Cards[0] = Code("Кк");
    // The seat passed in becomes the last digit.
    const auto message = GameMessageFromAction(move, 3);
    ASSERT_TRUE(message.has_value());
    EXPECT_EQ(BuildGameMessage(*message),
              "hputsstol01" + std::string("\xCA\xEA") + std::string(23, '#') + "3");
    TNetAction slot{TNetAction::Kind::ReturnSlot};
    slot.Slot = 12;
    // Only the head and slot are compared: slot 12 is written as 12.
    EXPECT_EQ(BuildGameMessage(*GameMessageFromAction(slot, 2)).substr(0, 8), "hobm0212");
    // NextDeal has no wire form, so no message comes back.
    EXPECT_FALSE(GameMessageFromAction(TNetAction{TNetAction::Kind::NextDeal}, 1).has_value());
}

TEST(LanMessages, HandshakeCarriesGameCodeAndSixCharacterName) {
    EXPECT_EQ(BuildHandshake(WireName("Mr.X")), "wxl9125connect1Mr.X  ");
    EXPECT_EQ(BuildHandshake(WireName("Mr.X")).size(), kHandshakeLength);
    EXPECT_EQ(ParseHandshake("wxl9125connect1Mr.X  "), "Mr.X  ");
    // Another program's names of any length are made six characters long.
    EXPECT_EQ(ParseHandshake("wxl9125connect1Al"), "Al    ");
    EXPECT_EQ(ParseHandshake("wxl9125connect1Alexander"), "Alexan");
    // The two control bytes come back as question marks, and the result is padded to six.
    EXPECT_EQ(ParseHandshake("wxl9125connect1\x01\x02"), "??    ");
    // Each bad text changes one part of the fixed prefix, including the game code digits, or is
    // cut short.
    for (const char* bad : {"wxl9025connect1Mr.X  ", "wxl9126connect1Mr.X  ",
                            "wxl9125connect2Mr.X  ", "wxm9125connect1Mr.X  ", "wxl9125conn"}) {
        EXPECT_FALSE(ParseHandshake(bad).has_value()) << bad;
    }
}

TEST(LanMessages, NamesTravelAsWindows1251) {
    // Names become six Windows-1251 bytes, padded with spaces or cut to six, and characters with
    // no Windows-1251 form become '?'. WireNameToUtf8 converts back and drops the padding.
    EXPECT_EQ(WireName("Анна"), "\xC0\xED\xED\xE0  ");
    EXPECT_EQ(WireName("Владимир"), "\xC2\xEB\xE0\xE4\xE8\xEC");
    EXPECT_EQ(WireName("日本"), "??    ");
    EXPECT_EQ(WireNameToUtf8("\xC0\xED\xED\xE0  "), "Анна");
    EXPECT_EQ(WireNameToUtf8("PC    "), "PC");
}

TEST(LanMessages, SeatGrantAndRosterUpdate) {
    const std::array<std::string, 3> names{"Host  ", "Ann   ", "PC    "};
    const std::string grant = BuildSeatGrant({2, names});
    // connect2+, the granted seat digit and the three six-character names in seat order: 28
    // characters.
    EXPECT_EQ(grant, "connect2+2Host  Ann   PC    ");
    EXPECT_EQ(grant.size(), kSeatGrantLength);
    const auto parsed = ParseSeatGrant(grant);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->Seat, 2);
    EXPECT_EQ(parsed->NamesBySeat, names);
    EXPECT_FALSE(ParseSeatGrant("connect2+4Host  Ann   PC    ").has_value());
    EXPECT_FALSE(ParseSeatGrant("connect2+2Host  Ann").has_value());

    const std::string roster = BuildRosterUpdate({"Host  ", "Ann   ", "Bob   "});
    // A roster update has no seat digit, so it is one character shorter: 27.
    EXPECT_EQ(roster, "connect3+Host  Ann   Bob   ");
    EXPECT_EQ(roster.size(), kRosterUpdateLength);
    EXPECT_EQ(ParseRosterUpdate(roster)->at(2), "Bob   ");
    EXPECT_FALSE(ParseRosterUpdate("connect3+Host").has_value());
}

TEST(LanMessages, Chat) {
    // s, the sender's seat digit and the raw text bytes, with no length field.
    EXPECT_EQ(BuildChat(1, "hi"), "s1hi");
    const auto chat = ParseChat("s3\xCF\xF0\xE8\xE2\xE5\xF2");
    ASSERT_TRUE(chat.has_value());
    EXPECT_EQ(chat->Seat, 3);
    EXPECT_EQ(chat->Text, "\xCF\xF0\xE8\xE2\xE5\xF2");
    // Refused: no text, seats 4 and 0, a wrong first letter, and the empty string.
    for (const char* bad : {"s2", "s4hi", "s0hi", "x2hi", ""}) {
        EXPECT_FALSE(ParseChat(bad).has_value()) << bad;
    }
}

// A fixed seed makes each call give the same shuffled deck.
TDeck Shuffled(std::uint64_t seed) {
    SeededRandom random(seed);
    TDeck deck{};
    ShuffleDeck(deck, random);
    return deck;
}

TEST(LanMessages, DealIs220CharactersAtTheirPositions) {
    TDeck deck = Shuffled(7);
    // Needed because the rules below set NoJokers, and a NoJokers deal still holding jokers is
    // refused.
    ReplaceJokers(deck);
    const TGameRules rules{.Duration = 4, .NoJokers = true};
    const std::string text = BuildDeal(deck, rules);
    ASSERT_EQ(text.size(), kDealMessageLength);
    EXPECT_EQ(text[0], 'b');
    // 1-based characters 2i, 2i+1: card i; 110 + 2(i-1): its value.
    for (int i = 1; i <= kCardsInDeck; ++i) {
        EXPECT_EQ(text.substr(2 * i - 1, 2), deck[i].Code());
        // Values are two decimal digits. Card 1's code is at 0-based offsets 1-2 and its value at
        // 109-110; card 2's are at 3-4 and 111-112.
        const int value = (text[107 + 2 * i] - '0') * 10 + (text[108 + 2 * i] - '0');
        EXPECT_EQ(value, deck[i].Value);
    }
    // The rules close the text, starting with the duration digit, 4 here.
    EXPECT_EQ(text.substr(217), "410");
    const auto parsed = ParseDeal(text);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->Deck, deck);
    EXPECT_EQ(parsed->Rules.Duration, 4);
    EXPECT_TRUE(parsed->Rules.NoJokers);
    EXPECT_FALSE(parsed->Rules.QuickGame);
}

TEST(LanMessages, DealWithoutJokersRoundTrips) {
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        TDeck deck = Shuffled(seed);
        ReplaceJokers(deck);
        const auto parsed =
            ParseDeal(BuildDeal(deck, {.Duration = 3, .QuickGame = true, .NoJokers = true}));
        ASSERT_TRUE(parsed.has_value()) << seed;
        EXPECT_EQ(parsed->Deck, deck);
        EXPECT_TRUE(parsed->Rules.QuickGame);
    }
}

TEST(LanMessages, BrokenDealsAreRefused) {
    const TDeck deck = Shuffled(3);
    const std::string good = BuildDeal(deck, {.Duration = 3});
    // Returns a copy of the good deal with bytes overwritten at the given offset.
    auto changed = [&](std::size_t at, std::string_view bytes) {
        std::string text = good;
        text.replace(at, bytes.size(), bytes);
        return text;
    };
    // Position 2 holds the card of position 1: codes and values both.
    std::string duplicate = changed(3, good.substr(1, 2));
    duplicate.replace(111, 2, good.substr(109, 2));
    std::string withJokers = BuildDeal(deck, {.Duration = 3, .NoJokers = true}); // jokers left in
    const std::string cases[] = {
        good.substr(0, 219),
        good + "0",
        changed(0, "c"),
        changed(1, "zz"), // unknown code
        changed(1, "##"), // a dealt position empty
        changed(109, "13") == good ? changed(109, "12") : changed(109, "13"), // wrong value
        changed(217, "6"),                                                    // duration 6
        changed(217, "2"),
        duplicate,
        withJokers,
    };
    for (const std::string& text : cases) {
        EXPECT_FALSE(ParseDeal(text).has_value()) << text.substr(0, 12);
    }
}

TEST(LanMessages, SeatsAndTablePositions) {
    // Own seat, then the seats at positions 1, 2, 3.
    const int table[3][4] = {{1, 2, 3, 1}, {2, 3, 1, 2}, {3, 1, 2, 3}};
    for (const auto& row : table) {
        for (int position = 1; position <= 3; ++position) {
            EXPECT_EQ(SeatAtPosition(row[0], position), row[position]);
            EXPECT_EQ(PositionOfSeat(row[0], row[position]), position);
        }
    }
}

} // namespace
} // namespace viz::net

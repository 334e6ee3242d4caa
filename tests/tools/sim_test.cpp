/*
 * Tests the simulator tool. ParseDeckFile reads one 54-code deck per line, skips empty lines, and
 * reports only the first bad line while returning no decks. RunSimulation plays games from a seed
 * or from given decks, writes trace lines through a callback and reports failure in
 * SimResult.Error. FormatSummary prints the totals of a run.
 */
#include "deck_file.h"
#include "engine/card.h"
#include "engine/deck.h"
#include "simulator.h"

#include <gtest/gtest.h>
#include <regex>
#include <sstream>

namespace viz::sim {
namespace {

// Writes the deck's 1-based positions as space-separated codes, the line format that ParseDeckFile
// reads.
std::string DeckLine(const TDeck& deck) {
    std::string line;
    for (int i = 1; i <= kCardsInDeck; ++i) {
        line += (i > 1 ? " " : "") + CardCodeToUtf8(deck[i]);
    }
    return line;
}

// Forces tracing, joins every chunk from the callback, and fails the test if the run reports an
// error.
std::string RunTrace(SimOptions options) {
    options.Trace = true;
    std::string text;
    const SimResult result = RunSimulation(options, [&](const std::string& t) { text += t; });
    EXPECT_TRUE(result.Error.empty()) << result.Error;
    return text;
}

// getline keeps a final line that has no newline and adds no empty line after the last one.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

TEST(DeckFile, ParsesDecksAndSkipsEmptyLines) {
    const std::string line = DeckLine(OrderedDeck());
    // Both the blank line in between and the CRLF ending are accepted.
    const auto parsed = ParseDeckFile(line + "\n\n" + line + "\r\n");
    EXPECT_TRUE(parsed.Error.empty()) << parsed.Error;
    ASSERT_EQ(parsed.Decks.size(), 2u);
    EXPECT_EQ(parsed.Decks[0], OrderedDeck());
}

TEST(DeckFile, ReportsTheFirstBadLine) {
    const std::string good = DeckLine(OrderedDeck());
    struct Case {
        std::string Text;
        const char* Error;
    };
    // The four cases drop the last code, add one code too many, replace the first code, and leave
    // a run of spaces that gives an empty token at position 54.
    const Case cases[] = {
        {good + "\n" + good.substr(0, good.rfind(' ')), "line 2: 53 cards instead of 54"},
        {good + " 2ч", "line 1: more than 54 cards"},
        {"xx " + good.substr(good.find(' ') + 1), "line 1: position 1: \"xx\" is not a card code"},
        {good.substr(0, good.size() - 2) + "  j3", "line 1: position 54: \"\" is not a card code"},
    };
    for (const Case& c : cases) {
        const auto parsed = ParseDeckFile(c.Text);
        EXPECT_EQ(parsed.Error, c.Error);
        // On any error no decks are returned, not even the good lines before it.
        EXPECT_TRUE(parsed.Decks.empty());
    }
}

TEST(DeckFile, RefusesACardThatAppearsTwice) {
    TDeck deck = OrderedDeck();
    deck[2] = deck[1];
    const auto parsed = ParseDeckFile(DeckLine(deck));
    // A duplicate is reported at its second position.
    EXPECT_EQ(parsed.Error, "line 1: position 2: 2ч appears twice");
}

TEST(Simulator, TraceLinesFollowTheFormat) {
    SimOptions options;
    options.Games = 30;
    options.Seed = 5;
    options.Rules.Duration = 4;
    const auto lines = Lines(RunTrace(options));
    const std::string card = "(?:[3-9]|1|В|Д|К|Т|2)(?:ч|б|к|п)|j2|j3";
    const std::regex grammar("game [0-9]+ duration [345] quick [01] nojokers [01]|"
                             "deal [1-5] starter [123]|"
                             "hand [123]( (" +
                             card +
                             "))+|"
                             "exchange [123] [123] (" +
                             card +
                             ")|"
                             "play [123]( (" +
                             card +
                             ")){1,4}|"
                             "pass [123]|clear|place [123] [123]|"
                             "points -?[0-9]+ -?[0-9]+ -?[0-9]+ totals -?[0-9]+ -?[0-9]+ -?[0-9]+|"
                             "result -?[0-9]+ rating -?[0-9]+\\.[0-9]{6}");
    int games = 0;
    int exchanges = 0;
    for (const auto& line : lines) {
        EXPECT_TRUE(std::regex_match(line, grammar)) << line;
        // rfind with start 0 finds the prefix only at the beginning, so it acts as a starts-with
        // test.
        games += line.rfind("game ", 0) == 0 ? 1 : 0;
        exchanges += line.rfind("exchange ", 0) == 0 ? 1 : 0;
    }
    EXPECT_EQ(games, 30);
    EXPECT_EQ(exchanges, 30 * 3 * 2); // two transfers before each later deal
}

TEST(Simulator, GamesOfOneClubPlayerStartWithSeatByGameNumber) {
    SimOptions options;
    options.Games = 4;
    options.Seed = 9;
    std::vector<std::string> starters;
    for (const auto& line : Lines(RunTrace(options))) {
        if (line.rfind("deal 1 ", 0) == 0) {
            starters.push_back(line);
        }
    }
    // The starting seat of deal 1 follows the game number, seats 1, 2 and 3, then 1 again.
    EXPECT_EQ(starters, (std::vector<std::string>{"deal 1 starter 1", "deal 1 starter 2",
                                                  "deal 1 starter 3", "deal 1 starter 1"}));
}

TEST(Simulator, SameSeedSameGames) {
    SimOptions options;
    options.Games = 20;
    options.Seed = 77;
    EXPECT_EQ(RunTrace(options), RunTrace(options));
    SimOptions other = options;
    other.Seed = 78;
    // The trace depends only on the options, and changing the seed changes it.
    EXPECT_NE(RunTrace(options), RunTrace(other));
}

TEST(Simulator, DealsFromADeckFile) {
    SimOptions options;
    options.Games = 1;
    // Three ordered decks, one for each deal of the default three-deal game.
    options.Decks = std::vector<TDeck>(3, OrderedDeck());
    const auto lines = Lines(RunTrace(options));
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[0], "game 1 duration 3 quick 0 nojokers 0");
    EXPECT_EQ(lines[1], "deal 1 starter 1");
    // Seat 1 gets positions 1-18: the deuces, threes, fours, fives, 6ч 6б.
    EXPECT_EQ(lines[2], "hand 1 3ч 3б 3к 3п 4ч 4б 4к 4п 5ч 5б 5к 5п 6ч 6б 2ч 2б 2к 2п");
    EXPECT_EQ(lines[4], "hand 3 Вч Вб Вк Вп Дч Дб Дк Дп Кч Кб Кк Кп Тч Тб Тк Тп j2 j3");
}

TEST(Simulator, RunsOutOfDecksWithAClearError) {
    SimOptions options;
    options.Games = 1;
    options.Decks = std::vector<TDeck>(2, OrderedDeck());
    const SimResult result = RunSimulation(options, [](const std::string&) {});
    // Two decks are too few, and the error names the deal that found none.
    EXPECT_EQ(result.Error, "the deck file has no deck for deal 3");
}

TEST(Simulator, NoJokersTraceHasAnEighteenthCardForTheStarter) {
    SimOptions options;
    options.Games = 1;
    options.Rules.NoJokers = true;
    options.Decks = std::vector<TDeck>(3, OrderedDeck());
    const auto lines = Lines(RunTrace(options));
    EXPECT_EQ(lines[0], "game 1 duration 3 quick 0 nojokers 1");
    // Jokers at 53 and 54: positions 1..52 unchanged, position 52 ("Тп") to the starter.
    EXPECT_EQ(lines[2], "hand 1 3ч 3б 3к 3п 4ч 4б 4к 4п 5ч 5б 5к 5п 6ч Тп 2ч 2б 2к 2п");
}

TEST(Simulator, SummaryLine) {
    SimResult result;
    result.Games = 10;
    result.Deals = 30;
    result.Moves = 1500;
    result.Seconds = 0.5;
    // The seconds are printed with three decimals, and games_per_second = 10 / 0.5 = 20.
    EXPECT_EQ(FormatSummary(result),
              "games 10 deals 30 moves 1500 seconds 0.500 games_per_second 20");
}

} // namespace
} // namespace viz::sim

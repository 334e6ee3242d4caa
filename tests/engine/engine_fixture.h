/*
 * Shared engine-test helpers that turn space-separated UTF-8 card codes into cards and sorted
 * hands, and hands back into text. RecordingHost logs every engine call it overrides in public
 * vectors, and Clear resets them between steps. GameFixture builds a TGame over one state, host
 * and deck source, and offers Position to stage a running deal and Move to play selected cards
 * through ApplyMove. FixedDeckSource supplies queued decks first and then seeded shuffles, so
 * games are repeatable.
 */
#pragma once
// Shared helpers for the engine tests: a host that records what the engine
// asked for, hands written as card codes, and a fixture that owns a game.

#include "engine/card.h"
#include "engine/game.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace viz::test {

// A bad code records a non-fatal test failure and yields kEmptyCard, so the test goes on.
inline TCard Card(std::string_view utf8) {
    const auto card = CardFromUtf8(utf8);
    EXPECT_TRUE(card.has_value()) << "bad card code " << utf8;
    return card.value_or(kEmptyCard);
}

// Words are split on whitespace, so an empty or blank string gives no cards.
inline std::vector<TCard> Cards(const std::string& utf8List) {
    std::vector<TCard> cards;
    std::istringstream in(utf8List);
    std::string word;
    while (in >> word) {
        cards.push_back(Card(word));
    }
    return cards;
}

// A sorted hand of the given cards.
inline THand Hand(const std::string& utf8List) {
    // Hand slots are 1-based, and the cards are placed in list order before sorting.
    THand hand;
    int slot = 1;
    for (const TCard& card : Cards(utf8List)) {
        hand[slot++] = card;
    }
    // SortHand also recomputes Count, so the hand's Count is right after this.
    SortHand(hand);
    return hand;
}

inline std::string HandText(const THand& hand) {
    std::string text;
    // Only slots 1 to Count are printed, joined by single spaces; an empty hand gives "".
    for (int slot = 1; slot <= hand.Count; ++slot) {
        text += (slot > 1 ? " " : "") + CardCodeToUtf8(hand[slot]);
    }
    return text;
}

struct SayCall {
    int Seat;
    SayText Text;
    char Style;
};

class RecordingHost : public NullEngineHost {
public:
    void ShowSay(int seat, SayText text, char style) override {
        says.push_back({seat, text, style});
    }
    void PlaySound(std::string_view name) override { sounds.emplace_back(name); }
    void Beep() override { ++beeps; }
    void Pause(int ms) override { pauses.push_back(ms); }
    void Send(const TNetAction& action) override { sent.push_back(action); }
    void FlyCard(const TFlight& flight) override { flights.push_back(flight); }
    void OnEvent(const TGameEvent& event) override { events.push_back(event); }
    void ShowResultPanel(std::int32_t result) override { resultPanels.push_back(result); }

    // Checks whether the named sound was played at least once since the last Clear.
    bool Played(std::string_view sound) const {
        for (const auto& s : sounds) {
            if (s == sound) {
                return true;
            }
        }
        return false;
    }
    // Every log is reset, beeps included, so later assertions see only the calls made after this
    // point.
    void Clear() {
        says.clear();
        sounds.clear();
        pauses.clear();
        sent.clear();
        flights.clear();
        events.clear();
        resultPanels.clear();
        beeps = 0;
    }

    std::vector<SayCall> says;
    std::vector<std::string> sounds;
    std::vector<int> pauses;
    std::vector<TNetAction> sent;
    std::vector<TFlight> flights;
    std::vector<TGameEvent> events;
    std::vector<std::int32_t> resultPanels;
    int beeps = 0;
};

// Hands out fixed decks, then shuffles.
class FixedDeckSource final : public DeckSource {
public:
    std::vector<TDeck> decks;
    // The queued decks are handed out in order. After that each call shuffles with the fixed seed
    // 12345, and the method never reports failure.
    bool NextDeck(TDeck& deck) override {
        if (next_ < decks.size()) {
            deck = decks[next_++];
            return true;
        }
        ShuffleDeck(deck, random_);
        return true;
    }

private:
    std::size_t next_ = 0;
    SeededRandom random_{12345};
};

class GameFixture : public ::testing::Test {
protected:
    // Members are initialised in declaration order, so state, host and decks exist before game
    // takes references to them.
    TEngineState state;
    RecordingHost host;
    FixedDeckSource decks;
    TGame game{state, host, decks};

    void SetUpGame(const TGameRules& rules = {}, const TTableSetup& setup = {}) {
        game.Configure(setup, rules);
    }

    // Puts a running deal on the table with the given hands and seat to move.
    void Position(const std::string& seat1, const std::string& seat2, const std::string& seat3,
                  int phase) {
        // Reconfigures with the game's current rules and setup, so rules chosen earlier in
        // SetUpGame stay in force.
        SetUpGame(game.Rules(), game.Setup());
        game.SetPlayerRecord(1, 0, 0.0);
        game.DealRound(false);
        // Starts the deal, then the hands and phase are overwritten with the test's own.
        game.Button7Click();
        state.Hands[1] = Hand(seat1);
        state.Hands[2] = Hand(seat2);
        state.Hands[3] = Hand(seat3);
        // Phase holds the seat to move, 1 to 3.
        state.Phase = static_cast<std::uint8_t>(phase);
        // Clears the host so assertions see only the moves the test makes.
        host.Clear();
    }

    // Plays the given cards (UTF-8 codes) for `seat`, or passes on "".
    void Move(int seat, const std::string& codes) {
        // The selection is reset first, so no earlier choice leaks into this move; with no codes
        // it stays empty and the move is a pass.
        state.SelectionCount = 0;
        state.Selection.fill(0);
        for (const TCard& card : Cards(codes)) {
            const int slot = FindCardSlot(state.Hands[seat], card);
            ASSERT_NE(slot, 0) << CardCodeToUtf8(card) << " not in hand of seat " << seat;
            // Selection is 1-based and holds hand slots, not cards. The ASSERT returns from Move
            // before ApplyMove when a card is missing.
            state.Selection[++state.SelectionCount] = static_cast<std::uint8_t>(slot);
        }
        game.ApplyMove(seat, false);
    }
};

} // namespace viz::test

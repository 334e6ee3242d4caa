/*
 * Drives a game from its first deal to game over by clicking the window's own buttons and cards,
 * reading the engine state after each click to pick the next one. ClickCard turns a slot of the
 * human's hand into a pixel through the table layout's fan; PlayToTheEnd loops, lets the computer
 * player choose the human's cards, and waits when no input is due.
 */
#pragma once
// Plays a whole game through the main window's own buttons and card clicks,
// the human's moves chosen by the computer player.

#include "app/form1.h"
#include "engine/strategy.h"
#include "table/layout/table_layout.h"

#include <QAbstractButton>
#include <QTest>
#include <gtest/gtest.h>

namespace viz::app::test {

inline QAbstractButton* FormButton(TForm1& form, const char* name) {
    return form.findChild<QAbstractButton*>(QString::fromLatin1(name));
}

inline void ClickCard(TForm1& form, int slot) {
    auto* hand = form.findChild<QWidget*>(QStringLiteral("ImageCards3"));
    const int count = form.EngineState().Hands[kHumanSeat].Count;
    const auto geometry = layout::GeometryFor(layout::WindowSizeMode::Small, 0, 0, true);
    // Positions assume the Small window size; each click lands 2 px inside the card's left edge at
    // mid height.
    const layout::TFan fan = layout::FanPositions(0, hand->width(), count, geometry.CellWidth);
    QTest::mouseClick(hand, Qt::LeftButton, {}, QPoint(fan[slot] + 2, hand->height() / 2));
}

// Plays the game to its last deal; "Exit to menu" is then enabled.
inline void PlayToTheEnd(TForm1& form) {
    const TEngineState& state = form.EngineState();
    int steps = 0;
    // The 20000-step cap stops a stuck game; the assertion after the loop then fails.
    while (state.InGame && state.Phase != kPhaseGameOver && steps++ < 20000) {
        QAbstractButton* ok = FormButton(form, "Button7");
        QAbstractButton* pass = FormButton(form, "Button8");
        if (state.DealState == kDealWaitingToBegin || state.Phase == kPhaseDealOver ||
            (state.Phase == kPhaseExchangeWaiting && ok->isEnabled())) {
            QTest::mouseClick(ok, Qt::LeftButton);
        } else if (state.Phase == kPhaseExchangeReturning) {
            ClickCard(form, ChooseReturnCard(state.Hands[kHumanSeat]));
            QTest::mouseClick(ok, Qt::LeftButton);
        } else if (state.Phase == kHumanSeat && state.DealState == kDealRunning) {
            // The move is chosen on a copy so the live state stays untouched; Selection is read
            // from index 1.
            TEngineState copy = state;
            ChooseComputerMove(copy, kHumanSeat);
            for (int i = 1; i <= copy.SelectionCount; ++i) {
                ClickCard(form, copy.Selection[i]);
            }
            QTest::mouseClick(copy.SelectionCount == 0 ? pass : ok, Qt::LeftButton);
        } else {
            QTest::qWait(2);
        }
    }
    ASSERT_EQ(state.Phase, kPhaseGameOver);
}

} // namespace viz::app::test

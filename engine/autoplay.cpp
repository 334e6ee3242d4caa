#include "engine/autoplay.h"

#include "engine/scoring.h"

namespace viz {

bool ClickComputerChoiceForHuman(TGame& game, TEngineState& state) {
    ChooseComputerMove(state, kHumanSeat);
    std::array<int, kMaxCombination> slots{};
    const int n = state.SelectionCount;
    for (int i = 0; i < n; ++i) {
        slots[i] = state.Selection[i + 1];
    }
    state.SelectionCount = 0;
    state.Selection.fill(0);
    for (int i = 0; i < n; ++i) {
        if (game.ClickCard(slots[i]) != ClickResult::Chosen) {
            return false;
        }
    }
    return true;
}

AutoPlayStatus AutoPlayGame(TGame& game, TEngineState& state) {
    // A deal has at most a few hundred actions; this bound only stops a
    // disagreement from looping forever.
    constexpr int kMaxActions = 100000;
    for (int actions = 0; actions < kMaxActions; ++actions) {
        if (!state.InGame) {
            return AutoPlayStatus::Stuck;
        }
        if (state.Phase == kPhaseGameOver) {
            return AutoPlayStatus::GameOver;
        }
        const std::uint8_t dealBefore = state.DealNumber;
        ButtonResult result = ButtonResult::Done;
        if (state.DealState == kDealWaitingToBegin) {
            result = game.Button7Click();
        } else {
            switch (state.Phase) {
            case 1:
            case 2: {
                const int moveBefore = state.MoveIndex;
                const int phaseBefore = state.Phase;
                game.Timer1Timer();
                if (state.Phase == phaseBefore && state.MoveIndex == moveBefore) {
                    return AutoPlayStatus::Stuck;
                }
                break;
            }
            case kHumanSeat:
                if (!ClickComputerChoiceForHuman(game, state)) {
                    return AutoPlayStatus::Stuck;
                }
                result = state.SelectionCount == 0 ? game.Button8Click() : game.Button7Click();
                break;
            case kPhaseDealOver:
                result = game.Button7Click();
                if (state.DealNumber == dealBefore) {
                    return AutoPlayStatus::NoDeck;
                }
                break;
            case kPhaseExchangeWaiting:
                result = game.Button7Click();
                break;
            case kPhaseExchangeReturning:
                if (game.ClickCard(ChooseReturnCard(state.Hands[kHumanSeat])) !=
                    ClickResult::Chosen) {
                    return AutoPlayStatus::Stuck;
                }
                result = game.Button7Click();
                break;
            default:
                return AutoPlayStatus::Stuck;
            }
        }
        if (result == ButtonResult::Ignored) {
            return AutoPlayStatus::Stuck;
        }
    }
    return AutoPlayStatus::Stuck;
}

bool StartClubGame(TGame& game, const TClubStanding& standing) {
    game.SetPlayerRecord(standing.Games + 1, standing.Score, standing.Rating);
    return game.DealRound(false);
}

TClubStanding FinishClubGame(TEngineState& state) {
    state.RatingAfter =
        ClubRatingAfter(state.GamesBefore, state.RatingBefore, state.GameResult, state.GameNumber);
    TClubStanding next;
    next.Games = state.GameNumber;
    next.Score = state.GameNumber % 20 == 0 ? 0 : state.ScoreAfter;
    next.Rating = state.RatingAfter;
    return next;
}

} // namespace viz

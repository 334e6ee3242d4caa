#include "online/stats/game_end_counters.h"

namespace viz::online {

TGameEndCounters CountersForGameEnd(const TEndedGame& game) {
    TGameEndCounters counters;
    auto& r = counters.R;
    switch (game.Kind) {
    case EndedGameKind::Computer:
        r[0] = 1;
        r[1] = game.CycleComplete ? 1 : 0;
        r[2] = game.Score > 0 ? game.Score : 0;
        r[3] = game.Score < 0 ? -game.Score : 0;
        break;
    case EndedGameKind::Lan:
        r[4] = game.Seat == 1 ? 1 : 0;
        break;
    case EndedGameKind::Tournament:
        r[5] = game.Seat == 1 ? 1 : 0;
        break;
    }
    return counters;
}

} // namespace viz::online

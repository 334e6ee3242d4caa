#include "online/tournament/tournament_list.h"

namespace viz::online::tournament {

std::optional<world::TWorldList> ReadTournamentList(TournamentTableService& service) {
    const std::optional<TBoardRows> rows = service.ReadTopTen(LeaderBoard::Score);
    if (!rows) {
        return std::nullopt;
    }
    // The tournament keeps the account's country token, as the account board
    // does.
    world::TWorldList list;
    list.Top = world::ListedBoardRows(*rows, true);
    return list;
}

} // namespace viz::online::tournament

#pragma once
// The tournament game server: the ten tables' game links, table t on the
// base port + t - 1, sharing the table service's seats.

#include "server/tour_game/table_game_server.h"
#include "server/tournament/tournament_tables.h"

#include <QHostAddress>
#include <QObject>
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace viz::server::tour_game {

class TTourGameServers : public QObject {
public:
    // Takes over the tables' freed-seat handler.
    TTourGameServers(std::shared_ptr<tournament::TTournamentTables> tables,
                     const TTableGameOptions& options, QObject* parent = nullptr);
    ~TTourGameServers() override;

    // Listens on `address`, ports basePort .. basePort + 9; one text per
    // table that could not listen (the others serve).
    std::vector<std::string> Listen(const QHostAddress& address, std::uint16_t basePort);

    TTableGameServer& Table(int table) { return *servers_[table - 1]; }

private:
    std::shared_ptr<tournament::TTournamentTables> tables_;
    std::array<TTableGameServer*, tournament::kTableCount> servers_{};
};

} // namespace viz::server::tour_game

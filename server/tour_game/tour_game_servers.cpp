/*
 * Builds one table game server per tournament table, all sharing one TTournamentTables, and
 * forwards the tables' freed-seat events to the matching table's server. Listen then opens table t
 * on basePort + t - 1. It collects one error text for each table that fails and leaves the others
 * serving.
 */
#include "server/tour_game/tour_game_servers.h"

namespace viz::server::tour_game {

TTourGameServers::TTourGameServers(std::shared_ptr<tournament::TTournamentTables> tables,
                                   const TTableGameOptions& options, QObject* parent)
    : QObject(parent), tables_(std::move(tables)) {
    for (int table = 1; table <= tournament::kTableCount; ++table) {
        servers_[table - 1] = new TTableGameServer(tables_, table, options, this);
    }
    tables_->OnSeatFreed([this](int table, int seat, const tournament::TSeatHolder&) {
        // A table number outside 1..kTableCount would index past servers_, so such events are
        // dropped.
        if (table >= 1 && table <= tournament::kTableCount) {
            servers_[table - 1]->SeatFreed(seat);
        }
    });
}

TTourGameServers::~TTourGameServers() {
    // Clears the handler because the lambda captures this, and the shared tables can outlive this
    // object.
    tables_->OnSeatFreed({});
}

std::vector<std::string> TTourGameServers::Listen(const QHostAddress& address,
                                                  std::uint16_t basePort) {
    std::vector<std::string> errors;
    for (int table = 1; table <= tournament::kTableCount; ++table) {
        // The sum is an int cast back to 16 bits. For example, basePort 25701 gives table 1 port
        // 25701 and table 2 port 25702.
        const auto port = static_cast<std::uint16_t>(basePort + table - 1);
        QString error;
        if (!servers_[table - 1]->Listen(address, port, error)) {
            errors.push_back("table " + std::to_string(table) + " cannot listen on " +
                             address.toString().toStdString() + ":" + std::to_string(port) + ": " +
                             error.toStdString());
        }
    }
    return errors;
}

} // namespace viz::server::tour_game

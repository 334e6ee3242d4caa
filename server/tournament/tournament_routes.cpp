/*
 * Serves the tournament's "tables.php" requests from one service object that holds the standings
 * store and a table service for each configured game code. Each body is parsed into form fields. A
 * request that TableRequestGame ties to a game goes to that game's table service. Otherwise the
 * first field's name is read as a "top10" or "place" board key and answered from the store.
 * RegisterTournamentRoutes builds each game's tables, hands them to both the table service and its
 * returned map, and captures the service in the route handler.
 */
#include "server/tournament/tournament_routes.h"

#include "server/core/form_fields.h"
#include "server/storage/service_text.h"
#include "server/tournament/tournament_store.h"
#include "server/tournament/tournament_table_requests.h"

#include <charconv>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace viz::server::tournament {
namespace {

// The store keeps a reference to the database, so the database must outlive this service.
struct TTournamentService {
    explicit TTournamentService(storage::TDatabase& database) : Store(database) {}

    TTournamentStore Store;
    // Each game's tables and their requests.
    std::map<int, std::unique_ptr<TTableService>> Games;
};

// A request key "<prefix><kind><game code>", e.g. "top10s91".
struct TBoardKey {
    char Kind = 's';
    int Gid = 0;
};

// Reads one kind letter right after the prefix and a positive decimal game code filling the rest.
// With prefix "top10", "top10s91" gives Kind 's' and Gid 91. The names "top10s" (too short),
// "top10x91" (bad kind), "top10s91a" (trailing text) and "top10s0" or "top10s-5" (not positive)
// are refused.
std::optional<TBoardKey> ReadBoardKey(std::string_view name, std::string_view prefix) {
    if (!name.starts_with(prefix) || name.size() < prefix.size() + 2) {
        return std::nullopt;
    }
    TBoardKey key;
    key.Kind = name[prefix.size()];
    const std::string_view digits = name.substr(prefix.size() + 1);
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), key.Gid);
    if (!IsBoardKind(key.Kind) || error != std::errc() || end != digits.data() + digits.size() ||
        key.Gid <= 0) {
        return std::nullopt;
    }
    return key;
}

TServiceReply TopTenReply(TTournamentService& service, const TBoardKey& key) {
    const auto rows = service.Store.TopTen(key.Gid, key.Kind);
    if (!rows) {
        return TServiceReply::Error(500, "the leaders could not be read");
    }
    std::string reply;
    for (const TLeaderRow& row : *rows) {
        storage::TRecordWriter record(reply);
        record.Number(row.Place)
            .Text(row.Nick)
            .Text(row.City)
            .Text(row.Country)
            .Text(row.Sex)
            .Number(row.Value)
            .End();
    }
    return TServiceReply::Text(std::move(reply));
}

TServiceReply PlaceReply(TTournamentService& service, const TFormFields& fields,
                         const TBoardKey& key) {
    // The figure field follows the board: score1 for 's', rating1 for 'r', and kon1 otherwise,
    // which after ReadBoardKey can only be 'k'.
    const std::string_view figure =
        key.Kind == 's' ? "score1" : (key.Kind == 'r' ? "rating1" : "kon1");
    const std::optional<int> value = fields.Integer(figure);
    if (!value) {
        return TServiceReply::Error(400, "bad place request");
    }
    const std::optional<long long> place = service.Store.Place(key.Gid, key.Kind, *value);
    if (!place) {
        return TServiceReply::Error(500, "the place could not be read");
    }
    // The reply is "$" and the place, e.g. "$4" when three players have a higher figure.
    return TServiceReply::Text("$" + std::to_string(*place));
}

TServiceReply HandleTournamentRequest(TTournamentService& service, const TServiceRequest& request) {
    // Both forms of body come here; every field of these requests is plain
    // ASCII, which reads the same either way.
    const TFormFields fields = TFormFields::FromRawBody(request.Body);
    // A body with no fields carries no request name, so it is refused before any dispatch; this
    // also lets the code below take the first field.
    if (fields.All().empty()) {
        return TServiceReply::Error(400, "bad tournament request");
    }
    // Table, seat and player requests are recognised first. Only when none names a game is the
    // first field read as a board key.
    if (const std::optional<int> gid = TableRequestGame(fields)) {
        const auto game = service.Games.find(*gid);
        if (game == service.Games.end()) {
            return TServiceReply::Error(400, "unknown game");
        }
        return HandleTableRequest(*game->second, fields, request);
    }
    const std::string& name = fields.All().front().first;
    // Each prefix is tried in turn, and a name matching neither falls through to the final 400.
    for (const std::string_view prefix : {"top10", "place"}) {
        const std::optional<TBoardKey> key = ReadBoardKey(name, prefix);
        if (!key) {
            continue;
        }
        // Board requests are answered only for the game codes in Games, the ones configured at
        // registration.
        if (!service.Games.contains(key->Gid)) {
            return TServiceReply::Error(400, "unknown game");
        }
        return prefix == "top10" ? TopTenReply(service, *key) : PlaceReply(service, fields, *key);
    }
    return TServiceReply::Error(400, "bad tournament request");
}

} // namespace

std::vector<int> DefaultTournamentGames() {
    return {91};
}

std::map<int, std::shared_ptr<TTournamentTables>>
RegisterTournamentRoutes(TRouteTable& routes, storage::TDatabase& database,
                         const TTournamentOptions& options) {
    auto service = std::make_shared<TTournamentService>(database);
    std::map<int, std::shared_ptr<TTournamentTables>> tables;
    for (const int gid : options.Games) {
        // Each game gets its own tables with the configured clock. The same shared object goes to
        // the table service and to the returned map, so the game server sees the seats these
        // requests change.
        auto gameTables = std::make_shared<TTournamentTables>(options.Now);
        service->Games[gid] = std::make_unique<TTableService>(database, gid, options.Address,
                                                              options.BasePort, gameTables);
        tables[gid] = std::move(gameTables);
    }
    // The middle callable classifies each request with IsSeatRequest on its parsed body; the
    // handler parses the body again for itself.
    routes.Add(
        "tables.php",
        [](const TServiceRequest& request) {
            return IsSeatRequest(TFormFields::FromRawBody(request.Body));
        },
        [service](const TServiceRequest& request) {
            return HandleTournamentRequest(*service, request);
        });
    return tables;
}

} // namespace viz::server::tournament

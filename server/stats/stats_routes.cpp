#include "server/stats/stats_routes.h"

#include "server/core/form_fields.h"
#include "server/stats/statistics_store.h"
#include "server/storage/service_text.h"

#include <algorithm>
#include <array>
#include <climits>
#include <memory>
#include <set>
#include <string>
#include <utility>

namespace viz::server::stats {
namespace {

// What a write answers: the client looks for "ok" as the second and third
// characters after the last "$".
constexpr std::string_view kWritten = "$1ok#";

struct TStatisticsService {
    TStatisticsStore Store;
    std::set<int> Games;
};

bool HasExactly(const TFormFields& fields, std::initializer_list<std::string_view> names) {
    if (fields.All().size() != names.size()) {
        return false;
    }
    return std::all_of(names.begin(), names.end(),
                       [&](std::string_view name) { return fields.Has(name); });
}

// Clients read every counter as an int; a counter that outgrew it stays at
// the largest one rather than wrapping.
long long Listed(long long count) {
    return std::clamp<long long>(count, 0, INT_MAX);
}

TServiceReply ReadReply(TStatisticsService& service, int gid) {
    const std::optional<TStatisticsRow> row = service.Store.Read(gid);
    if (!row) {
        return TServiceReply::Error(500, "the statistics could not be read");
    }
    std::string reply;
    storage::TRecordWriter record(reply);
    record.Number(Listed(row->Starts))
        .Number(Listed(row->FirstStarts))
        .Number(Listed(row->Likes))
        .Text(row->LastLiker);
    for (const long long x : row->X) {
        record.Number(Listed(x));
    }
    record.Number(Listed(row->Y)).Text(row->Z).End();
    return TServiceReply::Text(std::move(reply));
}

TServiceReply CountStartReply(TStatisticsService& service, const TFormFields& fields, int gid) {
    const std::optional<int> stat1 = fields.Integer("stat1");
    const std::optional<int> stat2 = fields.Integer("stat2");
    if (!HasExactly(fields, {"gid", "stat1", "stat2"}) || stat1 != 1 || !stat2 ||
        (*stat2 != 0 && *stat2 != 1)) {
        return TServiceReply::Error(400, "bad start count");
    }
    if (!service.Store.CountStart(gid, *stat2 == 1)) {
        return TServiceReply::Error(500, "the start could not be counted");
    }
    return TServiceReply::Text(std::string(kWritten));
}

// A like: "stat3" = 1 and the liker's nick in "stat4". A second like of the
// same nick or address is answered as written but not counted again.
TServiceReply LikeReply(TStatisticsService& service, const TFormFields& fields, int gid,
                        const std::string& peer) {
    const std::optional<std::string> nick = fields.Value("stat4");
    if (!HasExactly(fields, {"gid", "stat3", "stat4"}) || fields.Integer("stat3") != 1 ||
        nick->empty() || *nick == "#") {
        return TServiceReply::Error(400, "bad like");
    }
    if (!service.Store.Like(gid, *nick, peer)) {
        return TServiceReply::Error(500, "the like could not be counted");
    }
    return TServiceReply::Text(std::string(kWritten));
}

// One game's counters "R1" .. "R12", each from 0 to kMostPerGame.
TServiceReply CountersReply(TStatisticsService& service, const TFormFields& fields, int gid) {
    constexpr int kMostPerGame = 1000;
    std::array<long long, 12> counters{};
    if (fields.All().size() != counters.size() + 1) {
        return TServiceReply::Error(400, "bad counters");
    }
    for (std::size_t i = 0; i < counters.size(); ++i) {
        const std::optional<int> value = fields.Integer("R" + std::to_string(i + 1));
        if (!value || *value < 0 || *value > kMostPerGame) {
            return TServiceReply::Error(400, "bad counters");
        }
        counters[i] = *value;
    }
    if (!service.Store.AddCounters(gid, counters)) {
        return TServiceReply::Error(500, "the counters could not be added");
    }
    return TServiceReply::Text(std::string(kWritten));
}

TServiceReply HandleStatisticsRequest(TStatisticsService& service, const TServiceRequest& request) {
    // The writes are raw bodies, the read a percent-encoded field list; a
    // body of numbers reads the same either way.
    const TFormFields raw = TFormFields::FromRawBody(request.Body);
    const std::optional<int> gid = raw.Integer("gid");
    if (!gid || !service.Games.contains(*gid)) {
        return TServiceReply::Error(400, "unknown game");
    }
    if (raw.Has("stat1")) {
        return CountStartReply(service, raw, *gid);
    }
    if (HasExactly(raw, {"gid"})) {
        return ReadReply(service, *gid);
    }
    if (raw.Has("stat3")) {
        return LikeReply(service, raw, *gid, request.Peer);
    }
    if (raw.Has("R1")) {
        return CountersReply(service, raw, *gid);
    }
    return TServiceReply::Error(400, "bad statistics request");
}

} // namespace

std::vector<int> DefaultStatisticsGames() {
    return {811};
}

void RegisterStatisticsRoutes(TRouteTable& routes, storage::TDatabase& database,
                              std::vector<int> games) {
    auto service = std::make_shared<TStatisticsService>(
        TStatisticsService{TStatisticsStore(database), std::set<int>(games.begin(), games.end())});
    routes.Add("stat.php", TRouteTable::Kind::Write, [service](const TServiceRequest& request) {
        return HandleStatisticsRequest(*service, request);
    });
}

} // namespace viz::server::stats

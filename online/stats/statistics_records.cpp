#include "online/stats/statistics_records.h"

#include "online/http/reply_grammar.h"
#include "online/http/request_body.h"

#include <vector>

namespace viz::online {

std::string CountStartBody(bool firstStart) {
    return http::RawBody({{"gid", std::to_string(kStatisticsGameId)},
                          {"stat1", "1"},
                          {"stat2", firstStart ? "1" : "0"}});
}

std::string ReadStatisticsField() {
    return "gid=" + std::to_string(kStatisticsGameId);
}

std::string LikeBody(const std::string& nick) {
    return http::RawBody(
        {{"gid", std::to_string(kStatisticsGameId)}, {"stat3", "1"}, {"stat4", nick}});
}

std::string GameEndCountersBody(const TGameEndCounters& counters) {
    http::TFormFields fields{{"gid", std::to_string(kStatisticsGameId)}};
    for (std::size_t i = 0; i < counters.R.size(); ++i) {
        fields.emplace_back("R" + std::to_string(i + 1), std::to_string(counters.R[i]));
    }
    return http::RawBody(fields);
}

std::optional<TWxlStat> ParseStatistics(std::string_view reply) {
    const std::vector<std::string_view> records = http::ReplyRecords(reply, '*', 1);
    if (records.empty()) {
        return std::nullopt;
    }
    const std::vector<std::string> tokens = http::RecordTokens(records[0], ' ');
    // Tokens 1..18 and the empty one after the trailing blank.
    constexpr std::size_t kLastToken = 18;
    if (tokens.size() < kLastToken + 2) {
        return std::nullopt;
    }
    TWxlStat stat;
    bool numbersRead = true;
    auto number = [&](std::size_t token) {
        const std::optional<int> value = http::ParseInteger(tokens[token]);
        numbersRead = numbersRead && value.has_value();
        return value.value_or(0);
    };
    stat.Stat1 = number(1);
    stat.Stat2 = number(2);
    stat.Stat3 = number(3);
    stat.Stat4 = tokens[4];
    for (std::size_t i = 0; i < stat.StatX.size(); ++i) {
        stat.StatX[i] = number(5 + i);
    }
    stat.StatY = number(17);
    stat.StatZ = tokens[18];
    if (!numbersRead) {
        return std::nullopt;
    }
    return stat;
}

} // namespace viz::online

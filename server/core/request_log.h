#pragma once
// The one log line the server writes per request: UTC time, client address,
// method, path, status, body bytes sent and milliseconds taken, blank
// separated. Bytes of the client's path outside printable ASCII are written
// as "%XX" so that no request can forge or break a log line.

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace viz::server {

std::string FormatRequestLog(std::chrono::system_clock::time_point when, std::string_view peer,
                             std::string_view method, std::string_view path, int status,
                             std::uint64_t bytes, double milliseconds);

} // namespace viz::server

#include "server/core/request_log.h"

#include <cstdio>
#include <ctime>

namespace viz::server {
namespace {

std::string Printable(std::string_view text) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte > ' ' && byte < 0x7f && byte != '%') {
            out += c;
        } else {
            out += '%';
            out += Hex[byte >> 4];
            out += Hex[byte & 15];
        }
    }
    return out.empty() ? "-" : out;
}

} // namespace

std::string FormatRequestLog(std::chrono::system_clock::time_point when, std::string_view peer,
                             std::string_view method, std::string_view path, int status,
                             std::uint64_t bytes, double milliseconds) {
    const auto seconds = std::chrono::time_point_cast<std::chrono::seconds>(when);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(when - seconds).count();
    const std::time_t time = std::chrono::system_clock::to_time_t(seconds);
    std::tm utc{};
    gmtime_r(&time, &utc);
    char stamp[96];
    std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec,
                  static_cast<int>(millis));
    char tail[96];
    std::snprintf(tail, sizeof tail, " %d %llu %.1fms", status,
                  static_cast<unsigned long long>(bytes), milliseconds);
    return std::string(stamp) + ' ' + Printable(peer) + ' ' + Printable(method) + " /" +
           (path.empty() ? std::string() : Printable(path)) + tail;
}

} // namespace viz::server

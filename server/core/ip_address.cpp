#include "server/core/ip_address.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cstring>

namespace viz::server {
namespace {

constexpr std::array<std::uint8_t, 12> MappedPrefix{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

bool IsPort(std::string_view text) {
    return ParsePortNumber(text).has_value();
}

} // namespace

std::optional<TIpAddress> TIpAddress::Parse(std::string_view text) {
    // inet_pton needs a terminated string; literals are short.
    if (text.empty() || text.size() > INET6_ADDRSTRLEN)
        return std::nullopt;
    char buffer[INET6_ADDRSTRLEN + 1] = {};
    std::memcpy(buffer, text.data(), text.size());
    TIpAddress address;
    in_addr v4{};
    if (inet_pton(AF_INET, buffer, &v4) == 1) {
        std::copy(MappedPrefix.begin(), MappedPrefix.end(), address.bytes_.begin());
        std::memcpy(address.bytes_.data() + 12, &v4, 4);
        return address;
    }
    in6_addr v6{};
    if (inet_pton(AF_INET6, buffer, &v6) == 1) {
        std::memcpy(address.bytes_.data(), &v6, 16);
        return address;
    }
    return std::nullopt;
}

bool TIpAddress::IsIpv4() const {
    return std::equal(MappedPrefix.begin(), MappedPrefix.end(), bytes_.begin());
}

bool TIpAddress::IsLocalNetwork() const {
    if (IsIpv4()) {
        const std::uint8_t a = bytes_[12];
        const std::uint8_t b = bytes_[13];
        return a == 127 || a == 10 || (a == 172 && (b & 0xF0) == 16) || (a == 192 && b == 168) ||
               (a == 169 && b == 254);
    }
    constexpr std::array<std::uint8_t, 16> loopback{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    return bytes_ == loopback || (bytes_[0] & 0xFE) == 0xFC ||
           (bytes_[0] == 0xFE && (bytes_[1] & 0xC0) == 0x80);
}

std::string TIpAddress::ToString() const {
    char buffer[INET6_ADDRSTRLEN] = {};
    if (IsIpv4())
        inet_ntop(AF_INET, bytes_.data() + 12, buffer, sizeof buffer);
    else
        inet_ntop(AF_INET6, bytes_.data(), buffer, sizeof buffer);
    return buffer;
}

std::optional<int> ParsePortNumber(std::string_view text) {
    if (text.empty() || text.size() > 5)
        return std::nullopt;
    int port = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        port = port * 10 + (c - '0');
    }
    if (port > 65535)
        return std::nullopt;
    return port;
}

std::optional<TIpAddress> ParseAddressWithPort(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '[') {
        const auto close = text.find(']');
        if (close == std::string_view::npos)
            return std::nullopt;
        const auto rest = text.substr(close + 1);
        if (!rest.empty() && !(rest.front() == ':' && IsPort(rest.substr(1))))
            return std::nullopt;
        return TIpAddress::Parse(text.substr(1, close - 1));
    }
    const auto colon = text.find(':');
    if (colon != std::string_view::npos && text.find(':', colon + 1) == std::string_view::npos) {
        // One colon: IPv4 with a port.
        if (!IsPort(text.substr(colon + 1)))
            return std::nullopt;
        const auto address = TIpAddress::Parse(text.substr(0, colon));
        if (!address || !address->IsIpv4())
            return std::nullopt;
        return address;
    }
    return TIpAddress::Parse(text);
}

} // namespace viz::server

#pragma once
// IP address literals as they come from sockets, proxies' headers and the
// configuration: parsed into one 16-byte form so that "127.0.0.1" and
// "::ffff:127.0.0.1" are the same address, and written back the way clients
// expect to read them (IPv4 dotted whenever the address is IPv4).

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace viz::server {

class TIpAddress {
public:
    // An IPv4 dotted quad or an IPv6 literal (no brackets, no zone, no port).
    static std::optional<TIpAddress> Parse(std::string_view text);

    bool IsIpv4() const; // also an IPv4-mapped IPv6 address
    // Loopback (127/8, ::1), private (10/8, 172.16/12, 192.168/16, fc00::/7)
    // or link-local (169.254/16, fe80::/10): an address of the machine or of
    // a home or office network, never one the internet sees.
    bool IsLocalNetwork() const;
    std::string ToString() const;

    bool operator==(const TIpAddress&) const = default;
    auto operator<=>(const TIpAddress&) const = default;

private:
    std::array<std::uint8_t, 16> bytes_{};
};

// An address as a proxy may write it: "a.b.c.d", "a.b.c.d:port", "IPv6",
// "[IPv6]" or "[IPv6]:port"; blanks around it are ignored.
std::optional<TIpAddress> ParseAddressWithPort(std::string_view text);

// A port written as 1 to 5 decimal digits, at most 65535 (0 included).
std::optional<int> ParsePortNumber(std::string_view text);

} // namespace viz::server

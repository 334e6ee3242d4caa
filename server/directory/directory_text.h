#pragma once
// The service directory the game reads at start-up ("services.txt"): entries
// of a key, "=" and a value running to the next "#". The values are the
// service addresses, enciphered as the game stores addresses; the pause keys
// stand alone and switch the World Top Ten or the chat off in the game.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace viz::server {

struct TDirectoryOptions {
    bool PauseWorld = false;
    bool PauseChat = false;
};

// The directory text for services under `publicBase` ("http://host:port/",
// with its trailing "/"). Plain ASCII.
std::string DirectoryText(std::string_view publicBase, const TDirectoryOptions& options);

// True for a Host header value of the form host[:port]: a DNS name, an IPv4
// address or a bracketed IPv6 address, with an optional port 1..65535.
bool IsWellFormedHost(std::string_view host);

// The base address the directory names: `publicUrl` when configured (given a
// trailing "/"); else the scheme and the request's Host header when it is
// well formed; else the scheme and the address the server listens on.
std::string PublicBase(std::string_view publicUrl, bool tls, std::string_view hostHeader,
                       std::string_view listenHost, std::uint16_t listenPort);

} // namespace viz::server

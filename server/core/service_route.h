#pragma once
// What a service route sees of a request and what it answers. The HTTP front
// (server/core) turns every POST or GET of a service path into a
// TServiceRequest and writes the TServiceReply back; the services themselves
// (server/world, server/stats, ...) never see sockets or HTTP parsing.

#include <string>
#include <string_view>

namespace viz::server {

struct TServiceRequest {
    std::string Method; // "GET" or "POST"
    std::string Path;   // without the leading "/", e.g. "wtgames.php"
    std::string Body;   // the body bytes as received (at most the front's limit)
    std::string Peer;   // the caller's address (the proxy's client when trusted)
    std::string Host;   // the Host header as sent; empty when there is none
};

struct TServiceReply {
    int Status = 200;
    std::string Body; // Windows-1251 bytes
    std::string ContentType = "text/plain; charset=windows-1251";

    static TServiceReply Text(std::string body) { return {200, std::move(body)}; }
    // An HTTP error status whose body holds no marker a client could read
    // ("ok", "no", "is", "$").
    static TServiceReply Error(int status, std::string_view why);
};

} // namespace viz::server

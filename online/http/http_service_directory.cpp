/*
 * Fetches two plain-text documents with GETs through the shared client. The service directory is
 * handed back whole. The public address is cut to one trimmed line and kept only when its
 * characters could form an IP address. A failed GET gives nullopt or an empty string.
 */
#include "online/http/http_service_directory.h"

#include <algorithm>

namespace viz::online::http {

std::optional<std::string> HttpServiceDirectory::LookUpService() {
    THttpReply reply = client_.Get(address_);
    if (!reply.Ok) {
        return std::nullopt;
    }
    return std::move(reply.Body);
}

bool LooksLikeIpAddress(std::string_view text) {
    // Texts that are empty or over 45 characters are rejected before the character check.
    if (text.empty() || text.size() > 45) {
        return false;
    }
    return std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') ||
               c == '.' || c == ':';
    });
}

std::string FetchPublicAddress(HttpClient& client, const TServiceAddresses& addresses) {
    const THttpReply reply = client.Get(addresses.PublicAddress());
    if (!reply.Ok) {
        return {};
    }
    std::string_view text = reply.Body;
    // A byte-order mark and surrounding blanks are no part of the address.
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    text = text.substr(0, text.find_first_of("\r\n"));
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return LooksLikeIpAddress(text) ? std::string(text) : std::string();
}

} // namespace viz::online::http

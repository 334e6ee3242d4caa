#include "server/directory/directory_text.h"

#include "server/core/ip_address.h"
#include "storage/settings.h"
#include "storage/text_cipher.h"

#include <algorithm>

namespace viz::server {
namespace {

// A Host header's port: no leading zero, not 0.
bool IsPortText(std::string_view text) {
    const std::optional<int> port = ParsePortNumber(text);
    return port && *port >= 1 && text.front() != '0';
}

bool IsDnsName(std::string_view name) {
    if (name.empty() || name.size() > 253)
        return false;
    if (name.back() == '.')
        name.remove_suffix(1);
    while (true) {
        const auto dot = name.find('.');
        const auto label = name.substr(0, dot);
        if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-')
            return false;
        const bool valid = std::all_of(label.begin(), label.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                   c == '-';
        });
        if (!valid)
            return false;
        if (dot == std::string_view::npos)
            return true;
        name.remove_prefix(dot + 1);
    }
}

} // namespace

std::string DirectoryText(std::string_view publicBase, const TDirectoryOptions& options) {
    const auto entry = [&](std::string_view key, std::string_view script) {
        const std::string address = std::string(publicBase) + std::string(script);
        return std::string(key) + "=" + storage::Encipher(address, storage::SettingsKey) + "#";
    };
    std::string text;
    if (options.PauseChat)
        text += "CTGamesPause#";
    if (options.PauseWorld)
        text += "WTGamesPause#";
    text += entry("WTGamesPatt", "wtgames.php");
    text += entry("StatPath", "stat.php");
    text += entry("AccPath", "account.php");
    return text;
}

bool IsWellFormedHost(std::string_view host) {
    if (host.empty())
        return false;
    if (host.front() == '[') {
        const auto close = host.find(']');
        if (close == std::string_view::npos)
            return false;
        const auto rest = host.substr(close + 1);
        if (!rest.empty() && !(rest.front() == ':' && IsPortText(rest.substr(1))))
            return false;
        const auto address = TIpAddress::Parse(host.substr(1, close - 1));
        return address && host.substr(1, close - 1).find(':') != std::string_view::npos;
    }
    const auto colon = host.find(':');
    if (colon != std::string_view::npos) {
        if (!IsPortText(host.substr(colon + 1)))
            return false;
        host = host.substr(0, colon);
    }
    return IsDnsName(host);
}

std::string PublicBase(std::string_view publicUrl, bool tls, std::string_view hostHeader,
                       std::string_view listenHost, std::uint16_t listenPort) {
    if (!publicUrl.empty()) {
        std::string base(publicUrl);
        if (base.back() != '/')
            base += '/';
        return base;
    }
    const std::string scheme = tls ? "https://" : "http://";
    if (IsWellFormedHost(hostHeader))
        return scheme + std::string(hostHeader) + "/";
    const bool ipv6 = listenHost.find(':') != std::string_view::npos;
    return scheme + (ipv6 ? "[" + std::string(listenHost) + "]" : std::string(listenHost)) + ":" +
           std::to_string(listenPort) + "/";
}

} // namespace viz::server

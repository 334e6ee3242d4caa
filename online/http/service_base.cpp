/*
 * Validates and picks the service base address. NormalizeServiceBase trims the text and demands an
 * http or https scheme in any case. It rejects blanks, control bytes, "?", "#" and "\" anywhere,
 * and checks the characters of the host part. It then lowers the scheme and appends "/".
 * ChooseServiceBase offers each source to it in priority order and records the rejected ones, and
 * Host reads the host back out of a stored base.
 */
#include "online/http/service_base.h"

#include <algorithm>

namespace viz::online::http {
namespace {

std::string_view Trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::string_view FirstLine(std::string_view text) {
    return text.substr(0, text.find_first_of("\r\n"));
}

// Characters a host name, an address in brackets and a port may hold.
bool HostCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '-' || c == ':' || c == '[' || c == ']' || c == '_';
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The length of an "http://" or "https://" prefix (any case); npos without.
std::size_t AfterScheme(std::string_view text) {
    for (std::string_view scheme : {"http://", "https://"}) {
        if (text.size() >= scheme.size() &&
            std::equal(scheme.begin(), scheme.end(), text.begin(),
                       [](char a, char b) { return a == Lower(b); })) {
            return scheme.size();
        }
    }
    return std::string_view::npos;
}

} // namespace

std::optional<std::string> NormalizeServiceBase(std::string_view text) {
    text = Trimmed(text);
    const std::size_t hostStart = AfterScheme(text);
    if (hostStart == std::string_view::npos) {
        return std::nullopt;
    }
    // The check covers the whole trimmed text, so a blank inside the path rejects the base too.
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= ' ' || byte == 0x7f || c == '?' || c == '#' || c == '\\') {
            return std::nullopt;
        }
    }
    const std::size_t hostEnd = std::min(text.find('/', hostStart), text.size());
    const std::string_view host = text.substr(hostStart, hostEnd - hostStart);
    if (host.empty() || host.front() == ':' ||
        !std::all_of(host.begin(), host.end(), HostCharacter)) {
        return std::nullopt;
    }
    std::string base(text);
    // The scheme in lower case, as the transfers compare it.
    std::transform(base.begin(), base.begin() + static_cast<std::ptrdiff_t>(hostStart),
                   base.begin(), Lower);
    if (base.back() != '/') {
        base += '/';
    }
    return base;
}

TServiceBaseChoice ChooseServiceBase(std::optional<std::string_view> option,
                                     std::optional<std::string_view> environment,
                                     std::optional<std::string_view> fileText) {
    TServiceBaseChoice choice;
    const auto consider = [&choice](std::optional<std::string_view> value, ServiceBaseSource source,
                                    std::string_view what) {
        // The first accepted source wins: once Base is set, later sources are not checked at all,
        // so they never appear in Rejected. Absent or blank sources are skipped silently.
        if (!choice.Base.empty() || !value || Trimmed(*value).empty()) {
            return;
        }
        if (auto base = NormalizeServiceBase(*value)) {
            choice.Base = std::move(*base);
            choice.Source = source;
        } else {
            if (!choice.Rejected.empty()) {
                choice.Rejected += "; ";
            }
            choice.Rejected += std::string(what) + " \"" + std::string(Trimmed(*value)) + "\"";
        }
    };
    consider(option, ServiceBaseSource::CommandLine, "--server");
    consider(environment, ServiceBaseSource::Environment, kServiceBaseVariable);
    if (fileText) {
        // Only the first line of the file is considered; later lines are ignored.
        consider(FirstLine(*fileText), ServiceBaseSource::File, kServiceBaseFileName);
    }
    if (choice.Base.empty()) {
        choice.Base = std::string(kDefaultServiceBase);
        choice.Source = ServiceBaseSource::Default;
    }
    return choice;
}

std::string TServiceAddresses::Host() const {
    const std::size_t start = AfterScheme(base_);
    // A base with no http or https prefix is returned whole.
    if (start == std::string::npos) {
        return base_;
    }
    const std::size_t end = base_.find('/', start);
    return base_.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

} // namespace viz::online::http

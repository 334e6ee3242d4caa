/*
 * Sends one service's requests through the shared client and asks the address function anew on
 * each call, so a changed address takes effect at once. An empty function or an empty address
 * gives nullopt without any transfer, and BodyOf turns a failed reply into nullopt.
 */
#include "online/http/service_post.h"

namespace viz::online::http {
namespace {

std::optional<std::string> BodyOf(THttpReply reply) {
    if (!reply.Ok) {
        return std::nullopt;
    }
    return std::move(reply.Body);
}

} // namespace

std::optional<std::string> TServicePost::Address() const {
    std::string address = address_ ? address_() : std::string();
    if (address.empty()) {
        return std::nullopt;
    }
    return address;
}

std::optional<std::string> TServicePost::Raw(std::string_view body) const {
    const auto address = Address();
    return address ? BodyOf(client_.PostRaw(*address, body)) : std::nullopt;
}

std::optional<std::string> TServicePost::Fields(std::string_view fieldText) const {
    const auto address = Address();
    return address ? BodyOf(client_.PostFields(*address, fieldText)) : std::nullopt;
}

std::optional<std::string> TServicePost::Get() const {
    const auto address = Address();
    return address ? BodyOf(client_.Get(*address)) : std::nullopt;
}

} // namespace viz::online::http

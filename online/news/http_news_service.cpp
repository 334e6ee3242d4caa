#include "online/news/http_news_service.h"

namespace viz::online {

std::optional<std::string> HttpNewsService::FetchNewsPage() {
    const std::string address = address_ ? address_() : std::string();
    if (address.empty()) {
        return std::nullopt;
    }
    http::THttpReply reply = client_.Get(address);
    if (!reply.Ok) {
        return std::nullopt;
    }
    return std::move(reply.Body);
}

} // namespace viz::online

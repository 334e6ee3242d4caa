#pragma once
// The news page over HTTP: a GET of the address given at each request.

#include "online/http/http_client.h"
#include "online/news/news_service.h"

#include <functional>
#include <string>

namespace viz::online {

class HttpNewsService final : public NewsService {
public:
    // `address` is asked at each request; an empty address fails it.
    HttpNewsService(http::HttpClient& client, std::function<std::string()> address)
        : client_(client), address_(std::move(address)) {}

    std::optional<std::string> FetchNewsPage() override;

private:
    http::HttpClient& client_;
    std::function<std::string()> address_;
};

} // namespace viz::online

#pragma once
// The news page over HTTP: a GET of the address given at each request.

#include "online/http/service_post.h"
#include "online/news/news_service.h"

#include <functional>
#include <string>

namespace viz::online {

class HttpNewsService final : public NewsService {
public:
    // `address` is asked at each request; an empty address fails it.
    HttpNewsService(http::HttpClient& client, std::function<std::string()> address)
        : post_(client, std::move(address)) {}

    std::optional<std::string> FetchNewsPage() override;

private:
    http::TServicePost post_;
};

} // namespace viz::online

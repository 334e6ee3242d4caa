#include "online/news/http_news_service.h"

namespace viz::online {

std::optional<std::string> HttpNewsService::FetchNewsPage() {
    return post_.Get();
}

} // namespace viz::online

#pragma once
// Where the news page comes from.

#include <optional>
#include <string>

namespace viz::online {

class NewsService {
public:
    virtual ~NewsService() = default;

    // The page's bytes; nullopt when it could not be fetched.
    virtual std::optional<std::string> FetchNewsPage() = 0;
};

// The news of a build without online services: the page never arrives.
class UnreachableNewsService final : public NewsService {
public:
    std::optional<std::string> FetchNewsPage() override { return std::nullopt; }
};

} // namespace viz::online

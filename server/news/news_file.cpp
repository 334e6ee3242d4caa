#include "server/news/news_file.h"

#include "server/news/news_page.h"
#include "server/news/news_store.h"
#include "server/storage/transaction.h"
#include "storage/safe_file.h"

namespace viz::server::news {

std::optional<long long> PublishNewsItem(storage::TDatabase& database,
                                         const std::filesystem::path& dataDir, const QString& text,
                                         std::string& error) {
    storage::TTransaction transaction(database);
    const std::optional<long long> number =
        transaction.Ok() ? PublishNews(database, text) : std::nullopt;
    const std::optional<std::vector<TNewsItem>> items =
        number ? LatestNews(database, kListedNews) : std::nullopt;
    if (!items) {
        error = database.LastError();
        return std::nullopt;
    }
    std::error_code ignored;
    std::filesystem::create_directories(dataDir, ignored);
    if (!viz::storage::WriteFileSafely(dataDir / kNewsFileName, NewsPage(*items))) {
        error = "cannot write " + (dataDir / kNewsFileName).string();
        return std::nullopt;
    }
    if (!transaction.Commit()) {
        error = database.LastError();
        return std::nullopt;
    }
    return number;
}

} // namespace viz::server::news

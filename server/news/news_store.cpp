#include "server/news/news_store.h"

#include <QDateTime>
#include <QSqlQuery>

namespace viz::server::news {

std::optional<long long> PublishNews(storage::TDatabase& database, const QString& text) {
    QSqlQuery* query = nullptr;
    if (!database.Run("INSERT INTO news_items (body, published_at) VALUES (?, ?) RETURNING id",
                      {text, QDateTime::currentMSecsSinceEpoch()}, &query)) {
        return std::nullopt;
    }
    std::optional<long long> number;
    if (query->next()) {
        number = query->value(0).toLongLong();
    }
    query->finish();
    return number;
}

std::optional<std::vector<TNewsItem>> LatestNews(storage::TDatabase& database, int count) {
    QSqlQuery* query = nullptr;
    if (!database.Run("SELECT id, body, published_at FROM news_items ORDER BY id DESC LIMIT ?",
                      {count}, &query)) {
        return std::nullopt;
    }
    std::vector<TNewsItem> items;
    while (query->next()) {
        items.push_back({query->value(0).toLongLong(), query->value(1).toString(),
                         query->value(2).toLongLong()});
    }
    query->finish();
    return items;
}

} // namespace viz::server::news

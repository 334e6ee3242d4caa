#pragma once
// The news items shown on the news page. Each published item gets the next
// number; the newest item's number is the page's news number, which players'
// programs compare with the one they saw last.

#include "server/storage/database.h"

#include <QString>
#include <optional>
#include <vector>

namespace viz::server::news {

struct TNewsItem {
    long long Number = 0;
    QString Text;
    long long PublishedAt = 0; // milliseconds since the epoch
};

// Stores a news item; its number, or nullopt when the database fails.
std::optional<long long> PublishNews(storage::TDatabase& database, const QString& text);

// The newest `count` items, newest first; nullopt when the database fails.
std::optional<std::vector<TNewsItem>> LatestNews(storage::TDatabase& database, int count);

} // namespace viz::server::news

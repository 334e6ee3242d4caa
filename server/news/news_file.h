#pragma once
// Publishing news: the item is stored and the data folder's "news.html" is
// written anew from the newest items, so the server hands it out as any
// other static file (a page the administrator wrote by hand is served the
// same way until the first item is published).

#include "server/storage/database.h"

#include <QString>
#include <filesystem>
#include <optional>
#include <string>

namespace viz::server::news {

// The items the page shows.
inline constexpr int kListedNews = 20;

inline constexpr const char* kNewsFileName = "news.html";

// Stores `text` as the newest item and rewrites `dataDir`/news.html (through
// a temporary file, so a reader never sees half a page). The item is kept
// only when the page was written. Its number, or nullopt with `error` set.
std::optional<long long> PublishNewsItem(storage::TDatabase& database,
                                         const std::filesystem::path& dataDir, const QString& text,
                                         std::string& error);

} // namespace viz::server::news

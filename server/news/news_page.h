#pragma once
// The news page, "news.html": the newest items, newest first, and the news
// number written as "ZarUdor" followed by five digits (the program reads the
// five characters after the first "ZarUdor" as the number, so it is always
// zero-padded to five; numbers past 99999 stay at 99999).

#include "server/news/news_store.h"

#include <string>
#include <vector>

namespace viz::server::news {

inline constexpr long long kLargestNewsNumber = 99999;

// The page as UTF-8 HTML; item texts are escaped. `items` newest first.
std::string NewsPage(const std::vector<TNewsItem>& items);

} // namespace viz::server::news

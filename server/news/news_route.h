#pragma once
// The news page route, "news.html", read from the database on every request
// (players' programs check it every 30 s; the read is one indexed query).

#include "server/core/route_table.h"
#include "server/storage/database.h"

namespace viz::server::news {

// The items the page shows.
inline constexpr int kListedNews = 20;

// The database must outlive the table's routes.
void RegisterNewsRoute(TRouteTable& routes, storage::TDatabase& database);

} // namespace viz::server::news

#include "server/news/news_route.h"

#include "server/news/news_page.h"
#include "server/news/news_store.h"

namespace viz::server::news {

void RegisterNewsRoute(TRouteTable& routes, storage::TDatabase& database) {
    routes.Add("news.html", TRouteTable::Kind::Read, [&database](const TServiceRequest&) {
        const std::optional<std::vector<TNewsItem>> items = LatestNews(database, kListedNews);
        if (!items) {
            return TServiceReply::Error(500, "the news could not be read");
        }
        TServiceReply reply = TServiceReply::Text(NewsPage(*items));
        reply.ContentType = "text/html; charset=utf-8";
        return reply;
    });
}

} // namespace viz::server::news

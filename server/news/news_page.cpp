#include "server/news/news_page.h"

#include <QDateTime>
#include <algorithm>
#include <cstdio>

namespace viz::server::news {
namespace {

std::string Escaped(const QString& text) {
    return text.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>")).toStdString();
}

std::string Marker(long long number) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%05lld", std::clamp(number, 0LL, kLargestNewsNumber));
    return std::string("ZarUdor") + digits;
}

} // namespace

std::string NewsPage(const std::vector<TNewsItem>& items) {
    const long long number = items.empty() ? 0 : items.front().Number;
    std::string page = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">"
                       "<title>News</title></head>\n<body>\n<!-- " +
                       Marker(number) + " -->\n<h1>News</h1>\n";
    for (const TNewsItem& item : items) {
        const QString date = QDateTime::fromMSecsSinceEpoch(item.PublishedAt, Qt::UTC)
                                 .toString(QStringLiteral("dd.MM.yyyy"));
        page += "<div class=\"item\"><p class=\"date\">" + date.toStdString() + "</p><p>" +
                Escaped(item.Text) + "</p></div>\n";
    }
    page += "</body></html>\n";
    return page;
}

} // namespace viz::server::news

#pragma once
// The news' process-wide state, kept by the main window for the whole run,
// the news check that compares the number on the news page with the last one
// the player has seen, and the marking of the news as seen.

#include "online/news/news_service.h"

#include <filesystem>

namespace viz::online {

struct TNewsState {
    int NewsSeen = 0;    // read from the news file at the last check
    int NewsCurrent = 0; // found on the news page at the last check, 0 when unreadable
    bool NewsPending = false;
};

// The news check: reads the news file into NewsSeen, fetches the page
// (NewsCurrent: its news number, 0 when it could not be fetched) and sets
// NewsPending. Returns NewsPending.
bool RunNewsCheck(TNewsState& state, const std::filesystem::path& newsFile, NewsService& service);

// The player has opened the news: the file keeps the newest number known
// (NewsCurrent, never less than NewsSeen, so a click after a failed check
// does not bring old news back) and nothing is pending. False when the file
// could not be written.
bool MarkNewsSeen(TNewsState& state, const std::filesystem::path& newsFile);

} // namespace viz::online

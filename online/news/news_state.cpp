#include "online/news/news_state.h"

#include "online/news/news_file.h"
#include "online/news/news_page.h"

#include <algorithm>

namespace viz::online {

bool RunNewsCheck(TNewsState& state, const std::filesystem::path& newsFile, NewsService& service) {
    state.NewsSeen = ReadNewsFile(newsFile);
    const std::optional<std::string> page = service.FetchNewsPage();
    state.NewsCurrent = page ? ParseNewsNumber(*page) : 0;
    state.NewsPending = state.NewsSeen < state.NewsCurrent;
    return state.NewsPending;
}

bool MarkNewsSeen(TNewsState& state, const std::filesystem::path& newsFile) {
    state.NewsSeen = std::max(state.NewsSeen, state.NewsCurrent);
    state.NewsPending = false;
    return WriteNewsFile(newsFile, state.NewsSeen);
}

} // namespace viz::online

#pragma once
// The news number of the news page: the page carries the marker word
// "ZarUdor" followed by the number written in five characters.

#include <string_view>

namespace viz::online {

inline constexpr std::string_view kNewsMarker = "ZarUdor";
inline constexpr std::size_t kNewsNumberLength = 5;

// The integer in the five characters after the first marker of the page
// (UTF-8); 0 when there is no marker or those characters are not a number
// (the page may end before five of them).
int ParseNewsNumber(std::string_view page);

} // namespace viz::online

#include "online/news/news_page.h"

#include "online/http/reply_grammar.h"

namespace viz::online {

int ParseNewsNumber(std::string_view page) {
    const std::size_t at = page.find(kNewsMarker);
    if (at == std::string_view::npos) {
        return 0;
    }
    // Digits are single bytes in UTF-8, so any other character among the
    // five (a multi-byte one included) leaves them no number.
    const std::string_view digits = page.substr(at + kNewsMarker.size(), kNewsNumberLength);
    return http::ParseInteger(digits).value_or(0);
}

} // namespace viz::online

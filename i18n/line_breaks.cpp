#include "i18n/line_breaks.h"

namespace viz::i18n {

std::string WithPlainLineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\n' && c != '\r') {
            out.push_back(c);
            continue;
        }
        out.push_back('\n');
        // The other half of a two-character break belongs to this one.
        const char pair = c == '\n' ? '\r' : '\n';
        if (i + 1 < text.size() && text[i + 1] == pair) {
            ++i;
        }
    }
    return out;
}

} // namespace viz::i18n

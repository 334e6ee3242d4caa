/*
 * Gives the hover hints of the news and chat sirens. Each hint is read from a fixed table of UTF-8
 * strings with kLanguageCount cells, and the cell at the language's Index() is converted to a
 * QString.
 */
#include "app/menu/news_words.h"

#include <array>

namespace viz::app {
namespace {

using Cells = std::array<const char*, i18n::kLanguageCount>;

constexpr Cells kNews = {"Wxl News!",         "Новости Wxl!", "Wxl-News!",    "Actualités Wxl !",
                         "¡Noticias de Wxl!", "Wxl 新闻！",   "Notizie Wxl!", "Novinky Wxl!",
                         "Wxl ニュース！",    "Wxl 뉴스!"};
constexpr Cells kChat = {"Wxl Chat!",  "Чат Wxl!",  "Wxl-Chat!", "Chat Wxl !",     "¡Chat de Wxl!",
                         "Wxl 聊天！", "Chat Wxl!", "Chat Wxl!", "Wxl チャット！", "Wxl 채팅!"};

QString Cell(const Cells& cells, i18n::Language language) {
    return QString::fromUtf8(cells[static_cast<std::size_t>(language.Index())]);
}

} // namespace

QString NewsSirenHint(i18n::Language language) {
    return Cell(kNews, language);
}

QString ChatSirenHint(i18n::Language language) {
    return Cell(kChat, language);
}

} // namespace viz::app

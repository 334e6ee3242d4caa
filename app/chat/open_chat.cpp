/*
 * Opens the chat window modally from the main window, or shows the unavailable notice and stops
 * when the settings mark the chat as off. Before the window opens the chat file is rewritten from
 * the shared state and the indicator hook runs. ChatPending is cleared only after exec returns and
 * the form is destroyed.
 */
#include "app/chat/open_chat.h"

#include "app/chat/form_chat.h"
#include "i18n/language.h"
#include "i18n/word_table.h"
#include "online/chat/chat_file.h"
#include "table/attention.h"
#include "table/sound.h"

namespace viz::chat {
namespace {

inline constexpr int kRowChatUnavailable = 155;

} // namespace

void OpenChat(QWidget* parent, TChatContext& context) {
    windows::TWindowContext& window = context.Window;
    table::PlaySoundResource(window.Resources, window.Sound, "WOpenFo", false,
                             window.Settings.Sound);
    if (!window.Settings.ChatAvailable) {
        const std::string_view cell =
            i18n::Word(kRowChatUnavailable, i18n::Language(window.Settings.Language));
        // The word table cell is UTF-8; the context's attention hook, when given, takes precedence
        // over the program's own box.
        const QString text = QString::fromUtf8(cell.data(), static_cast<qsizetype>(cell.size()));
        if (context.ShowAttention) {
            context.ShowAttention(text);
        } else {
            table::ShowAttention(text, {}, {}, parent);
        }
        return;
    }
    online::WriteChatFile(online::ChatFilePath(window.ProgramDir),
                          online::ChatFileValues(context.State));
    if (context.ChatIndicatorOff) {
        context.ChatIndicatorOff();
    }
    {
        // The inner scope destroys the form, and with it the open-window count, before ChatPending
        // is cleared.
        TFormChat form(context, parent);
        form.exec();
    }
    context.State.ChatPending = false;
}

} // namespace viz::chat

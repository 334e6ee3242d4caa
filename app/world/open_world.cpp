/*
 * Opens the World Top Ten windows. The reading window is opened only while the WTAvailable setting
 * is on; otherwise an Attention message in the settings' language is shown instead. The
 * send-result window is opened without that check and returns the place it obtained.
 */
#include "app/world/open_world.h"

#include "app/world/form_server_read.h"
#include "app/world/form_server_write.h"
#include "i18n/language.h"
#include "i18n/word_table.h"
#include "table/attention.h"

namespace viz::world {
namespace {

inline constexpr int kRowWorldUnavailable = 154;

// Shows the unavailable message when the World Top Ten is paused.
bool Available(QWidget* parent, TWorldContext& context) {
    const storage::TSettings& settings = context.Window.Settings;
    if (settings.WTAvailable) {
        return true;
    }
    // The message is a word-table row in the current language, turned from UTF-8 into a QString.
    const std::string_view cell =
        i18n::Word(kRowWorldUnavailable, i18n::Language(settings.Language));
    const QString text = QString::fromUtf8(cell.data(), static_cast<qsizetype>(cell.size()));
    // A set ShowAttention hook takes precedence over the program's own box.
    if (context.ShowAttention) {
        context.ShowAttention(text);
    } else {
        table::ShowAttention(text, {}, {}, parent);
    }
    return false;
}

} // namespace

void OpenWorldTopTen(QWidget* parent, TWorldContext& context) {
    // OpeningCategory turns the remembered category into the one to open on.
    OpenWorldTopTen(parent, context, online::world::OpeningCategory(context.State.Category));
}

void OpenWorldTopTen(QWidget* parent, TWorldContext& context, int category) {
    if (!Available(parent, context)) {
        return;
    }
    TFormServerRead form(context, category, parent);
    form.exec();
}

std::optional<int> OpenSendResult(QWidget* parent, TWorldContext& context, int gameScore) {
    TFormServerWrite form(context, gameScore, parent);
    form.exec();
    // nullopt when the window was closed without a successful send.
    return form.Place();
}

} // namespace viz::world

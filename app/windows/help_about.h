#pragma once
// "Help" and "About" of the popup menu.

#include "app/windows/dialog_art.h"

#include <QString>
#include <QUrl>
#include <functional>
#include <string_view>

namespace viz::windows {

// The help page shipped beside the program.
inline constexpr std::string_view kHelpFileName = "Vizovu3.html";
// Shown first when the interface language is English.
inline constexpr std::string_view kHelpEnglishNotice =
    "Excuse!\n\rThe file of the help is not translated to the English language.";

struct THelpActions {
    // A message box; empty: QMessageBox.
    std::function<void(const QString& text)> Notice;
    // Opens a document with the desktop's handler; empty: QDesktopServices.
    std::function<bool(const QUrl& url)> Open;
};

// Opens the help page; a missing page gives the missing-file message.
// Returns whether the page was handed to the desktop.
bool ShowHelp(QWidget* parent, TWindowContext& context, const THelpActions& actions = {});

// The program's title, version and credits.
class TFormAbout : public TArtDialog {
public:
    explicit TFormAbout(TWindowContext& context, QWidget* parent = nullptr);
    static QString VersionText();

protected:
    void PaintContent(QPainter& p) override;
};

void ShowAbout(QWidget* parent, TWindowContext& context);

} // namespace viz::windows

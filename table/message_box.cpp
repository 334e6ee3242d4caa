/*
 * Shows modal message and Yes/No boxes. Each text first goes through MessageText, which passes
 * text without a carriage return unchanged and sends the rest to the shared line-break converter.
 */
#include "table/message_box.h"

#include "i18n/line_breaks.h"

namespace viz::table {

QString MessageText(const QString& text) {
    if (!text.contains(QLatin1Char('\r'))) {
        return text;
    }
    // The text makes a UTF-8 round trip through std::string for the converter.
    return QString::fromStdString(i18n::WithPlainLineBreaks(text.toStdString()));
}

void ShowMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                    const QString& text) {
    QMessageBox box(icon, title, MessageText(text), QMessageBox::Ok, parent);
    box.exec();
}

bool AskYesNoBox(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Question, title, MessageText(text),
                    QMessageBox::Yes | QMessageBox::No, parent);
    // Yes is the default button, and exec reports Yes only when Yes was chosen.
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

} // namespace viz::table

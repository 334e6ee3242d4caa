#pragma once
// The program's message boxes. Every text shown in one goes through
// MessageText, so a word-table line break (LF CR) shows as one line break.

#include <QMessageBox>
#include <QString>

class QWidget;

namespace viz::table {

// `text` with every "\n\r", "\r\n" and lone "\r" made one "\n".
QString MessageText(const QString& text);

// A modal message box with the single button "Ok".
void ShowMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                    const QString& text);

// A modal Yes/No question; true for Yes.
bool AskYesNoBox(QWidget* parent, const QString& title, const QString& text);

} // namespace viz::table

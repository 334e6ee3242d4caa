#pragma once
// The modal "Attention" box and the missing-file message.

#include <QString>

class QWidget;

namespace viz::table {

// Client width of the box for the widest text line, in pixels.
int AttentionClientWidth(int widestLine);

// Up to three lines (empty ones hidden); the third is a link opened with the
// desktop's default handler. Escape or "Ok" closes the box.
void ShowAttention(const QString& first, const QString& second, const QString& link,
                   QWidget* parent = nullptr);

// The word-table text "Can`t find the file" of the current language, a blank
// and the pack file name.
QString MissingFileMessage(const QString& cantFindTheFile, const QString& packFile);

} // namespace viz::table

#pragma once
// List items drawn with a small picture at the left and the text 20 pixels
// right of the item's left edge, at a fixed item height (the language list
// with its flags, the face designs with their icon).

#include <QStyledItemDelegate>

namespace viz::options {

class TIconItemDelegate : public QStyledItemDelegate {
public:
    TIconItemDelegate(int itemHeight, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    static constexpr int kTextIndent = 20;

private:
    int itemHeight_;
};

} // namespace viz::options

/*
 * Paints each list item itself: a highlight or base fill, a 16 x 16 icon two pixels from the left
 * and centred vertically, then the text from kTextIndent onwards; sizeHint keeps the style's width
 * but forces the height given at construction.
 */
#include "app/options/icon_item_delegate.h"

#include <QApplication>
#include <QPainter>

namespace viz::options {

TIconItemDelegate::TIconItemDelegate(int itemHeight, QObject* parent)
    : QStyledItemDelegate(parent), itemHeight_(itemHeight) {}

void TIconItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    QStyleOptionViewItem item(option);
    initStyleOption(&item, index);
    const QRect r = option.rect;
    const bool selected = (option.state & QStyle::State_Selected) != 0;
    painter->save();
    painter->fillRect(r, selected ? option.palette.highlight() : option.palette.base());
    const QPixmap picture = item.icon.pixmap(QSize(16, 16));
    if (!picture.isNull()) {
        // The device-independent size divides by the pixel ratio, so centring uses logical pixels
        // on high-density screens.
        const QSize size = picture.deviceIndependentSize().toSize();
        painter->drawPixmap(r.left() + 2, r.top() + (r.height() - size.height()) / 2, picture);
    }
    painter->setFont(item.font);
    painter->setPen(selected ? option.palette.highlightedText().color()
                             : option.palette.text().color());
    painter->drawText(r.adjusted(kTextIndent, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter,
                      item.text);
    painter->restore();
}

QSize TIconItemDelegate::sizeHint(const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(itemHeight_);
    return size;
}

} // namespace viz::options

#include "sheet.h"

#include "paint_util.h"

#include <QDir>
#include <QPainter>
#include <map>

namespace artgen {

bool WriteContactSheets(const std::vector<SheetItem>& items, const QString& folder, int zoom) {
    QDir().mkpath(folder);
    std::map<QString, std::vector<const SheetItem*>> groups;
    std::vector<QString> order;
    for (const SheetItem& item : items) {
        if (!groups.count(item.group))
            order.push_back(item.group);
        groups[item.group].push_back(&item);
    }
    bool ok = true;
    int number = 1;
    for (const QString& group : order) {
        const auto& list = groups[group];
        // Shelf packing into a sheet at most 1600 wide; big pictures are shown
        // at half size so a sheet stays readable.
        const int maxWidth = 1600 * std::max(1, zoom / 2), pad = 8, label = 14;
        std::vector<QRect> places;
        int x = pad, y = pad + 24, shelf = 0, width = 0;
        for (const SheetItem* item : list) {
            QSize s = item->image.size() * zoom;
            if (s.width() > 800)
                s /= 2;
            if (x + s.width() + pad > maxWidth && x > pad) {
                x = pad;
                y += shelf + label + pad;
                shelf = 0;
            }
            places.emplace_back(QPoint(x, y), s);
            x += std::max(s.width(), 60) + pad;
            shelf = std::max(shelf, s.height());
            width = std::max(width, x);
        }
        const int height = y + shelf + label + pad;
        QImage sheet = NewImage(QSize(std::max(width, 400), height), QColor(0, 92, 48));
        QPainter p(&sheet);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.setFont(Font("DejaVu Sans", 16, true));
        p.setPen(Qt::white);
        p.drawText(QRect(pad, 2, 1000, 22), Qt::AlignLeft | Qt::AlignVCenter, group);
        p.setFont(Font("DejaVu Sans", 10, false));
        for (std::size_t i = 0; i < list.size(); ++i) {
            p.drawImage(places[i], list[i]->image);
            p.setPen(QColor(255, 255, 210));
            p.drawText(QRect(places[i].left(), places[i].bottom() + 1,
                             std::max(places[i].width(), 60) + pad, label),
                       Qt::AlignLeft | Qt::AlignVCenter, list[i]->name);
        }
        p.end();
        QString file = group;
        file.replace(' ', '_');
        ok = sheet.save(
                 QString("%1/%2_%3.png").arg(folder).arg(number++, 2, 10, QChar('0')).arg(file)) &&
             ok;
    }
    return ok;
}

} // namespace artgen

/*
 * Paints a composed panel content and turns its hint into a tool tip. Pictures come by name from
 * the caller's lookup, digits go where StatsDigitPlaces says, and the painter state is saved and
 * restored around the drawing.
 */
#include "app/menu/stats_panel_view.h"

#include "app/passport/country_flag.h"
#include "table/render/fonts.h"
#include "table/render/pictures.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextDocument>

namespace viz::app {
namespace {

// The labels' sizes are Windows point sizes; the screen has 96 dots per
// inch.
int PointsToPixels(int points) {
    // Adding 36, half of 72, rounds to the nearest pixel: 8 points give 804 / 72 = 11, and 12
    // points give 16.
    return (points * 96 + 36) / 72;
}

void DrawLabel(QPainter& painter, int x, int y, const std::string& text, std::uint32_t colour,
               int points) {
    const QFont font =
        table::FaceFont(table::InstalledFace("MS Sans Serif"), PointsToPixels(points), true);
    painter.setFont(font);
    painter.setPen(table::ColorRef(colour));
    // drawText takes the baseline, so the ascent is added to put the text's top at y.
    painter.drawText(QPoint(x, y + QFontMetrics(font).ascent()), QString::fromStdString(text));
}

} // namespace

void PaintStatsPanel(QPainter& painter, const TStatsPanelContent& content,
                     const TPictureLookup& picture) {
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(10, 10, 16, 16), picture(content.Icon));
    const std::vector<TDigitPlace> places = StatsDigitPlaces(content.Text.size());
    for (std::size_t i = 0; i < places.size(); ++i) {
        const QImage& digit = picture(StatsDigitPicture(content.DigitSet, content.Text[i]));
        if (places[i].Width == 0) {
            painter.drawImage(places[i].X, kStatsDigitTop, digit);
        } else {
            painter.drawImage(
                QRect(places[i].X, kStatsDigitTop, places[i].Width, kStatsDigitHeight), digit);
        }
    }
    if (!content.Label.empty()) {
        DrawLabel(painter, 90, 10, content.Label, content.LabelColour, 8);
    }
    if (!content.Unit.empty()) {
        DrawLabel(painter, 90, 25, content.Unit, content.UnitColour, 12);
    }
    if (content.FlagCountry) {
        passport::DrawFlag(painter, QPoint(90, 10), *content.FlagCountry);
    }
    painter.restore();
}

QString StatsPanelToolTip(const std::string& utf8Hint) {
    const QString hint =
        QString::fromUtf8(utf8Hint.data(), static_cast<qsizetype>(utf8Hint.size()));
    // Text that Qt could take for rich text is escaped and wrapped in qt tags, so its markup shows
    // as literal characters.
    if (!Qt::mightBeRichText(hint)) {
        return hint;
    }
    return QStringLiteral("<qt>") + hint.toHtmlEscaped() + QStringLiteral("</qt>");
}

} // namespace viz::app

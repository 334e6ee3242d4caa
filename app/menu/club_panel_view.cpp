#include "app/menu/club_panel_view.h"

#include "i18n/cp1251.h"
#include "i18n/word_table.h"
#include "storage/club_format.h"
#include "table/button/button_painter.h"
#include "table/render/fonts.h"
#include "table/render/pictures.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace viz::app {
namespace {

QString FromSingleByte(std::string_view text) {
    return QString::fromStdString(i18n::Cp1251ToUtf8(text));
}

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A band with the face of the owner-drawn button (no caption).
void DrawBar(QPainter& painter, const QRect& rect, const TClubBarStyle& style, bool nata) {
    button::TButtonLook look;
    look.Width = rect.width();
    look.Height = rect.height();
    look.ColorSB = style.Face;
    look.KLightSB = style.Highlight;
    look.Nata = nata;
    look.Kontur = false;
    painter.drawImage(rect.topLeft(), button::BuildButtonFace(look));
}

} // namespace

TClubPanelInput ClubPanelInputFor(const storage::TSettings& settings,
                                  const std::filesystem::path& programDir,
                                  std::optional<TAccountRow> account) {
    TClubPanelInput input;
    input.Column = settings.ClubColumn == 2 ? 2 : 1;
    input.Path = programDir / std::string(storage::ClubFileNameFor(settings.NetGame));
    input.Language = i18n::Language(settings.Language);
    input.FixedFace = settings.FontSpecial1;
    // The LAN club has no account row.
    if (!settings.NetGame) {
        input.Account = std::move(account);
    }
    return input;
}

std::uint8_t SwitchedClubColumn(std::uint8_t column) {
    return column == 2 ? 1 : 2;
}

QFont ClubListFont(const std::string& fixedFace) {
    return table::FaceFont(table::InstalledFace(fixedFace), 11, false);
}

storage::TextWidth ClubTextWidth(const QFont& font) {
    return [metrics = QFontMetrics(font)](std::string_view text) {
        return metrics.horizontalAdvance(FromSingleByte(text));
    };
}

std::optional<TClubPanel> ShowClubPanel(const TClubPanelInput& input, storage::TClubState& club) {
    const int column = input.Column == 2 ? 2 : 1;
    const storage::TextWidth width = ClubTextWidth(ClubListFont(input.FixedFace));
    const auto texts = storage::ShowClubPanel(
        column, input.Path, i18n::ClubListHeader(i18n::kClubListScore, input.Language),
        i18n::ClubListHeader(i18n::kClubListRating, input.Language), width);
    if (!texts) {
        return std::nullopt;
    }
    TClubPanel panel;
    panel.Column = column;
    // The header comes from the word table, already UTF-8.
    panel.Header = FromUtf8(texts->Caption);
    for (std::size_t row = 0; row < panel.Rows.size(); ++row) {
        panel.Rows[row] = FromSingleByte(texts->Rows[row]);
        panel.RowEmpty[row] = texts->Lines[row].size() < 33 || texts->Lines[row][32] == '#';
    }
    if (input.Account) {
        const TAccountRow& account = *input.Account;
        panel.Rows[4] =
            FromSingleByte(storage::AccountClubRow(column, account.Nick, account.CycleGames,
                                                   account.Score, account.Games, account.Rating));
        panel.Row5Style = ClubRowStyle::Red;
        panel.RowEmpty[4] = false;
    }
    for (std::size_t k = 0; k < panel.TopThree.size(); ++k) {
        panel.TopThree[k] = FromSingleByte(texts->TopTen[k]);
    }
    panel.Lines = texts->Lines;
    club.ClubLines = texts->Lines;
    return panel;
}

TClubPanelPlacement ClubPanelPlacement(const layout::TGeometry& geometry) {
    TClubPanelPlacement placement;
    const int rowHeight = layout::ScaleValue(geometry, 30);
    const int left = layout::RoundEven(geometry.ScaleX * 180);
    const int width = layout::RoundEven(geometry.ScaleX * 400);
    const int firstRow = layout::RoundEven(geometry.ScaleY * 265);
    placement.Header =
        QRect(left, firstRow - rowHeight - layout::ScaleValue(geometry, 10), width, rowHeight);
    for (int k = 0; k < 5; ++k) {
        placement.Rows[static_cast<std::size_t>(k)] =
            QRect(left, firstRow + k * rowHeight, width, rowHeight);
    }
    placement.List = placement.Header.united(placement.Rows[4]);
    return placement;
}

TClubBarStyle ClubHeaderBar(const TClubPanelLook& look) {
    if (look.MenuDesign == 1) {
        return {button::ColourStyle::DadEdivo, 50, table::ColorRef(0x323280)};
    }
    return {button::ColourStyle::WxlBlue, 0,
            table::ColorRef(look.NewButtons ? 0xFF0000 : 0xFFFFC8)};
}

TClubBarStyle ClubRowBar(const TClubPanel& panel, const TClubPanelLook& look, int row) {
    if (look.MenuDesign == 1) {
        return {button::ColourStyle::DadEdivo, 0, table::ColorRef(0x32AFC8)};
    }
    if (row == 5 && panel.Row5Style == ClubRowStyle::Red) {
        return {button::ColourStyle::WxlRed, 0, QColor(Qt::white)};
    }
    return {button::ColourStyle::WxlNavy, 0, table::ColorRef(0xFFFF00)};
}

QFont ClubRowFont(const TClubPanel& panel, const layout::TGeometry& geometry,
                  const TClubPanelLook& look) {
    // The list keeps its columns in the fixed face; the largest size that
    // lets every line fit its bar between the caps is used.
    const TClubPanelPlacement placement = ClubPanelPlacement(geometry);
    const int barWidth = placement.Header.width();
    const int margin = std::max(6, layout::ScaleValue(geometry, 10));
    int pixels = layout::FontSize(layout::ScaleValue(geometry, 14), look.FixedPercent);
    const int smallest = std::max(6, layout::FontSize(layout::ScaleValue(geometry, 9), 100));
    const QString face = table::InstalledFace(look.FixedFace);
    const std::array<QString, 5> rows = AlignedClubRows(panel);
    QFont font = table::FaceFont(face, pixels, true);
    auto widest = [&](const QFontMetrics& metrics) {
        int widestText = metrics.horizontalAdvance(panel.Header.trimmed());
        for (const QString& row : rows) {
            widestText = std::max(widestText, metrics.horizontalAdvance(row));
        }
        return widestText;
    };
    while (pixels > smallest && widest(QFontMetrics(font)) > barWidth - 2 * margin) {
        font = table::FaceFont(face, --pixels, true);
    }
    return font;
}

std::array<QString, 5> AlignedClubRows(const TClubPanel& panel) {
    qsizetype longest = 0;
    for (const QString& row : panel.Rows) {
        longest = std::max(longest, row.size());
    }
    std::array<QString, 5> rows;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        rows[k] = panel.Rows[k].leftJustified(longest, QLatin1Char(' '));
    }
    return rows;
}

void DrawClubHeader(table::TImageControl& image, const TClubPanel& panel,
                    const layout::TGeometry& geometry, const TClubPanelLook& look) {
    const QRect header = ClubPanelPlacement(geometry).Header;
    QImage& canvas = image.Canvas();
    if (canvas.size() != header.size()) {
        image.Place(header);
    }
    canvas.fill(Qt::transparent);
    const TClubBarStyle style = ClubHeaderBar(look);
    const QFont font = ClubRowFont(panel, geometry, look);
    const QFontMetrics metrics(font);

    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    const QRect band(QPoint(0, 0), header.size());
    DrawBar(painter, band, style, look.NewButtons);
    // Centred with its blanks, as the rows are, so the header's column titles
    // stand over the row columns: the header has one blank more at each end.
    const int left = (band.width() - metrics.horizontalAdvance(panel.Header)) / 2;
    const int baseline = (band.height() - metrics.height()) / 2 + metrics.ascent();
    // A shadow in the text colour at half strength keeps the light titles
    // readable on the light band.
    const QColor shadow(style.Text.red() / 2, style.Text.green() / 2, style.Text.blue() / 2);
    painter.setPen(shadow);
    painter.drawText(left + 1, baseline + 1, panel.Header);
    painter.setPen(style.Text);
    painter.drawText(left, baseline, panel.Header);
    painter.end();
    image.Refresh();
}

} // namespace viz::app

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

enum class FaceStyle { Red, Blue, Navy, Purple };

// A bar with the face of the owner-drawn button (no caption).
void DrawBar(QPainter& painter, const QRect& rect, FaceStyle style, int percent, bool nata) {
    button::TButtonLook look;
    look.Width = rect.width();
    look.Height = rect.height();
    look.KLightSB = percent;
    look.Nata = nata;
    look.Kontur = false;
    switch (style) {
    case FaceStyle::Red:
        look.ColorSB = button::ColourStyle::WxlRed;
        break;
    case FaceStyle::Blue:
        look.ColorSB = button::ColourStyle::WxlBlue;
        break;
    case FaceStyle::Navy:
        look.ColorSB = button::ColourStyle::WxlNavy;
        break;
    case FaceStyle::Purple:
        look.ColorSB = button::ColourStyle::DadEdivo;
        break;
    }
    painter.drawImage(rect.topLeft(), button::BuildButtonFace(look));
}

struct Colours {
    FaceStyle HeaderFace = FaceStyle::Blue;
    int HeaderLight = 0;
    QColor HeaderText;
    FaceStyle RowFace = FaceStyle::Navy;
    QColor RowText;
    FaceStyle Row5Face = FaceStyle::Navy;
    QColor Row5Text;
};

Colours ColoursFor(const TClubPanel& panel, const TClubPanelLook& look) {
    Colours colours;
    if (look.MenuDesign == 1) {
        colours.HeaderFace = FaceStyle::Purple;
        colours.HeaderLight = 50;
        colours.HeaderText = table::ColorRef(0x323280);
        colours.RowFace = FaceStyle::Purple;
        colours.RowText = table::ColorRef(0x32AFC8);
        colours.Row5Face = FaceStyle::Purple;
        colours.Row5Text = colours.RowText;
        return colours;
    }
    colours.HeaderText = table::ColorRef(look.NewButtons ? 0xFF0000 : 0xFFFFC8);
    colours.RowText = table::ColorRef(0xFFFF00);
    const bool account = panel.Row5Style == ClubRowStyle::Red;
    colours.Row5Face = account ? FaceStyle::Red : FaceStyle::Navy;
    colours.Row5Text = account ? QColor(Qt::white) : colours.RowText;
    return colours;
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

int ClubPanelRowAt(const layout::TGeometry& geometry, QPoint point) {
    const TClubPanelPlacement placement = ClubPanelPlacement(geometry);
    const QPoint onScreen = point + placement.List.topLeft();
    for (int k = 0; k < 5; ++k) {
        if (placement.Rows[static_cast<std::size_t>(k)].contains(onScreen)) {
            return k + 1;
        }
    }
    return 0;
}

void DrawClubPanel(table::TImageControl& image, const TClubPanel& panel,
                   const layout::TGeometry& geometry, const TClubPanelLook& look) {
    const TClubPanelPlacement placement = ClubPanelPlacement(geometry);
    QImage& canvas = image.Canvas();
    if (canvas.size() != placement.List.size()) {
        image.Place(placement.List);
    }
    canvas.fill(Qt::transparent);
    const QPoint origin = placement.List.topLeft();
    const Colours colours = ColoursFor(panel, look);

    // The list keeps its columns in the fixed face; the largest size that
    // lets every line fit its bar is used.
    const int barWidth = placement.Header.width();
    const int margin = std::max(6, layout::ScaleValue(geometry, 10));
    int pixels = layout::FontSize(layout::ScaleValue(geometry, 14), look.FixedPercent);
    const int smallest = std::max(6, layout::FontSize(layout::ScaleValue(geometry, 9), 100));
    const QString face = table::InstalledFace(look.FixedFace);
    QFont font = table::FaceFont(face, pixels, true);
    auto widest = [&](const QFontMetrics& metrics) {
        int widestText = metrics.horizontalAdvance(panel.Header.mid(1));
        for (const QString& row : panel.Rows) {
            widestText = std::max(widestText, metrics.horizontalAdvance(row));
        }
        return widestText;
    };
    while (pixels > smallest && widest(QFontMetrics(font)) > barWidth - 2 * margin) {
        font = table::FaceFont(face, --pixels, true);
    }
    const QFontMetrics metrics(font);
    const int textLeft = (barWidth - widest(metrics)) / 2;

    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    auto baseline = [&](const QRect& bar) {
        return bar.top() + (bar.height() - metrics.height()) / 2 + metrics.ascent();
    };

    const QRect header = placement.Header.translated(-origin);
    DrawBar(painter, header, colours.HeaderFace, colours.HeaderLight, look.NewButtons);
    // The header's first character is a blank that stands over the left edge
    // of the rows, so its column titles sit over the row columns.
    const int headerLeft = textLeft - metrics.horizontalAdvance(panel.Header.left(1));
    // A shadow in the text colour at half strength keeps the light titles
    // readable on the light band.
    const QColor shadow(colours.HeaderText.red() / 2, colours.HeaderText.green() / 2,
                        colours.HeaderText.blue() / 2);
    painter.setPen(shadow);
    painter.drawText(header.left() + headerLeft + 1, baseline(header) + 1, panel.Header);
    painter.setPen(colours.HeaderText);
    painter.drawText(header.left() + headerLeft, baseline(header), panel.Header);

    for (int k = 0; k < 5; ++k) {
        const std::size_t index = static_cast<std::size_t>(k);
        const bool pressed = look.PressedRow == k + 1 && !panel.RowEmpty[index];
        const QRect bar = placement.Rows[index].translated(-origin);
        const bool last = k == 4;
        DrawBar(painter, bar, last ? colours.Row5Face : colours.RowFace, 0, look.NewButtons);
        QColor text = last ? colours.Row5Text : colours.RowText;
        if (look.HotRow == k + 1 && !panel.RowEmpty[index]) {
            text = table::ColorRef(0x00FFFF);
        } else if (panel.RowEmpty[index]) {
            text.setAlpha(150);
        }
        painter.setPen(text);
        const int shift = pressed ? 1 : 0;
        painter.drawText(bar.left() + textLeft + shift, baseline(bar) + shift, panel.Rows[index]);
    }
    painter.end();
    image.Refresh();
}

} // namespace viz::app

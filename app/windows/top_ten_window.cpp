/*
 * Builds the local Top Ten dialog. The constructor reads the club file that matches the NetGame
 * setting, splits it into ten name and score rows with TopTenRows and starts two animations.
 * PaintContent then draws a rounded panel, the mode heading, the column heads and the ten rows.
 * The file is read only once, so the dialog shows it as it was when the dialog opened.
 */
#include "app/windows/top_ten_window.h"

#include "i18n/cp1251.h"
#include "i18n/language.h"
#include "storage/club_file.h"
#include "storage/club_format.h"

#include <QPainter>
#include <QPainterPath>

namespace viz::windows {
namespace {

inline constexpr int kRowTopTen = 3;
inline constexpr int kRowScore = 1054;
inline constexpr int kClientWidth = 460;
inline constexpr int kClientHeight = 700;
inline constexpr int kPictureX = 5;

QString FromAnsi(const std::string& s) {
    return QString::fromStdString(i18n::Cp1251ToUtf8(s));
}

} // namespace

// Row n comes from index 4+n: n=1 reads index 5, the sixth line, and n=10 reads index 14. A line
// of at most 20 characters gives only a name. A longer line also gives a score of up to 6
// characters, starting at the 21st.
std::array<TTopTenRow, 10> TopTenRows(const std::vector<std::string>& lines) {
    std::array<TTopTenRow, 10> rows;
    for (std::size_t n = 1; n <= 10; ++n) {
        const std::size_t index = 4 + n; // line 5 + n, 0-based
        if (index >= lines.size()) {
            continue;
        }
        const std::string& line = lines[index];
        rows[n - 1].Name = line.substr(0, std::min<std::size_t>(20, line.size()));
        if (line.size() > 20) {
            rows[n - 1].Score = line.substr(20, 6);
        }
    }
    return rows;
}

TFormTopTen::TFormTopTen(TWindowContext& context, QWidget* parent)
    : TArtDialog(context, "TopTen",
                 "TopTen" +
                     std::string(i18n::PictureSuffix(i18n::Language(context.Settings.Language))),
                 parent) {
    setWindowTitle(Word(kRowTopTen));
    setFixedSize(kClientWidth, kClientHeight);
    const std::filesystem::path file =
        context_.ProgramDir / std::string(storage::ClubFileNameFor(context_.Settings.NetGame));
    // If the club file cannot be read, rows_ keeps ten empty rows and only the place numbers are
    // painted.
    if (const auto lines = storage::ReadClubFile(file)) {
        rows_ = TopTenRows(*lines);
    }
    const bool animate = context_.Settings.GifAnimation;
    if (TAnimatedPicture* top = AddAnimation(QRect(50, 575, 240, 120), "GTopTen")) {
        top->Start(animate);
    }
    // The emblem follows NetGame, like the club file chosen above.
    if (TAnimatedPicture* emblem = AddAnimation(QRect(340 + kPictureX, 565, 60, 75),
                                                context_.Settings.NetGame ? "GClubG" : "GClubF")) {
        emblem->Start(animate);
    }
    AddOkButton(QRect(300, 652, 150, 36));
    ApplyWindowCursors(this, context_);
}

void TFormTopTen::PaintContent(QPainter& p) {
    const storage::TSettings& s = context_.Settings;
    const QPoint origin(kPictureX, 0);
    const int panelTop = HeaderBandHeight() + 4;
    QPainterPath panel;
    // The panel begins 4 pixels below the header band, which the header caps at 70, and it ends at
    // y 560, above the animations.
    panel.addRoundedRect(QRectF(kPictureX + 4, panelTop, 442, 560 - panelTop), 10, 10);
    p.fillPath(panel, Purple() ? QColor(245, 228, 255, 225) : QColor(252, 249, 238));
    p.setPen(QPen(Purple() ? QColor(136, 0, 226) : QColor(150, 110, 60), 1.5));
    p.drawPath(panel);

    p.setFont(SmallFont(s, 20, true));
    p.setPen(QColor(0, 0, 0));
    p.drawText(QRect(origin + QPoint(0, 85), QSize(450, 30)), Qt::AlignHCenter | Qt::AlignTop,
               s.NetGame ? "WINDOWS. NET GAMES" : "WINDOWS. LOCAL GAMES WITH PC");
    p.setFont(SmallFont(s, 20));
    p.setPen(QColor(128, 0, 0));
    p.drawText(QRect(origin + QPoint(70, 120), QSize(160, 28)), Qt::AlignHCenter | Qt::AlignTop,
               Word(kRowTopTen));
    p.drawText(QRect(origin + QPoint(250, 120), QSize(150, 28)), Qt::AlignHCenter | Qt::AlignTop,
               Word(kRowScore));
    p.setPen(QPen(QColor(128, 0, 0, 120), 1));
    p.drawLine(origin + QPoint(60, 146), origin + QPoint(400, 146));
    for (int n = 1; n <= 10; ++n) {
        const TTopTenRow& row = rows_[static_cast<std::size_t>(n - 1)];
        // Rows start at y 150 and are 33 pixels apart, so row 10 starts at y 447; places 1 to 3
        // are drawn in red, the others in navy.
        const int y = 150 + 33 * (n - 1);
        p.setPen(n <= 3 ? QColor(255, 0, 0) : QColor(0, 0, 128));
        p.drawText(QRect(origin + QPoint(70, y), QSize(25, 30)), Qt::AlignLeft | Qt::AlignTop,
                   QString::number(n) + ".");
        // Names and scores are stored as Windows-1251 bytes and decoded here; trimming drops the
        // spaces left in the fixed-width fields.
        p.drawText(QRect(origin + QPoint(95, y), QSize(220, 30)), Qt::AlignLeft | Qt::AlignTop,
                   FromAnsi(row.Name).trimmed());
        p.drawText(QRect(origin + QPoint(300, y), QSize(80, 30)), Qt::AlignRight | Qt::AlignTop,
                   FromAnsi(row.Score).trimmed());
    }
}

// Runs the dialog modally; the dialog lives on the stack and is destroyed when exec returns.
void ShowLocalTopTen(QWidget* parent, TWindowContext& context) {
    TFormTopTen window(context, parent);
    window.exec();
}

} // namespace viz::windows

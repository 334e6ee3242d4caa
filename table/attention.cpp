/*
 * Builds and runs the modal "Attention" box: a drawn warning sign, up to three centred text lines
 * (the last a clickable link) and the program's red "Ok" button. The widest line, measured in the
 * box's bold 20-pixel font, sets the box width through AttentionClientWidth, and the button is
 * sized from that width. The call blocks until the box is closed.
 */
#include "table/attention.h"

#include "table/button/dad_edivo_button.h"
#include "table/message_box.h"
#include "table/render/pictures.h"

#include <QDesktopServices>
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QUrl>
#include <QVBoxLayout>

namespace viz::table {

int AttentionClientWidth(int widestLine) {
    // Example: a widest line of 300 pixels gives 359 and a box of 409. A line of 200 gives 259,
    // which is below 350, so the box stays at its 400-pixel minimum.
    const int width = widestLine + 59;
    return width >= 350 ? width + 50 : 400;
}

QString MissingFileMessage(const QString& cantFindTheFile, const QString& packFile) {
    // The caller supplies both parts; only a single blank goes between them.
    return cantFindTheFile + " " + packFile;
}

namespace {

// Drawn at run time, so the box needs no picture resource.
QPixmap AttentionPicture() {
    // A 48 x 48 warning sign.
    QPixmap pixmap(48, 48);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPolygonF triangle;
    triangle << QPointF(24, 3) << QPointF(46, 44) << QPointF(2, 44);
    p.setPen(QPen(QColor(120, 0, 0), 2));
    p.setBrush(QColor(230, 40, 40));
    p.drawPolygon(triangle);
    p.setPen(Qt::white);
    QFont f("DejaVu Sans");
    f.setPixelSize(28);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(0, 12, 48, 32), Qt::AlignCenter, "!");
    return pixmap;
}

} // namespace

void ShowAttention(const QString& firstText, const QString& secondText, const QString& linkText,
                   QWidget* parent) {
    const QString first = MessageText(firstText);
    const QString second = MessageText(secondText);
    const QString link = MessageText(linkText);
    // The box lives on the stack. The layout, labels and button are parented to it and go with it
    // when ShowAttention returns.
    QDialog box(parent);
    box.setObjectName("Attention");
    box.setWindowTitle("Attention");
    QFont font("Comic Sans MS");
    font.setPixelSize(20);
    font.setBold(true);
    QFontMetrics metrics(font);
    int widest = 0;
    // A line with a break is as wide as its widest part.
    for (const QString& line : {first, second, link})
        for (const QString& part : line.split(QLatin1Char('\n')))
            widest = std::max(widest, metrics.horizontalAdvance(part));
    // Measured in the same font the labels and button use, so the width fits what is shown.
    const int width = AttentionClientWidth(widest);

    auto* layout = new QVBoxLayout(&box);
    auto* picture = new QLabel(&box);
    picture->setPixmap(AttentionPicture());
    picture->setAlignment(Qt::AlignCenter);
    layout->addWidget(picture);
    auto addLine = [&](const QString& text, bool isLink) {
        // An empty line gets no label at all, so it leaves no blank row in the box.
        if (text.isEmpty())
            return;
        auto* label = new QLabel(text, &box);
        QFont f = font;
        f.setUnderline(isLink);
        label->setFont(f);
        label->setAlignment(Qt::AlignCenter);
        if (isLink) {
            label->setStyleSheet("color: blue");
            label->setCursor(Qt::PointingHandCursor);
            label->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
            // The HTML-escaped text fills both the anchor target and its shown text, because arg
            // replaces every %1. Characters such as '<' or '"' therefore stay literal.
            label->setText(
                QString("<a href=\"%1\" style=\"color: blue\">%1</a>").arg(text.toHtmlEscaped()));
            QObject::connect(label, &QLabel::linkActivated, [](const QString& target) {
                // QUrl::fromUserInput also accepts a bare host name without a scheme.
                QDesktopServices::openUrl(QUrl::fromUserInput(target));
            });
        }
        layout->addWidget(label);
    };
    addLine(first, false);
    addLine(second, false);
    addLine(link, true);
    // The program's own owner-drawn button, red with a white caption.
    auto* ok = new button::TDadEdivoButton(QStringLiteral("Ok"), &box);
    ok->setObjectName(QStringLiteral("Ok"));
    ok->SetColorSB(button::TColorSB::WxlRed);
    ok->SetFontColor(Qt::white);
    ok->SetColorMouse(ColorRef(0x00FFFF));
    ok->SetLightFont(true);
    ok->setFont(font);
    // Ten pixels narrower than the box, at the 30-pixel standard height; as default button it also
    // answers Enter.
    ok->setFixedSize(width - 10, button::StandardHeight(button::THeightSB::Wxl30));
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &box, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    box.setFixedWidth(width);
    box.exec();
}

} // namespace viz::table

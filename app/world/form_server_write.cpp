/*
 * A modal dialog that shows the cycle's score and the passport, and posts that score to the World
 * Top Ten board. Send calls Boards.PostResult with the score and the passport settings. On success
 * it stores the returned place, turns Send off and repaints so the place appears under the
 * passport panel. On failure it plays a sound and shows a message, and place_ stays empty so Send
 * can be tried again. The passport button opens the passport window through the hook and then
 * re-evaluates Send, because the passport decides whether posting is allowed.
 */
#include "app/world/form_server_write.h"

#include "i18n/cp1251.h"
#include "i18n/language.h"
#include "online/profile/country_table.h"
#include "online/profile/passport.h"
#include "table/message_box.h"
#include "table/sound.h"

#include <QAbstractButton>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

namespace viz::world {
namespace {

// Row numbers passed to Word() for the dialog's texts.
inline constexpr int kRowUnableToWrite = 156;
inline constexpr int kRowSend = 158;
inline constexpr int kRowClose = 159;
inline constexpr int kRowYourScore = 160;
inline constexpr int kRowYourPlace = 161;
inline constexpr int kRowPassport = 163;
inline constexpr int kRowNick = 164;
inline constexpr int kRowCountry = 165;
inline constexpr int kRowCity = 166;
inline constexpr int kRowSex = 167;
inline constexpr int kRowMale = 174;
inline constexpr int kRowFemale = 175;

inline constexpr int kClientWidth = 480;
inline constexpr int kClientHeight = 560;
// The top of the content area: the animation starts at kTop + 6, and HeaderBandHeight keeps the
// header band above this line.
inline constexpr int kTop = 70;

std::string GreyTitleName(const storage::TSettings& settings) {
    return "WorldTop" + std::string(i18n::PictureSuffix(i18n::Language(settings.Language)));
}

} // namespace

TFormServerWrite::TFormServerWrite(TWorldContext& context, int gameScore, QWidget* parent)
    : TArtDialog(context.Window, "ServerWrite", GreyTitleName(context.Window.Settings), parent),
      world_(context), gameScore_(gameScore) {
    const storage::TSettings& s = context_.Settings;
    setWindowTitle(QStringLiteral("World Top Ten"));
    setFixedSize(kClientWidth, kClientHeight);

    // Centred at x = (480 - 240) / 2 = 120. AddAnimation can return null, so the animation is
    // started only when one was created.
    if (windows::TAnimatedPicture* top =
            AddAnimation(QRect((kClientWidth - 240) / 2, kTop + 6, 240, 120), "GTopTen")) {
        top->Start(s.GifAnimation);
    }

    // The button row sits at y = 512; with a height of 38 it ends at 550, leaving 10 px at the
    // bottom.
    const int buttonsY = kClientHeight - 48;
    buttonPassport_ = windows::MakeWindowButton(this, Word(kRowPassport), s, Purple());
    buttonPassport_->setObjectName("ButtonPassport");
    buttonPassport_->setGeometry(16, buttonsY, 140, 38);
    // With no OpenPassport hook the button stays disabled; ButtonPassportClick checks the hook as
    // well, since it can be called directly.
    buttonPassport_->setEnabled(static_cast<bool>(world_.OpenPassport));
    connect(buttonPassport_, &QAbstractButton::clicked, this, [this] { ButtonPassportClick(); });

    buttonSend_ = windows::MakeWindowButton(this, Word(kRowSend), s, Purple());
    buttonSend_->setObjectName("ButtonSend");
    buttonSend_->setGeometry((kClientWidth - 140) / 2, buttonsY, 140, 38);
    // Only a QPushButton can be the default button, so Enter triggers Send only when the factory
    // made one.
    if (auto* push = qobject_cast<QPushButton*>(buttonSend_)) {
        push->setDefault(true);
    }
    connect(buttonSend_, &QAbstractButton::clicked, this, [this] { ButtonSendClick(); });

    buttonClose_ = windows::MakeWindowButton(this, Word(kRowClose), s, Purple());
    buttonClose_->setObjectName("ButtonClose");
    buttonClose_->setGeometry(kClientWidth - 156, buttonsY, 140, 38);
    connect(buttonClose_, &QAbstractButton::clicked, this, [this] {
        // The touch effect plays only when the setting is on and the hook is set; the dialog
        // closes either way.
        if (context_.Settings.SaluteButtons && context_.TouchEffect) {
            context_.TouchEffect();
        }
        accept();
    });

    windows::ApplyWindowCursors(this, context_);
    // Sets Send's starting state from the passport hook, since place_ is still empty.
    UpdateSend();
}

int TFormServerWrite::HeaderBandHeight() const {
    // Caps the header at 68 px: a style header of 90 gives 68, so the band never overlaps the
    // animation at y = 76.
    return std::min(windows::HeaderHeight(art_.Style), kTop - 2);
}

void TFormServerWrite::UpdateSend() {
    // Once a place is stored, Send stays off for good. An empty hook counts as "not allowed" and
    // is checked before it is called.
    const bool allowed = !place_ && world_.PassportAllowsPosting && world_.PassportAllowsPosting();
    buttonSend_->setEnabled(allowed);
}

void TFormServerWrite::Message(const QString& text) {
    if (world_.ShowMessage) {
        world_.ShowMessage(text);
    } else {
        table::ShowMessageBox(this, QMessageBox::Information, windowTitle(), text);
    }
}

void TFormServerWrite::ButtonSendClick() {
    // The handler is public and can run while the button is disabled; this guard keeps a result
    // from being posted twice or without a valid passport.
    if (!buttonSend_->isEnabled()) {
        return;
    }
    const std::optional<int> place =
        world_.Boards.PostResult(online::world::PassportResult(context_.Settings, gameScore_));
    // A nullopt from PostResult means the post failed; place_ stays empty, so UpdateSend leaves
    // Send on for another try.
    if (!place) {
        table::PlaySoundResource(context_.Resources, context_.Sound, "WWrongs", false,
                                 context_.Settings.Sound);
        Message(Word(kRowUnableToWrite));
        return;
    }
    place_ = *place;
    UpdateSend();
    update();
}

void TFormServerWrite::ButtonPassportClick() {
    if (!world_.OpenPassport) {
        return;
    }
    table::PlaySoundResource(context_.Resources, context_.Sound, "WOpenFo", false,
                             context_.Settings.Sound);
    world_.OpenPassport();
    // The passport window may change the nick, city or the posting check, so Send is re-evaluated
    // and the panel repainted.
    UpdateSend();
    update();
}

void TFormServerWrite::PaintContent(QPainter& p) {
    const storage::TSettings& s = context_.Settings;
    const QColor label = QColor(128, 0, 0);
    const QColor value = QColor(0, 0, 128);

    // The score under the animation.
    int y = kTop + 132;
    p.setFont(windows::SmallFont(s, 20, true));
    p.setPen(Purple() ? QColor(255, 255, 0) : label);
    p.drawText(QRect(0, y, kClientWidth, 26), Qt::AlignCenter, Word(kRowYourScore) + ":");
    y += 26;
    p.setFont(windows::LargeFont(s, 40, true));
    p.setPen(Purple() ? QColor(40, 0, 70) : QColor(60, 0, 0));
    // The score is drawn twice: first 2 px down and right in a dark colour as a shadow, then in
    // green on top.
    p.drawText(QRect(2, y + 2, kClientWidth, 50), Qt::AlignCenter, QString::number(gameScore_));
    p.setPen(QColor(0, 170, 0));
    p.drawText(QRect(0, y, kClientWidth, 50), Qt::AlignCenter, QString::number(gameScore_));
    y += 58;

    // The passport.
    const QRect panelRect(24, y, kClientWidth - 48, 4 * 28 + 46);
    QPainterPath panel;
    panel.addRoundedRect(QRectF(panelRect), 10, 10);
    p.fillPath(panel, Purple() ? QColor(245, 228, 255, 225) : QColor(252, 249, 238));
    p.setPen(QPen(Purple() ? QColor(136, 0, 226) : QColor(150, 110, 60), 1.5));
    p.drawPath(panel);
    p.setFont(windows::SmallFont(s, 17, true));
    p.setPen(label);
    p.drawText(QRect(panelRect.left(), y + 6, panelRect.width(), 26), Qt::AlignCenter,
               Word(kRowPassport));
    const bool russian = i18n::Language(s.Language) == i18n::kRussian;
    const online::profile::TCountry& country = online::profile::CountryOf(s.TopCountry);
    // The country name is shown in Russian only for the Russian language, and in English
    // otherwise.
    const std::string_view countryName = russian ? country.Russian : country.English;
    const bool female = online::profile::IsFemaleSex(s.TopSex);
    struct TLine {
        int Row;
        QString Text;
    };
    const TLine lines[] = {
        {kRowNick, QString::fromStdString(s.TopNick)},
        {kRowCity, QString::fromStdString(s.TopCity)},
        {kRowCountry,
         QString::fromUtf8(countryName.data(), static_cast<qsizetype>(countryName.size()))},
        {kRowSex, Word(female ? kRowFemale : kRowMale)},
    };
    int lineY = y + 38;
    for (const TLine& line : lines) {
        p.setFont(windows::SmallFont(s, 16));
        p.setPen(label);
        p.drawText(QRect(panelRect.left() + 16, lineY, 140, 26), Qt::AlignRight | Qt::AlignVCenter,
                   Word(line.Row) + ":");
        int x = panelRect.left() + 170;
        // The flag is drawn between save and restore so pen or font changes made by the hook do
        // not reach the text; the text then moves 22 px right.
        if (line.Row == kRowCountry && world_.DrawFlag) {
            p.save();
            world_.DrawFlag(p, QPoint(x, lineY + 7), s.TopCountry);
            p.restore();
            x += 22;
        }
        if (line.Row == kRowSex) {
            const QImage face =
                windows::BuiltinPicture(context_, female ? "FaceWoman16" : "FaceMan16");
            // If the face picture is not loaded, nothing is drawn and the text keeps its place.
            if (!face.isNull()) {
                p.drawImage(QPoint(x, lineY + 5), face);
                x += 22;
            }
        }
        p.setFont(windows::SmallFont(s, 17, true));
        p.setPen(value);
        p.drawText(QRect(x, lineY, panelRect.right() - x - 8, 26), Qt::AlignLeft | Qt::AlignVCenter,
                   line.Text);
        lineY += 28;
    }
    // QRect::bottom() is top + height - 1, so the place line starts 10 px below the panel.
    y = panelRect.bottom() + 10;

    // The place, once the result was sent.
    if (place_) {
        p.setFont(windows::SmallFont(s, 22, true));
        p.setPen(Purple() ? QColor(255, 255, 0) : label);
        p.drawText(QRect(0, y, kClientWidth, 30), Qt::AlignCenter,
                   Word(kRowYourPlace) + ": " + QString::number(*place_));
    }
}

} // namespace viz::world

/*
 * Shows the statistics dialog and handles the like vote. On first show, FormShow reads the record
 * through the statistics service and turns it into value texts with StatValues. Cell and LabelText
 * pair those values with the word-table labels, and PaintContent draws them as a rounded
 * two-column panel with a footnote under it. ButtonLikeClick first makes sure the settings hold a
 * usable nick through EnsureNick, then sends the like, updates the shown figures in place and
 * stores the like mark through the SaveSettings hook. Messages and the nick prompt go through the
 * context's hooks when they are set, and through Qt dialogs otherwise.
 */
#include "app/stats/form_stat.h"

#include "app/account/account_words.h"
#include "i18n/cp1251.h"
#include "i18n/language.h"
#include "online/profile/field_rules.h"
#include "online/profile/passport.h"
#include "table/message_box.h"
#include "table/sound.h"

#include <QAbstractButton>
#include <QInputDialog>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <algorithm>

namespace viz::stats {
namespace {

inline constexpr int kRowClose = 159;
inline constexpr int kRowNick = 164;
inline constexpr int kRowCaption = 182;
inline constexpr int kRowLike = 187;
inline constexpr int kRowCouldNotConnect = 188;
inline constexpr int kRowSinceVersion = 1019;

// Layout in client pixels: the panel starts at 78 (kTop + 8) and its grid at 84, so ten 30-pixel
// rows end the grid at 384; the buttons sit at 445, 50 pixels above the bottom.
inline constexpr int kClientWidth = 600;
inline constexpr int kClientHeight = 495;
inline constexpr int kTop = 70;
inline constexpr int kPanelLeft = 20;
inline constexpr int kPanelTop = kTop + 8;
inline constexpr int kGridTop = kPanelTop + 6;
inline constexpr int kRowHeight = 30;
inline constexpr int kLabelWidth = 390;
inline constexpr int kButtonsY = kClientHeight - 50;

// The mark of the lines counted since version 5.2, explained under the grid.
const QString kSinceMark = QStringLiteral("*");

// Name of the grey title picture: "Stat" followed by the picture suffix of the settings' language.
std::string GreyTitleName(const storage::TSettings& settings) {
    return "Stat" + std::string(i18n::PictureSuffix(i18n::Language(settings.Language)));
}

// The passport still has no nick of the player's own.
bool NeedsNick(const std::string& topNick) {
    // True for the default nick and for any nick whose lamp is not green, so EnsureNick keeps
    // asking in both cases.
    return topNick == online::profile::kPassportDefaultNick ||
           online::profile::NickLampUtf8(topNick) != online::profile::TLamp::Green;
}

} // namespace

// stats_ keeps a reference to the context, so the context must outlive the dialog; the buttons are
// children of the dialog and Qt owns them.
TFStat::TFStat(TStatContext& context, QWidget* parent)
    : TArtDialog(context.Window, "Stat", GreyTitleName(context.Window.Settings), parent),
      stats_(context) {
    const storage::TSettings& s = context_.Settings;
    setWindowTitle(Word(kRowCaption));
    setFixedSize(kClientWidth, kClientHeight);

    buttonLike_ = windows::MakeWindowButton(this, Word(kRowLike), s, Purple());
    buttonLike_->setObjectName("ButtonLike");
    buttonLike_->setGeometry(kPanelLeft, kButtonsY, 300, 38);
    // The service counts one like per player; a player who liked the game
    // already is not asked again.
    buttonLike_->setEnabled(!s.Liked);
    connect(buttonLike_, &QAbstractButton::clicked, this, [this] { ButtonLikeClick(); });

    buttonClose_ = windows::MakeWindowButton(this, Word(kRowClose), s, Purple());
    buttonClose_->setObjectName("ButtonClose");
    // Right-aligned: 600 - 20 - 160 = 420, so the close button ends 20 pixels from the right edge,
    // matching the like button's left margin.
    buttonClose_->setGeometry(kClientWidth - kPanelLeft - 160, kButtonsY, 160, 38);
    if (auto* push = qobject_cast<QPushButton*>(buttonClose_)) {
        // Default button, so Enter in the dialog closes it rather than voting.
        push->setDefault(true);
    }
    connect(buttonClose_, &QAbstractButton::clicked, this, [this] {
        // The touch effect plays only when salute buttons are on and a hook is set.
        if (context_.Settings.SaluteButtons && context_.TouchEffect) {
            context_.TouchEffect();
        }
        accept();
    });

    windows::ApplyWindowCursors(this, context_);
}

int TFStat::HeaderBandHeight() const {
    // The header band is capped at 68 pixels (kTop - 2), so it never reaches the panel at 78.
    return std::min(windows::HeaderHeight(art_.Style), kTop - 2);
}

void TFStat::showEvent(QShowEvent* event) {
    TArtDialog::showEvent(event);
    // showEvent runs on every show; shown_ limits the read to the first one, so hiding and showing
    // again does not query the service again.
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

void TFStat::FormShow() {
    // stat_ is nullopt when the read fails; StatValues then puts the no-connect text in the first
    // value and leaves the rest empty.
    stat_ = stats_.Statistics.ReadStatistics();
    values_ = StatValues(stat_, NoConnectText());
    update();
}

QString TFStat::NoConnectText() const {
    return account::AccountText(account::TAccountText::NoConnect,
                                i18n::Language(context_.Settings.Language));
}

QString TFStat::Cell(int column, int row) const {
    // Rows outside 0..kStatLineCount-1 and columns other than 0 and 1 give an empty string.
    if (row < 0 || row >= kStatLineCount) {
        return {};
    }
    const auto line = static_cast<std::size_t>(row);
    if (column == 0) {
        return Word(kStatLabelRows[line]);
    }
    return column == 1 ? values_[line] : QString();
}

QString TFStat::LabelText(int row) const {
    // Rows from kFirstGameEndLine on get " *" appended, so row 4 reads as its label, a space and
    // the mark; rows 0..3 stay plain.
    return Cell(0, row) + (row >= kFirstGameEndLine ? QStringLiteral(" ") + kSinceMark : QString());
}

void TFStat::Message(const QString& text) {
    // With the ShowMessage hook set, the dialog shows no box of its own.
    if (stats_.ShowMessage) {
        stats_.ShowMessage(text);
    } else {
        table::ShowMessageBox(this, QMessageBox::Information, windowTitle(), text);
    }
}

std::optional<QString> TFStat::AskNick(const QString& previous) {
    if (stats_.AskNick) {
        return stats_.AskNick(previous);
    }
    // Fallback prompt used when no AskNick hook is set; the line edit is found as the dialog's
    // child so that the nick length limit already applies while typing.
    QInputDialog box(this);
    box.setWindowTitle(Word(kRowNick));
    box.setLabelText(Word(kRowNick) + ":");
    box.setInputMode(QInputDialog::TextInput);
    box.setTextValue(previous);
    if (auto* line = box.findChild<QLineEdit*>()) {
        line->setMaxLength(online::profile::kNickMax);
    }
    // Cancelling or closing the box yields nullopt, which EnsureNick treats as giving up.
    if (box.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return box.textValue();
}

bool TFStat::EnsureNick() {
    storage::TSettings& s = context_.Settings;
    // A nick that is already usable is kept without asking.
    if (!NeedsNick(s.TopNick)) {
        return true;
    }
    QString previous;
    for (;;) {
        const std::optional<QString> answer = AskNick(previous);
        if (!answer) {
            return false;
        }
        // The answer is trimmed before the check and stored as UTF-8; after a rejection, the
        // untrimmed text is offered again.
        const std::string nick = answer->trimmed().toStdString();
        if (!NeedsNick(nick)) {
            s.TopNick = nick;
            return true;
        }
        // An invalid nick plays the error sound and the loop asks again; only a cancel leaves the
        // loop with false.
        table::PlaySoundResource(context_.Resources, context_.Sound, "WWrongs", false, s.Sound);
        previous = *answer;
    }
}

void TFStat::ButtonLikeClick() {
    // A disabled button or a cancelled nick prompt ends the click with nothing sent.
    if (!buttonLike_->isEnabled() || !EnsureNick()) {
        return;
    }
    storage::TSettings& s = context_.Settings;
    // The service gets the nick in Windows-1251, the form the record keeps; StatValues converts it
    // back for display.
    const std::string nick = i18n::Utf8ToCp1251(s.TopNick);
    // On failure the button stays enabled and Liked stays false, so the player can try again.
    if (!stats_.Statistics.Like(nick)) {
        table::PlaySoundResource(context_.Resources, context_.Sound, "WWrongs", false, s.Sound);
        Message(Word(kRowCouldNotConnect));
        return;
    }
    buttonLike_->setEnabled(false);
    // Mirrors the counted like locally instead of reading again: likes go up by one, the last
    // liker becomes this nick, and the texts are rebuilt.
    if (stat_) {
        ++stat_->Stat3;
        stat_->Stat4 = nick;
        values_ = StatValues(stat_, NoConnectText());
    } else {
        // The figures could not be read; the last liker is known anyway.
        values_[3] = QString::fromStdString(s.TopNick);
    }
    // Liked is set only after a counted like; the constructor reads it to disable the button on
    // later openings.
    s.Liked = true;
    if (stats_.SaveSettings) {
        stats_.SaveSettings();
    }
    update();
}

void TFStat::PaintContent(QPainter& p) {
    const storage::TSettings& s = context_.Settings;
    // The colours follow the art style: purple, or the brown default.
    const QColor labelColour = Purple() ? QColor(80, 0, 110) : QColor(128, 0, 0);
    const QColor valueColour = QColor(0, 0, 128);
    const QColor ruleColour = Purple() ? QColor(136, 0, 226) : QColor(150, 110, 60);

    // The panel is 20, 78, 560 wide and 10 * 30 + 12 = 312 high, leaving 6 pixels above and below
    // the 300-pixel grid.
    const QRect panelRect(kPanelLeft, kPanelTop, kClientWidth - 2 * kPanelLeft,
                          kStatLineCount * kRowHeight + 12);
    QPainterPath panel;
    panel.addRoundedRect(QRectF(panelRect), 10, 10);
    p.fillPath(panel, Purple() ? QColor(245, 228, 255, 225) : QColor(252, 249, 238));

    const int labelLeft = panelRect.left() + 12;
    // Values start at x 410; with the panel's right edge at 579, the value column is 579 - 410 -
    // 12 = 157 pixels wide.
    const int valueLeft = panelRect.left() + kLabelWidth;
    const int valueWidth = panelRect.right() - valueLeft - 12;
    // A long label of another language makes all labels smaller, not cut.
    double labelSize = 17;
    // widest sets the painter's font to the trial size as a side effect, so after the loop the
    // painter already holds the chosen font.
    const auto widest = [&] {
        p.setFont(windows::SmallFont(s, labelSize, true));
        int width = 0;
        for (int row = 0; row < kStatLineCount; ++row) {
            width = std::max(width, p.fontMetrics().horizontalAdvance(LabelText(row)));
        }
        return width;
    };
    // Shrinks in half-point steps from 17 until every label fits in 370 pixels or the size reaches
    // 11. For example, a widest label of 400 pixels at 17 forces at least one step to 16.5 and a
    // new measurement. At 11 the shrinking stops even if a label is still wider.
    while (labelSize > 11 && widest() > kLabelWidth - 20) {
        labelSize -= 0.5;
    }
    for (int row = 0; row < kStatLineCount; ++row) {
        const QRect line(panelRect.left() + 4, kGridTop + row * kRowHeight, panelRect.width() - 8,
                         kRowHeight);
        // Odd rows get a tinted band, which gives alternating stripes.
        if (row % 2 == 1) {
            p.fillRect(line, Purple() ? QColor(225, 195, 250, 160) : QColor(240, 230, 205, 150));
        }
        // A faint rule (alpha 70) separates each row from the one above; row 0 has none, since the
        // panel rim is there.
        if (row > 0) {
            p.setPen(QPen(QColor(ruleColour.red(), ruleColour.green(), ruleColour.blue(), 70), 1));
            p.drawLine(line.topLeft(), line.topRight());
        }
        const QString label = LabelText(row);
        const QRect labelBox(labelLeft, line.top(), kLabelWidth - 20, kRowHeight);
        p.setFont(windows::SmallFont(s, labelSize, true));
        p.setPen(labelColour);
        p.drawText(labelBox, Qt::AlignLeft | Qt::AlignVCenter, label);

        const QString value = Cell(1, row);
        // The no-connect text stands in row 0 only when the read failed, and it is drawn larger
        // and in red.
        const bool noConnect = row == 0 && !stat_ && !value.isEmpty();
        p.setFont(windows::SmallFont(s, noConnect ? 18 : 17, true));
        p.setPen(noConnect ? QColor(200, 0, 0) : valueColour);
        const QRect valueBox(valueLeft + 10, line.top(), valueWidth - 10, kRowHeight);
        // Values are right-aligned and cut with an ellipsis to fit the column, whereas labels are
        // shrunk instead.
        p.drawText(valueBox, Qt::AlignRight | Qt::AlignVCenter,
                   p.fontMetrics().elidedText(value, Qt::ElideRight, valueBox.width()));
    }
    // The rule between the two columns and the panel's rim.
    p.setPen(QPen(ruleColour, 1));
    // The column rule runs from the grid top at 84 to the grid bottom at 384.
    p.drawLine(QPoint(valueLeft, kGridTop),
               QPoint(valueLeft, kGridTop + kStatLineCount * kRowHeight));
    p.setPen(QPen(ruleColour, 1.5));
    p.drawPath(panel);

    // The footnote of the marked lines.
    const QRect note(kPanelLeft + 4, panelRect.bottom() + 8, panelRect.width() - 8,
                     kButtonsY - panelRect.bottom() - 14);
    // The footnote box starts at y 397 (panel bottom 389 + 8) and is 445 - 389 - 14 = 42 pixels
    // high, so it ends just above the buttons; long translations wrap inside it.
    p.setFont(windows::SmallFont(s, 15));
    p.setPen(Purple() ? QColor(255, 230, 120) : QColor(70, 70, 70));
    p.drawText(note, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
               kSinceMark + QStringLiteral(" ") + Word(kRowSinceVersion));
}

} // namespace viz::stats

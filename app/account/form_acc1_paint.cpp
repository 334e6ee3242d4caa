// The account window's painted parts: the labels, lamps and flag of
// "My account", the results, the Top 10, the balance, the contact cards and
// pictures, and the account state under the pages.

#include "app/account/account_format.h"
#include "app/account/account_words.h"
#include "app/account/form_acc1.h"
#include "app/account/form_acc1_layout.h"
#include "app/account/form_acc1_page.h"
#include "app/passport/country_flag.h"
#include "i18n/word_table.h"
#include "online/account/account_actions.h"
#include "online/profile/country_table.h"

#include <QComboBox>
#include <QPainter>
#include <array>

namespace viz::account {

namespace acc = online::account;
namespace profile = online::profile;
using namespace layout;

namespace {

// The seven colours a page is painted with: title, label, value, link, warning, rule lines and the
// highlight of the player's own Top 10 row.
struct TColours {
    QColor Title, Label, Value, Link, Warning, Rule, Own;
};

// The purple design gets light colours, with a half-transparent rule and highlight; the other
// design gets dark text on a light highlight.
TColours ColoursOf(bool purple) {
    if (purple) {
        return {QColor(255, 255, 0),     QColor(200, 175, 50),  QColor(255, 246, 220),
                QColor(120, 220, 255),   QColor(255, 120, 120), QColor(200, 175, 50, 140),
                QColor(136, 0, 226, 150)};
    }
    return {QColor(128, 0, 0), QColor(90, 30, 30),    QColor(0, 0, 0),      QColor(0, 60, 190),
            QColor(190, 0, 0), QColor(170, 170, 170), QColor(255, 236, 170)};
}

// Uses the painter's current font, so the font must be set before the text is cut to the width.
QString Elided(const QPainter& p, const QString& text, int width) {
    return p.fontMetrics().elidedText(text, Qt::ElideRight, width);
}

// A lone "#" is shown as an empty field.
QString ShownText(const QString& text) {
    return text == "#" ? QString() : text;
}

} // namespace

void TFAcc1::PaintContent(QPainter& p) {
    // The account state under the pages.
    const acc::AccountState state = account_.Session.State;
    // Rated selects "LampG24" and kRowRatedGame, SignedIn selects "LampY24" and kRowLoggedIn, and
    // any other state selects "LampR24" and kRowNotLoggedIn.
    const char* lamp = state == acc::AccountState::Rated      ? "LampG24"
                       : state == acc::AccountState::SignedIn ? "LampY24"
                                                              : "LampR24";
    const int row = state == acc::AccountState::Rated      ? kRowRatedGame
                    : state == acc::AccountState::SignedIn ? kRowLoggedIn
                                                           : kRowNotLoggedIn;
    // For example, with top_ 90 the lamp is drawn at y 544. The text box starts 4 px higher and is
    // 32 px tall, so it centres on the 24-px lamp.
    const int y = top_ + kPageHeight + 14;
    p.drawImage(QRect(14, y, 24, 24), windows::BuiltinPicture(context_, lamp));
    p.setFont(windows::SmallFont(context_.Settings, 15, true));
    p.setPen(ColoursOf(Purple()).Title);
    p.drawText(QRect(46, y - 4, kClientWidth - 270, 32), Qt::AlignLeft | Qt::AlignVCenter,
               Text(row));
}

void TFAcc1::PaintPage(int page, QPainter& p, const QRect& area) {
    switch (page) {
    case MyAccount:
        PaintMyAccount(p, area);
        break;
    case MyResults:
        PaintResults(p, area);
        break;
    case TopTen:
        PaintTopTen(p, area);
        break;
    case DidePage:
        PaintDide(p, area);
        break;
    case AboutMe:
        PaintAboutMe(p, area);
        break;
    case Leader:
        PaintLeader(p, area);
        break;
    default:
        break;
    }
}

void TFAcc1::PaintNoConnect(QPainter& p, const QRect& area) {
    p.setFont(windows::SmallFont(context_.Settings, 24, true));
    p.setPen(ColoursOf(Purple()).Warning);
    p.drawText(area, Qt::AlignCenter,
               AccountText(TAccountText::NoConnect, i18n::Language(context_.Settings.Language)));
}

void TFAcc1::PaintMyAccount(QPainter& p, const QRect& area) {
    const storage::TSettings& s = context_.Settings;
    const TColours colour = ColoursOf(Purple());
    const acc::TAccountSession& session = account_.Session;
    p.setFont(windows::SmallFont(s, 18, true));
    p.setPen(colour.Title);
    p.drawText(QRect(0, 6, area.width(), 28), Qt::AlignCenter, Text(kRowAccountInformation));

    p.setFont(windows::SmallFont(s, 15, true));
    p.setPen(colour.Label);
    // The country label sits on the continent row, because both combos belong to one label. The
    // mail label comes from AccountText and is drawn separately below.
    const std::array<std::pair<int, int>, 6> labels = {{{kRowNick, kNickY},
                                                        {kRowPassword, kPasswordY},
                                                        {kRowCity, kCityY},
                                                        {kRowCountry, kContinentY},
                                                        {kRowSex, kSexY},
                                                        {kRowRegistration, kRegistrationY}}};
    for (const auto& [row, y] : labels) {
        p.drawText(QRect(kLabelX, y, kFieldX - kLabelX - 6, 26), Qt::AlignLeft | Qt::AlignVCenter,
                   Text(row));
    }
    p.drawText(QRect(kLabelX, kMailY, kFieldX - kLabelX - 6, 26), Qt::AlignLeft | Qt::AlignVCenter,
               AccountText(TAccountText::EMail, i18n::Language(s.Language)));

    // The lamp is drawn 1 px down inside the field's 26-px row.
    const auto lamp = [&](profile::TLamp state, int y) {
        p.drawImage(QRect(kLampX, y + 1, 24, 24),
                    windows::BuiltinPicture(context_, profile::LampPicture(state)));
    };
    lamp(nickLamp_, kNickY);
    lamp(pwLamp_, kPasswordY);
    lamp(mailLamp_, kMailY);
    lamp(cityLamp_, kCityY);

    // The chosen country: its flag, large, and its token.
    const int index = std::max(ComboCountry_->currentIndex(), 0);
    const std::string code = profile::FormatCountryCode({continent_, index});
    const QRect big(kRightX, kContinentY + 4, 49, 42);
    // A 1-px border is filled around the 49 x 42 flag before the flag is drawn over it.
    p.fillRect(big.adjusted(-1, -1, 1, 1), Purple() ? QColor(255, 220, 120) : QColor(90, 90, 90));
    passport::DrawFlag(p, big, code);
    const std::string_view token = profile::CountryOf(code).Token;
    p.setPen(colour.Value);
    p.setFont(windows::SmallFont(s, 15, true));
    p.drawText(QRect(big.right() + 10, big.top(), kRightWidth - 60, big.height()),
               Qt::AlignLeft | Qt::AlignVCenter,
               Elided(p, QString::fromUtf8(token.data(), static_cast<qsizetype>(token.size())),
                      kRightWidth - 60));

    // The registration date, shown only.
    p.setFont(windows::SmallFont(s, 15));
    // When no one is signed in, a zero date is shown in place of the registration date.
    const std::string& date = session.SignedIn() ? session.Player.DateR : std::string("00.00.0000");
    p.drawText(QRect(kFieldX + 4, kRegistrationY, kFieldWidth, 26),
               Qt::AlignLeft | Qt::AlignVCenter, Ansi(date));

    // The club's size.
    p.setFont(windows::SmallFont(s, 15, true));
    p.setPen(colour.Label);
    p.drawText(QRect(kLabelX, kMembersY, area.width() - 2 * kLabelX, 26),
               Qt::AlignLeft | Qt::AlignVCenter, Text(kRowClubMembers) + MemberCountText());
}

QString TFAcc1::MemberCountText() const {
    const std::optional<int>& count = account_.Session.MemberCount;
    // Both the flag and the value are checked, so a count left in the session by a sign-in is
    // shown only while the read flag agrees.
    if (!memberCountRead_ || !count) {
        return AccountText(TAccountText::NoConnect, i18n::Language(context_.Settings.Language));
    }
    return QString::number(*count);
}

QString TFAcc1::DideText() const {
    if (!dideRead_) {
        return AccountText(TAccountText::NoConnect, i18n::Language(context_.Settings.Language));
    }
    return QString::number(account_.Session.Player.R04);
}

void TFAcc1::PaintResults(QPainter& p, const QRect& area) {
    const storage::TSettings& s = context_.Settings;
    const TColours colour = ColoursOf(Purple());
    const acc::TAccountSession& session = account_.Session;
    p.setFont(windows::SmallFont(s, 18, true));
    p.setPen(colour.Title);
    p.drawText(QRect(0, 6, area.width(), 28), Qt::AlignCenter, Text(kRowGamesInformation));
    // When no one is signed in, only the title and the not-logged-in warning are drawn.
    if (!session.SignedIn()) {
        p.setPen(colour.Warning);
        p.drawText(QRect(0, 40, area.width(), 300), Qt::AlignCenter, Text(kRowNotLoggedIn));
        return;
    }
    const QString noConnect =
        AccountText(TAccountText::NoConnect, i18n::Language(context_.Settings.Language));
    const TWxlGame& game = session.Game;
    // When the game read failed, every game value becomes the no-connect text. The game name and
    // the nick are still shown.
    const auto value = [&](const QString& text) { return gameRead_ ? text : noConnect; };
    const std::string_view product = i18n::ProductName(i18n::Language(s.Language));
    // The nine rows are 33 px apart from y 46, so the last starts at 310. A rule is drawn 30 px
    // below each row's top.
    const std::array<std::pair<int, QString>, 9> rows = {{
        {kRowGame, QString::fromUtf8(product.data(), static_cast<qsizetype>(product.size()))},
        {kRowPlayer, Ansi(session.Player.Nick)},
        {kRowRating, value(QString::fromStdString(acc::FormatAccountRating(game.Rating)))},
        {kRowPlace, gameRead_ && session.Place ? QString::number(*session.Place) : noConnect},
        {kRowPlayedGames, value(QString::number(game.Kon))},
        {kRowBestScore, value(QString::number(game.Best))},
        {kRowPlayedCycles, value(QString::number(game.Sessions))},
        {kRowCurrentDeal, value(QString::number(game.KonL))},
        {kRowCurrentScore, value(QString::number(game.Score))},
    }};
    int y = 46;
    for (const auto& [row, text] : rows) {
        p.setPen(colour.Rule);
        p.drawLine(60, y + 30, area.width() - 60, y + 30);
        p.setFont(windows::SmallFont(s, 16, true));
        p.setPen(colour.Label);
        p.drawText(QRect(60, y, 250, 30), Qt::AlignLeft | Qt::AlignVCenter, Text(row));
        p.setFont(windows::SmallFont(s, 16, row == kRowRating || row == kRowPlace));
        // Values are compared with the no-connect text, so failed values are drawn in the warning
        // colour.
        p.setPen(text == noConnect ? colour.Warning : colour.Value);
        p.drawText(QRect(320, y, area.width() - 380, 30), Qt::AlignRight | Qt::AlignVCenter,
                   Elided(p, text, area.width() - 380));
        y += 33;
    }
}

void TFAcc1::PaintTopTen(QPainter& p, const QRect& area) {
    const storage::TSettings& s = context_.Settings;
    const TColours colour = ColoursOf(Purple());
    const acc::TAccountSession& session = account_.Session;
    p.setFont(windows::SmallFont(s, 18, true));
    p.setPen(colour.Title);
    p.drawText(QRect(0, 6, area.width(), 28), Qt::AlignCenter, Text(kRowTopTenTitle));
    if (!topRead_) {
        PaintNoConnect(p, QRect(0, 40, area.width(), 300));
        return;
    }
    // Fixed column x positions. The rating column runs from 520 to 12 px before the right edge and
    // is right-aligned.
    const int placeX = 10, faceX = 46, nickX = 68, cityX = 222, flagX = 372, countryX = 392,
              ratingX = 520, ratingW = area.width() - ratingX - 12;
    p.setFont(windows::SmallFont(s, 14, true));
    p.setPen(colour.Label);
    const int headY = 40;
    p.drawText(QRect(nickX, headY, 150, 22), Qt::AlignLeft | Qt::AlignVCenter, Text(kRowNick));
    p.drawText(QRect(cityX, headY, 150, 22), Qt::AlignLeft | Qt::AlignVCenter, Text(kRowCity));
    p.drawText(QRect(flagX, headY, 140, 22), Qt::AlignLeft | Qt::AlignVCenter, Text(kRowCountry));
    p.drawText(QRect(ratingX, headY, ratingW, 22), Qt::AlignRight | Qt::AlignVCenter,
               Text(kRowRating));
    p.setPen(colour.Rule);
    p.drawLine(8, headY + 24, area.width() - 8, headY + 24);

    const QImage man = windows::BuiltinPicture(context_, "FaceMan16");
    const QImage woman = windows::BuiltinPicture(context_, "FaceWoman16");
    int y = headY + 30;
    // At most ten rows, 28 px apart from y 70, so the tenth row starts at 322.
    for (std::size_t i = 0; i < session.TopTen.size() && i < 10; ++i) {
        const acc::TAccountTopRow& row = session.TopTen[i];
        const QRect line(4, y - 1, area.width() - 8, 26);
        // The player's own row is highlighted only when signed in and the nicks are equal.
        if (session.SignedIn() && row.Nick == session.Player.Nick) {
            p.fillRect(line, colour.Own);
        }
        // Only the first place is bold.
        p.setFont(windows::SmallFont(s, 15, i == 0));
        p.setPen(colour.Value);
        p.drawText(QRect(placeX, y, 32, 24), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(i + 1) + ".");
        // "F" selects the woman face and any other value the man face; a face that fails to load
        // is skipped.
        const QImage& face = row.Sex == 'F' ? woman : man;
        if (!face.isNull()) {
            p.drawImage(QRect(faceX, y + 4, 16, 16), face);
        }
        p.drawText(QRect(nickX, y, 150, 24), Qt::AlignLeft | Qt::AlignVCenter,
                   Elided(p, Ansi(row.Nick), 150));
        p.drawText(QRect(cityX, y, 145, 24), Qt::AlignLeft | Qt::AlignVCenter,
                   Elided(p, ShownText(Ansi(row.City)), 145));
        // A country token with no known code draws the flag for an empty code.
        passport::DrawFlag(p, QPoint(flagX, y + 6), CountryCodeOfToken(row.Country).value_or(""));
        QString country = ShownText(Ansi(row.Country));
        // Underscores in a country token are shown as spaces.
        country.replace('_', ' ');
        p.drawText(QRect(countryX, y, ratingX - countryX - 6, 24), Qt::AlignLeft | Qt::AlignVCenter,
                   Elided(p, country, ratingX - countryX - 6));
        p.drawText(QRect(ratingX, y, ratingW, 24), Qt::AlignRight | Qt::AlignVCenter,
                   QString::fromStdString(acc::FormatAccountRating(row.Rating)));
        y += 28;
    }
}

void TFAcc1::PaintDide(QPainter& p, const QRect& area) {
    const storage::TSettings& s = context_.Settings;
    const TColours colour = ColoursOf(Purple());
    const acc::TAccountSession& session = account_.Session;
    p.drawImage(QRect(24, 20, 128, 128), windows::BuiltinPicture(context_, "GDide128"));
    p.setFont(windows::LargeFont(s, 30, true));
    // Without a player, the warning takes the balance's place; the transfer labels below are drawn
    // in either case.
    if (!session.SignedIn()) {
        p.setFont(windows::SmallFont(s, 18, true));
        p.setPen(colour.Warning);
        p.drawText(QRect(180, 30, area.width() - 200, 60), Qt::AlignLeft | Qt::AlignVCenter,
                   Text(kRowNotLoggedIn));
    } else {
        p.setPen(colour.Title);
        const QString balance = DideText();
        // A failed Dide read is drawn in the warning colour together with the no-connect text from
        // DideText.
        p.setPen(dideRead_ ? colour.Title : colour.Warning);
        p.drawText(QRect(180, 30, area.width() - 200, 60), Qt::AlignLeft | Qt::AlignVCenter,
                   Text(kRowDide) + ": " + balance);
    }
    // The transfer to another member.
    p.setPen(colour.Rule);
    // The rule at y 200 separates the balance from the transfer labels at 236 and 272.
    p.drawLine(16, 200, area.width() - 16, 200);
    p.setFont(windows::SmallFont(s, 15, true));
    p.setPen(colour.Label);
    p.drawText(QRect(24, 236, 150, 26), Qt::AlignLeft | Qt::AlignVCenter, Text(kRowNick));
    p.drawText(QRect(24, 272, 150, 26), Qt::AlignLeft | Qt::AlignVCenter,
               AccountText(TAccountText::Amount, i18n::Language(s.Language)) + ", " +
                   Text(kRowDide));
}

void TFAcc1::PaintPicture(QPainter& p, QPoint at, const QImage& picture) {
    const QImage frame = windows::BuiltinPicture(context_, "GAcFrame");
    if (!frame.isNull()) {
        p.drawImage(QRect(at, QSize(220, 270)), frame);
    }
    if (!picture.isNull()) {
        // The picture is scaled to fill 200 x 250, whatever its own size.
        p.drawImage(QRect(at + QPoint(10, 10), QSize(200, 250)), picture);
    }
}

void TFAcc1::PaintAboutMe(QPainter& p, const QRect& area) {
    const storage::TSettings& s = context_.Settings;
    const TColours colour = ColoursOf(Purple());
    const acc::TAccountSession& session = account_.Session;
    if (!session.SignedIn()) {
        p.setFont(windows::SmallFont(s, 18, true));
        p.setPen(colour.Warning);
        p.drawText(QRect(0, 40, area.width(), 300), Qt::AlignCenter, Text(kRowNotLoggedIn));
        return;
    }
    PaintPicture(p, QPoint(kFrameX, kFrameY), ownPicture_);
    const QRect right(kCardX, 8, area.width() - kCardX - 10, 370);
    if (!ownCard_) {
        PaintNoConnect(p, right);
        return;
    }
    const int labelWidth = 170;
    int y = right.top();
    // The labels are consecutive rows starting at kRowYourName, one for each card line. The lines
    // are 26 px apart from the top of the right-hand area.
    for (int line = 0; line < kCardLines; ++line) {
        p.setFont(windows::SmallFont(s, 13, true));
        p.setPen(colour.Label);
        p.drawText(QRect(right.left(), y, labelWidth, 25), Qt::AlignLeft | Qt::AlignVCenter,
                   Elided(p, Text(kRowYourName + line), labelWidth));
        p.setFont(windows::SmallFont(s, 13));
        p.setPen(colour.Value);
        const std::string_view text = CardLine(*ownCard_, line);
        p.drawText(QRect(right.left() + labelWidth + 6, y, right.width() - labelWidth - 6, 25),
                   Qt::AlignLeft | Qt::AlignVCenter,
                   Elided(p, ShownText(Ansi(std::string(text))), right.width() - labelWidth - 6));
        y += 26;
    }
}

void TFAcc1::PaintLeader(QPainter& p, const QRect& area) {
    const storage::TSettings& s = context_.Settings;
    const TColours colour = ColoursOf(Purple());
    const acc::TAccountSession& session = account_.Session;
    // Cleared first, so each paint records only the lines it actually draws, and a failed or empty
    // Top 10 leaves nothing to click.
    leaderLines_.clear();
    if (!topRead_) {
        PaintNoConnect(p, QRect(0, 40, area.width(), 300));
        return;
    }
    if (session.TopTen.empty()) {
        return;
    }
    const acc::TAccountTopRow& leader = session.TopTen.front();
    PaintPicture(p, QPoint(kFrameX, kFrameY), leaderPicture_);
    const int x = kCardX;
    const int width = area.width() - kCardX - 10;
    p.setFont(windows::LargeFont(s, 22, true));
    p.setPen(colour.Title);
    p.drawText(QRect(x, 8, width, 32), Qt::AlignLeft | Qt::AlignVCenter,
               Elided(p, Text(kRowZizoviOfTheOrder), width));
    passport::DrawFlag(p, QRect(x, 48, 28, 24), CountryCodeOfToken(leader.Country).value_or(""));
    p.setFont(windows::SmallFont(s, 20, true));
    p.setPen(colour.Value);
    p.drawText(QRect(x + 36, 44, width - 36, 32), Qt::AlignLeft | Qt::AlignVCenter,
               Elided(p,
                      Ansi(leader.Nick) + "  " +
                          QString::fromStdString(acc::FormatAccountRating(leader.Rating)),
                      width - 36));
    p.setFont(windows::SmallFont(s, 14));
    QString place = ShownText(Ansi(leader.City));
    QString country = ShownText(Ansi(leader.Country));
    country.replace('_', ' ');
    // City and country are joined with ", " only when both are present; for example "Oslo" and
    // "Norway" give "Oslo, Norway", while an empty city leaves "Norway" alone.
    if (!country.isEmpty()) {
        place += (place.isEmpty() ? "" : ", ") + country;
    }
    p.drawText(QRect(x, 78, width, 24), Qt::AlignLeft | Qt::AlignVCenter, Elided(p, place, width));
    p.setPen(colour.Rule);
    p.drawLine(x, 106, x + width, 106);

    // The card area covers y 112 to 381, because QRect::bottom is top + height - 1.
    const QRect card(x, 112, width, 270);
    if (!leaderCard_) {
        PaintNoConnect(p, card);
        return;
    }
    int y = card.top();
    // The names on one line, then every other line that is filled in.
    const QString names =
        (ShownText(Ansi(leaderCard_->Name1)) + " " + ShownText(Ansi(leaderCard_->Name2))).trimmed();
    if (!names.isEmpty()) {
        p.setFont(windows::SmallFont(s, 16, true));
        p.setPen(colour.Value);
        p.drawText(QRect(x, y, width, 26), Qt::AlignLeft | Qt::AlignVCenter,
                   Elided(p, names, width));
        y += 28;
    }
    for (int line = 2; line < kCardLines && y + 24 <= card.bottom(); ++line) {
        const QString text = ShownText(Ansi(std::string(CardLine(*leaderCard_, line)))).trimmed();
        if (text.isEmpty()) {
            continue;
        }
        // Only what opens in the browser looks like a link.
        const bool link = CardLineUrl(line, CardLine(*leaderCard_, line)).has_value();
        QFont font = windows::SmallFont(s, 14, false);
        font.setUnderline(link);
        font.setItalic(line == 2);
        p.setFont(font);
        p.setPen(link ? colour.Link : colour.Value);
        const QString shown = Elided(p, text, width);
        // The hit rectangle is only as wide as the drawn text plus 4 px, so a click to the right
        // of a short line does nothing.
        const QRect rect(x, y, p.fontMetrics().horizontalAdvance(shown) + 4, 24);
        p.drawText(QRect(x, y, width, 24), Qt::AlignLeft | Qt::AlignVCenter, shown);
        leaderLines_.emplace_back(line, rect);
        y += 25;
    }
}

} // namespace viz::account

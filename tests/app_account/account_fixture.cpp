/*
 * Prepares the account window's tests on top of the shared online-window fixture. `SetUp` fills
 * the scripted service with three members and a top list. It then builds an account context whose
 * callbacks write into the fixture's counters and lists, so tests can check the changes, questions
 * and opened addresses. `SignInSession`, `Open` and `WriteArtPack` rely on `SetUp` having run. The
 * context refers to the window, service and session, so those must outlive it.
 */
#include "account_fixture.h"

#include "i18n/cp1251.h"
#include "online/account/user_file.h"
#include "table/pe/pack_writer.h"

#include <QBuffer>
#include <QImage>

namespace viz::account::test {

namespace acc = online::account;
using viz::test::EncodeImage;

namespace {

// A 200×250 picture of one solid colour, encoded as JPEG and returned as a byte string, as the
// service stores pictures.
std::string Jpeg(QColor colour) {
    QImage image(200, 250, QImage::Format_RGB32);
    image.fill(colour);
    const std::vector<std::uint8_t> bytes = EncodeImage(image, "JPG");
    return std::string(bytes.begin(), bytes.end());
}

acc::TAccountTopRow TopRow(const std::string& nick, const std::string& city,
                           const std::string& country, char sex, double rating) {
    acc::TAccountTopRow row;
    row.Nick = nick;
    row.City = city;
    row.Country = country;
    row.Sex = sex;
    row.Rating = rating;
    return row;
}

} // namespace

void AccountFixture::SetUp() {
    OnlineWindowFixture::SetUp();

    // Each member is filled in through the reference that `Member` returns.
    ScriptedAccountService::TMember& olga = service_.Member("Olga");
    olga.Profile.Pw = "olga1";
    olga.Profile.Sex = 'F';
    olga.Card.Name1 = "Olga";
    // The surname is stored in CP1251, the single-byte encoding the service holds, and not in
    // UTF-8.
    olga.Card.Name2 = i18n::Utf8ToCp1251("Кузнецова");
    olga.Card.About = "Plays every evening";
    olga.Card.Telephone = "+7 900 123-45-67";
    olga.Card.WebSite = "olga.example.org";
    olga.Card.VK = "olga_k";
    olga.Card.Skype = "olga.kuz";
    olga.Card.FaceBook = "javascript:alert(1)";
    olga.Picture = Jpeg(QColor(210, 120, 140));

    service_.Member("Hans").Profile.Pw = "hans1";

    ScriptedAccountService::TMember& ivan = service_.Member("Ivan_K");
    ivan.Profile.Pw = "secret";
    ivan.Profile.City = "Moscow";
    ivan.Profile.Country1 = "Russia";
    ivan.Profile.Country2 = "1-001";
    ivan.Profile.Sex = 'M';
    ivan.Profile.EMail = "ivan@example.ru";
    ivan.Profile.DateR = "01.02.2024";
    // Only this member gets city, country, e-mail and game statistics, so the signed-in views have
    // data to show.
    ivan.Profile.R04 = 100;
    ivan.Card.Name1 = i18n::Utf8ToCp1251("Иван");
    ivan.Card.Telegram = "@ivan_k";
    ivan.Game.Kon = 27;
    ivan.Game.Best = 310;
    ivan.Game.Rating = 512.25;
    ivan.Game.Sessions = 1;
    ivan.Game.KonL = 7;
    ivan.Game.Score = 95;
    ivan.Picture = Jpeg(QColor(90, 170, 110));

    // The top list is ordered by falling rating. The last row's rating equals the same member's
    // `Game.Rating`, 512.25.
    service_.top = {TopRow("Olga", "Kazan", "Russia", 'F', 912.5),
                    TopRow("Hans", "Bonn", "Germany", 'M', 870.125),
                    TopRow("Ivan_K", "Moscow", "Russia", 'M', 512.25)};

    // The context fields, in order: the window, the service, the session, a change counter, the
    // message hook, a question callback that records the text and returns `answer_`, and an opener
    // that records each address.
    context_ = std::make_unique<TAccountContext>(
        TAccountContext{*window_, service_, session_, [this] { ++changed_; }, MessageHook(),
                        [this](const QString& text) {
                            questions_.push_back(text);
                            return answer_;
                        },
                        [this](const std::string& url) { opened_.push_back(url); },
                        "https://pay.example.org/refill"});
}

void AccountFixture::SignInSession() {
    session_.State = acc::AccountState::SignedIn;
    // Copies the member's profile from the service into the session as the signed-in player.
    session_.Player = service_.held["Ivan_K"].Profile;
}

std::unique_ptr<TFAcc1> AccountFixture::Open(bool beforeGame) {
    // The callback counts every contact-card window the account window would open, and runs
    // `onCardWindow_` only if it is set.
    return std::make_unique<TFAcc1>(*context_, beforeGame, [this] {
        ++cardWindows_;
        if (onCardWindow_) {
            onCardWindow_();
        }
    });
}

void AccountFixture::WriteArtPack() {
    std::vector<pe::PackResource> list;
    const QImage background = viz::test::PurpleBackground(QSize(660, 580));
    const QImage title = viz::test::TitlePicture("Zizovi of the Order", QSize(360, 50), 28);
    const QImage icon = viz::test::RoundIcon48(QColor(250, 200, 60), QColor(255, 240, 160));
    const QImage grey = viz::test::TitlePicture("Zizovi of the Order", QSize(300, 40), 24);
    // Four named resources: a JPEG background and three PNG pictures, under the names the account
    // window looks up.
    list.push_back(
        {pe::JpegType(), pe::ResourceId::Named("GFormAcc1"), EncodeImage(background, "JPG")});
    list.push_back(
        {pe::RcDataType(), pe::ResourceId::Named("GFormAcc1Eng"), EncodeImage(title, "PNG")});
    list.push_back(
        {pe::RcDataType(), pe::ResourceId::Named("GIcon48Acc"), EncodeImage(icon, "PNG")});
    list.push_back(
        {pe::RcDataType(), pe::ResourceId::Named("AccountEng"), EncodeImage(grey, "PNG")});
    WritePack(std::move(list));
}

std::filesystem::path AccountFixture::UserFile() const {
    // Appending an empty path gives the program folder a trailing separator before the user file's
    // path is built from it.
    return acc::UserFilePath(programDir_ / "");
}

} // namespace viz::account::test

// The contact-card window offscreen against an account service in memory:
// the card is saved with its separators blanked and read back, pictures are
// taken, cut and scaled or refused, uploads succeed or fail; and pictures of
// the window in the four designs.

#include "app/account/form_acc2.h"
#include "app/account/player_pictures.h"
#include "fake_account_service.h"
#include "i18n/cp1251.h"
#include "tests/support/online_window_fixture.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <fstream>
#include <gtest/gtest.h>

namespace viz::account {
namespace {

namespace acc = online::account;

// Serialises the image into memory in the given format at quality 90, giving the bytes a picture
// file on disk would hold.
QByteArray Encode(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 90);
    return bytes;
}

// A uniform RGB32 picture, so the colour of any pixel shows which part of a source ended up where.
QImage Filled(QSize size, QColor colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Each test opens TFAcc2 windows over a signed-in session and the fake service; the context routes
// the change callback into `changed_` and every question into `questions_`, answering each with
// `answer_`.
class ContactCardWindow : public test::OnlineWindowFixture {
protected:
    ContactCardWindow() : OnlineWindowFixture("viz-acc2-") {}

    void SetUp() override {
        OnlineWindowFixture::SetUp();
        session_.State = acc::AccountState::SignedIn;
        session_.Player.Nick = "Ivan_K";
        session_.Player.Pw = "secret";
        session_.Player.Sex = 'M';
        session_.Player.Info.Name1 = i18n::Utf8ToCp1251("Иван");
        session_.Player.Info.Telegram = "@ivan";
        // The service starts with the same card the session holds, so a window opened now reads
        // back what the session already has and later checks can tell a save from a reload.
        service_.card = session_.Player.Info;
        context_ = std::make_unique<TAccountContext>(TAccountContext{*window_,
                                                                     service_,
                                                                     session_,
                                                                     [this] { ++changed_; },
                                                                     MessageHook(),
                                                                     [this](const QString& text) {
                                                                         questions_.push_back(text);
                                                                         return answer_;
                                                                     },
                                                                     {},
                                                                     {}});
    }

    // A file in the test's folder with these bytes.
    QString WriteFile(const std::string& name, const QByteArray& bytes) {
        const std::filesystem::path path = root_ / name;
        std::ofstream(path, std::ios::binary).write(bytes.constData(), bytes.size());
        return QString::fromStdString(path.string());
    }

    // Replaces the file dialog with a function returning `path`, then runs the picture click as
    // the player would.
    void Choose(TFAcc2& window, const QString& path) {
        window.ChoosePicture = [path] { return path; };
        window.PictureClick();
    }

    test::FakeAccountService service_;
    acc::TAccountSession session_;
    std::unique_ptr<TAccountContext> context_;
    int changed_ = 0;
    bool answer_ = true;
    std::vector<QString> questions_;
};

TEST_F(ContactCardWindow, OpensWithTheCardItsLimitsAndThePicture) {
    TFAcc2 window(*context_);
    EXPECT_EQ(window.windowTitle(), "About me");
    EXPECT_EQ(window.Edit(0)->text(), QString::fromUtf8("Иван"));
    EXPECT_EQ(window.Edit(9)->text(), "@ivan");
    for (int i = 0; i < 14; ++i) {
        EXPECT_EQ(window.Edit(i)->maxLength(), acc::kInfoLimits[static_cast<std::size_t>(i)]) << i;
    }
    EXPECT_EQ(window.Edit(10)->maxLength(), 60) << "Facebook";
    EXPECT_FALSE(window.UpdateInfoButton()->isEnabled()) << "nothing to save yet";
    EXPECT_FALSE(window.RefreshPhotoButton()->isEnabled());
    // No picture on the service: the stand-in for his sex.
    EXPECT_EQ(window.ShownPicture(), NoPicture(*resources_, 'M'));
    EXPECT_FALSE(window.ShownPicture().isNull());

    // The second window is opened after the picture is on the service, so its fetch finds the
    // 200x250 blue JPEG.
    service_.picture = Encode(Filled({200, 250}, Qt::blue), "JPG").toStdString();
    TFAcc2 withPicture(*context_);
    EXPECT_EQ(withPicture.ShownPicture().size(), QSize(200, 250));
    EXPECT_LT(qBlue(withPicture.ShownPicture().pixel(100, 125)) -
                  qRed(withPicture.ShownPicture().pixel(100, 125)),
              256);
    // JPEG encoding shifts the colours slightly, so the centre pixel is checked against a
    // threshold rather than for pure blue.
    EXPECT_GT(qBlue(withPicture.ShownPicture().pixel(100, 125)), 200);
}

TEST_F(ContactCardWindow, UpdateInfoBlanksTheSeparatorsAndReadsTheCardBack) {
    TFAcc2 window(*context_);
    window.Edit(2)->setText("I play $5 games~daily");
    // QLineEdit::setText does not emit textEdited, so the test emits it by hand, as typing would,
    // to mark the card changed.
    window.Edit(2)->textEdited(window.Edit(2)->text());
    ASSERT_TRUE(window.UpdateInfoButton()->isEnabled());
    // Cleared so only the calls made by the click are compared below.
    service_.calls.clear();
    window.UpdateInfoButton()->click();

    ASSERT_EQ(service_.savedCards.size(), 1u);
    // Both '$' and '~' become spaces; the space before '$' stays, so "play $5" turns into "play
    // 5" with two spaces.
    EXPECT_EQ(service_.savedCards[0].About, "I play  5 games daily");
    EXPECT_EQ(service_.savedCards[0].Name1, i18n::Utf8ToCp1251("Иван")) << "sent as Windows-1251";
    // The card is saved and then read back, in that order; the button turns off and the session,
    // the edit and the change count all follow the stored card.
    EXPECT_EQ(service_.calls, (std::vector<std::string>{"SaveContactCard", "ReadContactCard"}));
    EXPECT_FALSE(window.UpdateInfoButton()->isEnabled());
    EXPECT_EQ(session_.Player.Info.About, "I play  5 games daily");
    EXPECT_EQ(window.Edit(2)->text(), "I play  5 games daily");
    EXPECT_EQ(changed_, 1);
    EXPECT_TRUE(messages_.empty());
}

TEST_F(ContactCardWindow, AFailedSaveSaysSoAndKeepsTheButton) {
    TFAcc2 window(*context_);
    window.Edit(0)->setText("Petr");
    window.Edit(0)->textEdited("Petr");
    // With the service unreachable SaveContactCard returns false, which the window reports as a
    // connection failure.
    service_.reachable = false;
    window.UpdateInfoButton()->click();
    EXPECT_EQ(messages_, std::vector<QString>{"Could not connect to server!"});
    EXPECT_TRUE(window.UpdateInfoButton()->isEnabled());
    EXPECT_EQ(session_.Player.Info.Name1, i18n::Utf8ToCp1251("Иван")) << "the card stays";
    EXPECT_EQ(changed_, 0);
}

TEST_F(ContactCardWindow, PicturesAreTakenScaledOrRefused) {
    const QByteArray exact = Encode(Filled({200, 250}, Qt::green), "JPG");
    // A wide picture: only its middle 4:5 part is blue.
    QImage wide = Filled({800, 500}, Qt::red);
    QPainter(&wide).fillRect(QRect(200, 0, 400, 500), Qt::blue);
    // Per case: the file name and bytes, the answer given to the modification question, whether
    // that question is asked, whether the picture is taken for upload, and whether the size
    // message is shown.
    const struct {
        const char* Name;
        QByteArray Bytes;
        bool Answer;
        bool Asked;
        bool Taken;
        bool Refused; // the size message
    } cases[] = {
        {"exact.jpg", exact, true, false, true, false},
        {"tall.jpg", Encode(Filled({200, 251}, Qt::green), "JPG"), false, true, false, false},
        {"tall-yes.jpg", Encode(Filled({200, 251}, Qt::green), "JPG"), true, true, true, false},
        {"wide.png", Encode(wide, "PNG"), true, true, true, false},
        {"small.jpg", Encode(Filled({199, 250}, Qt::green), "JPG"), true, false, false, true},
        {"exact.png", Encode(Filled({200, 250}, Qt::green), "PNG"), true, false, true, false},
        {"notes.jpg", QByteArray("not a picture at all"), true, false, false, true},
        {"empty.jpg", QByteArray(), true, false, false, true},
    };
    // Traced: 200x250 JPEG and PNG are taken without a question; 200x251 is asked about and taken
    // only on yes; the 800x500 wide picture is asked about and cut to its middle 400x500, the 4:5
    // part, then scaled to 200x250; 199x250, text bytes and an empty file are refused with the
    // size message.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        messages_.clear();
        questions_.clear();
        answer_ = c.Answer;
        // A fresh window per case, so a picture taken in one case cannot carry into the next.
        TFAcc2 window(*context_);
        // Kept to show that a refused or declined picture leaves the displayed one unchanged.
        const QImage before = window.ShownPicture();
        Choose(window, WriteFile(c.Name, c.Bytes));
        EXPECT_EQ(!questions_.empty(), c.Asked);
        if (c.Asked) {
            EXPECT_EQ(questions_[0], "The photo must be in jpg format 200x250 pixels in size!\n"
                                     "Modification?");
        }
        EXPECT_EQ(window.RefreshPhotoButton()->isEnabled(), c.Taken);
        // A pending JPEG exists exactly when the upload button is on.
        EXPECT_EQ(!window.PendingJpeg().isEmpty(), c.Taken);
        if (c.Refused) {
            EXPECT_EQ(messages_, std::vector<QString>{
                                     "The photo must be in jpg format 200x250 pixels in size!"});
        } else {
            EXPECT_TRUE(messages_.empty());
        }
        if (!c.Taken) {
            EXPECT_EQ(window.ShownPicture(), before) << "the old picture stays";
            continue;
        }
        QImage sent;
        // Whatever the source format, the pending bytes must decode as a 200x250 JPEG of at most
        // 48 KiB, that is 49152 bytes.
        ASSERT_TRUE(sent.loadFromData(window.PendingJpeg(), "JPG"));
        EXPECT_EQ(sent.size(), QSize(200, 250));
        EXPECT_LE(window.PendingJpeg().size(), 48 * 1024);
        EXPECT_EQ(window.ShownPicture().size(), QSize(200, 250));
        if (std::string(c.Name) == "exact.jpg") {
            EXPECT_EQ(window.PendingJpeg(), exact) << "a ready JPEG goes as it is";
        }
        // In the wide source the red bands lay at x 0-199 and 600-799; sampling near the left,
        // right and top edges of the result shows only the blue middle survived.
        if (std::string(c.Name) == "wide.png") {
            // The middle was kept: no red at the edges.
            for (const QPoint at : {QPoint(2, 125), QPoint(197, 125), QPoint(100, 2)}) {
                const QRgb pixel = sent.pixel(at);
                EXPECT_GT(qBlue(pixel), 200) << at.x() << "," << at.y();
                EXPECT_LT(qRed(pixel), 60) << at.x() << "," << at.y();
            }
        }
    }
}

TEST_F(ContactCardWindow, RefreshPhotoUploadsAndShowsThePictureAsServed) {
    TFAcc2 window(*context_);
    const QByteArray exact = Encode(Filled({200, 250}, Qt::green), "JPG");
    Choose(window, WriteFile("me.jpg", exact));
    // Only the upload and the fetch after it remain in `calls`, so the window is shown to display
    // the picture as the service serves it back.
    service_.calls.clear();
    window.RefreshPhotoButton()->click();
    ASSERT_EQ(service_.uploads.size(), 1u);
    EXPECT_EQ(service_.uploads[0], exact.toStdString());
    EXPECT_EQ(service_.calls, (std::vector<std::string>{"UploadPicture", "FetchPicture"}));
    EXPECT_FALSE(window.RefreshPhotoButton()->isEnabled());
    EXPECT_TRUE(messages_.empty());
    // The green comes from the fetched copy, which the fake stored on upload.
    EXPECT_GT(qGreen(window.ShownPicture().pixel(100, 125)), 200);
}

TEST_F(ContactCardWindow, AFailedUploadSaysSoAndKeepsThePicture) {
    TFAcc2 window(*context_);
    // UploadPicture now returns false while still being recorded.
    service_.uploadsWork = false;
    Choose(window, WriteFile("me.jpg", Encode(Filled({200, 250}, Qt::green), "JPG")));
    window.RefreshPhotoButton()->click();
    EXPECT_EQ(messages_, std::vector<QString>{"Failed to upload photo to server!"});
    EXPECT_TRUE(window.RefreshPhotoButton()->isEnabled()) << "the player may try again";
    EXPECT_FALSE(window.PendingJpeg().isEmpty());
    EXPECT_NE(std::find(PlayedSounds().begin(), PlayedSounds().end(), "WWrongs"),
              PlayedSounds().end());
}

TEST_F(ContactCardWindow, SignedOutTheCardCannotBeChanged) {
    // Set before the window opens, so it starts in its signed-out form.
    session_.State = acc::AccountState::SignedOut;
    TFAcc2 window(*context_);
    EXPECT_FALSE(window.Edit(0)->isEnabled());
    Choose(window, WriteFile("me.jpg", Encode(Filled({200, 250}, Qt::green), "JPG")));
    EXPECT_FALSE(window.RefreshPhotoButton()->isEnabled());
    // Called directly, bypassing the button; with the session signed out no card reaches the
    // service.
    window.UpdateInfoClick();
    EXPECT_TRUE(service_.savedCards.empty());
}

TEST_F(ContactCardWindow, OpponentPicturesGoToTheHistoryFolder) {
    service_.picture = Encode(Filled({200, 250}, Qt::blue), "JPG").toStdString();
    // SaveOpponentPicture writes the fetched picture as <nick>.bmp in the History folder under
    // programDir_.
    ASSERT_TRUE(SaveOpponentPicture(service_, *resources_, programDir_, "Olga", 'F'));
    QImage saved(QString::fromStdString((programDir_ / "History" / "Olga.bmp").string()), "BMP");
    ASSERT_EQ(saved.size(), QSize(200, 250));
    EXPECT_GT(qBlue(saved.pixel(100, 125)), 200);

    // No picture on the service: the stand-in for her sex.
    service_.picture.clear();
    ASSERT_TRUE(SaveOpponentPicture(service_, *resources_, programDir_, "Anna", 'F'));
    QImage standIn(QString::fromStdString((programDir_ / "History" / "Anna.bmp").string()), "BMP");
    EXPECT_EQ(standIn.convertToFormat(QImage::Format_RGB32),
              NoPicture(*resources_, 'F').convertToFormat(QImage::Format_RGB32));
    // A nick that would leave the folder names no file.
    EXPECT_FALSE(SaveOpponentPicture(service_, *resources_, programDir_, "../Olga", 'F'));
    // The refused nick must not have written Olga.bmp one level up, beside the History folder.
    EXPECT_FALSE(std::filesystem::exists(programDir_ / "Olga.bmp"));
}

TEST_F(ContactCardWindow, PicturesOfAStrangeServiceAreRefused) {
    for (const std::string& bytes :
         {std::string("GIF89a garbage"), std::string(5 * 1024 * 1024, '\xFF'), std::string()}) {
        service_.picture = bytes;
        TPlayerPictures pictures(service_, *resources_);
        EXPECT_EQ(pictures.Picture("Olga", 'F'), NoPicture(*resources_, 'F'));
        EXPECT_FALSE(pictures.HasOwnPicture("Olga"));
    }
}

TEST_F(ContactCardWindow, Screenshots) {
    // The pack supplies the window's background, title pictures and icon as named resources before
    // any window opens.
    std::vector<pe::PackResource> pack;
    pack.push_back({pe::JpegType(), pe::ResourceId::Named("GFormAcc2"),
                    test::EncodeImage(test::PurpleBackground({720, 560}), "JPG")});
    pack.push_back({pe::RcDataType(), pe::ResourceId::Named("GFormAcc2Eng"),
                    test::EncodeImage(test::TitlePicture("About me", {360, 40}, 26), "PNG")});
    pack.push_back({pe::RcDataType(), pe::ResourceId::Named("GIcon48Acc2"),
                    test::EncodeImage(test::RoundIcon48(QColor(200, 60, 200), Qt::white), "PNG")});
    pack.push_back({pe::RcDataType(), pe::ResourceId::Named("Acc2Eng"),
                    test::EncodeImage(test::TitlePicture("About me", {360, 40}, 26), "PNG")});
    WritePack(std::move(pack));
    // A picture and two longer card fields give the screenshots fuller contents.
    service_.picture = Encode(Filled({200, 250}, QColor(90, 140, 200)), "JPG").toStdString();
    session_.Player.Info.About = "Plays every evening";
    session_.Player.Info.WebSite = "https://example.org/ivan";
    const QString dir = VIZ_SCREENSHOT_DIR;
    QDir().mkpath(dir);
    for (const int design : {0, 1, 2, 3}) {
        settings_.PurpleDialogs = design == 0;
        // Design 0 is the purple look drawn with DialogDesign 2; designs 1 to 3 are the grey looks
        // with DialogDesign equal to the design, saved as grey1 to grey3.
        settings_.DialogDesign = static_cast<std::uint8_t>(design == 0 ? 2 : design);
        TFAcc2 window(*context_);
        window.show();
        const QString file = dir + "/contact-card-" +
                             (design == 0 ? QString("purple") : QString("grey%1").arg(design)) +
                             ".png";
        EXPECT_TRUE(window.grab().save(file)) << file.toStdString();
        EXPECT_EQ(settings_.PurpleDialogs, design == 0) << "the pack has the artwork";
    }
    EXPECT_TRUE(missing_.empty());
}

} // namespace
} // namespace viz::account

// The account window offscreen against a scripted account service: the
// opening reads and "No Connect", the lamps and the buttons they enable,
// create, sign in and out, "Play global rating", the user file, refill and
// transfer, and the contact-card pages.

#include "account_fixture.h"
#include "i18n/cp1251.h"
#include "online/account/account_actions.h"
#include "online/account/user_file.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <fstream>
#include <gtest/gtest.h>

namespace viz::account {
namespace {

namespace acc = online::account;
using online::profile::TLamp;
using Strings = std::vector<std::string>;

// Drives the account window offscreen through the fixture, whose scripted service answers each
// read and records every call. The tests therefore check both what the window shows and which
// requests it sent, and in which order. Each test opens a window with Open, optionally after
// SignInSession, then types or clicks and inspects session_, messages_, questions_, opened_,
// changed_ and service_. Open(true) is the window opened before a game, while plain Open and
// Open(false) are the one opened from the menu.
class AccountWindow : public test::AccountFixture {
protected:
    // Types into an edit as the user does (textEdited fires).
    static void Type(QLineEdit* edit, const QString& text) {
        edit->selectAll();
        edit->insert(text);
    }
    // The nick is left to the caller; the other three values pass their lamps, so Create is
    // enabled once the nick does.
    void FillNewAccount(TFAcc1& window, const QString& nick) {
        Type(window.EditNick(), nick);
        Type(window.EditPw(), "pass12");
        Type(window.EditMail(), "new@example.org");
        Type(window.EditCity(), "Kazan");
    }
};

TEST_F(AccountWindow, OpeningSignedInReadsInOrder) {
    SignInSession();
    const auto window = Open();
    // The exact order is pinned: top ten, game, place and member count, then the own picture
    // before the own card, then the leader's card before its picture. Reordering any read in the
    // window breaks this test.
    EXPECT_EQ(service_.calls,
              (Strings{"ReadTopTen", "ReadGameAccount Ivan_K", "ReadRatingPlace", "ReadMemberCount",
                       "FetchPicture Ivan_K", "ReadContactCard Ivan_K", "ReadContactCard Olga",
                       "FetchPicture Olga"}));
    EXPECT_EQ(window->windowTitle(), "Zizovi of the Order");
    EXPECT_TRUE(window->GameRead());
    EXPECT_EQ(session_.Game.Kon, 27);
    EXPECT_EQ(session_.Place, 7);
    EXPECT_EQ(window->MemberCountText(), "1234");
    ASSERT_TRUE(window->OwnCard());
    EXPECT_EQ(window->OwnCard()->Telegram, "@ivan_k");
    ASSERT_TRUE(window->LeaderCard());
    EXPECT_EQ(window->LeaderCard()->WebSite, "olga.example.org");
    // Both members have pictures of their own: not the stand-ins.
    EXPECT_EQ(window->OwnPicture().pixelColor(100, 125).green(), 170);
    // The leader's picture is fetched as well and comes out at 200 by 250.
    EXPECT_EQ(window->LeaderPicture().size(), QSize(200, 250));
    EXPECT_EQ(window->EditNick()->text(), "Ivan_K");
    EXPECT_FALSE(window->EditNick()->isEnabled()) << "editable only while signed out";
    // The stored country token selects index 1 in the country combo.
    EXPECT_EQ(window->ComboCountry()->currentIndex(), 1);
    EXPECT_EQ(window->PageControl1()->count(), 6);
    EXPECT_EQ(changed_, 0) << "opening changes no state";
}

TEST_F(AccountWindow, OpeningSignedOutReadsOnlyWhatAnyoneMaySee) {
    const auto window = Open();
    // Signed out, only the public reads are made: no game, place, own card or own picture.
    EXPECT_EQ(service_.calls, (Strings{"ReadTopTen", "ReadMemberCount", "ReadContactCard Olga",
                                       "FetchPicture Olga"}));
    EXPECT_EQ(window->ButtonLogin()->text(), "Login to account");
    EXPECT_TRUE(window->EditNick()->isEnabled());
    // Every button that needs a signed-in player starts disabled.
    for (QAbstractButton* button :
         {window->ButtonSave(), window->ButtonRefill(), window->ButtonTransfer(),
          window->ButtonAboutMe(), window->ButtonResultsRefresh()}) {
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
    }
}

TEST_F(AccountWindow, FailedReadsShowNoConnect) {
    SignInSession();
    // SignInSession comes first so that the signed-in reads are also attempted, and all of them
    // fail.
    service_.reachable = false;
    const auto window = Open();
    EXPECT_FALSE(window->TopTenRead());
    EXPECT_FALSE(window->GameRead());
    EXPECT_EQ(window->MemberCountText(), "No Connect");
    EXPECT_FALSE(window->OwnCard());
    EXPECT_FALSE(window->LeaderCard());
    // The place is cleared on a failed read, not kept from before.
    EXPECT_FALSE(session_.Place);
    // The own picture falls back to the stand-in.
    EXPECT_EQ(window->OwnPicture().size(), QSize(200, 250));
    EXPECT_EQ(session_.State, acc::AccountState::SignedIn) << "a failed read signs nobody out";

    // A refresh once the service answers again.
    service_.reachable = true;
    window->ButtonTopRefreshClick();
    EXPECT_TRUE(window->TopTenRead());
    // The three rows are the fixture's top list.
    EXPECT_EQ(session_.TopTen.size(), 3u);
    window->ButtonResultsRefreshClick();
    EXPECT_TRUE(window->GameRead());
    EXPECT_EQ(session_.Place, 7);
}

TEST_F(AccountWindow, LampsEnableCreateAndLogin) {
    struct Case {
        QString nick, pw, mail, city;
        bool create, login;
    };
    // Login needs only a valid nick and password. A single letter, a space or Cyrillic letters in
    // the nick, or the three-letter password, disable both buttons. Create also needs text on both
    // sides of the @ and a city of more than one letter without a space, while a Cyrillic city
    // still creates.
    const Case cases[] = {
        {"Ivan_1", "pass12", "a@b.ru", "Moscow", true, true},
        {"Ivan_1", "pass12", "a@b.ru", "Москва", true, true}, // yellow city still creates
        {"I", "pass12", "a@b.ru", "Moscow", false, false},
        {"Iv an", "pass12", "a@b.ru", "Moscow", false, false},
        {"Иван", "pass12", "a@b.ru", "Moscow", false, false},
        {"Ivan_1", "abc", "a@b.ru", "Moscow", false, false},
        {"Ivan_1", "pass12", "@ab.ru", "Moscow", false, true},
        {"Ivan_1", "pass12", "ab.ru@", "Moscow", false, true},
        {"Ivan_1", "pass12", "a@b.ru", "M", false, true},
        {"Ivan_1", "pass12", "a@b.ru", "Mos cow", false, true},
    };
    const auto window = Open();
    // A 13th character cannot be typed.
    Type(window->EditNick(), "Ivan_12345678");
    EXPECT_EQ(window->EditNick()->text(), "Ivan_1234567");
    for (const Case& c : cases) {
        Type(window->EditNick(), c.nick);
        Type(window->EditPw(), c.pw);
        Type(window->EditMail(), c.mail);
        Type(window->EditCity(), c.city);
        const std::string label = (c.nick + "/" + c.pw + "/" + c.mail + "/" + c.city).toStdString();
        EXPECT_EQ(window->ButtonCreate()->isEnabled(), c.create) << label;
        EXPECT_EQ(window->ButtonLogin()->isEnabled(), c.login) << label;
    }
    // The Cyrillic city gives the yellow lamp from the second case, and a one-letter nick gives
    // the red one.
    Type(window->EditCity(), "Москва");
    EXPECT_EQ(window->CityLamp(), TLamp::Yellow);
    Type(window->EditNick(), "x");
    EXPECT_EQ(window->NickLamp(), TLamp::Red);
}

TEST_F(AccountWindow, CreateSignsTheNewMemberIn) {
    const auto window = Open();
    FillNewAccount(*window, "Newbie");
    // Continent 3 with country 7 gives the token Falkland_Isl., sent with its code 4-007 as in the
    // CountryCodeOfToken test.
    window->ComboContinent()->setCurrentIndex(3);
    window->ComboCountry()->setCurrentIndex(7);
    // Sex index 1 is sent as 'F'.
    window->ComboSex()->setCurrentIndex(1);
    ASSERT_TRUE(window->ButtonCreate()->isEnabled());
    // Cleared so the counts below see only what the create caused.
    service_.calls.clear();
    window->ButtonCreate()->click();

    ASSERT_EQ(service_.created.size(), 1u);
    const acc::TDizIziv& sent = service_.created[0];
    EXPECT_EQ(sent.Nick, "Newbie");
    EXPECT_EQ(sent.Pw, "pass12");
    EXPECT_EQ(sent.EMail, "new@example.org");
    EXPECT_EQ(sent.City, "Kazan");
    EXPECT_EQ(sent.Country2, "4-007");
    EXPECT_EQ(sent.Country1, "Falkland_Isl.");
    EXPECT_EQ(sent.Sex, 'F');
    // Fields the form does not show go out as xxx and a balance of 0, dated today.
    EXPECT_EQ(sent.R01, "xxx");
    EXPECT_EQ(sent.R04, 0);
    EXPECT_EQ(sent.DateR, acc::TodayDate());

    EXPECT_EQ(messages_, std::vector<QString>{"Your account has been successfully created!"});
    EXPECT_EQ(session_.State, acc::AccountState::SignedIn);
    EXPECT_EQ(session_.Player.Nick, "Newbie");
    EXPECT_GE(changed_, 1);
    // After a create the window signs the new member in by itself and reads the game, member count
    // and own card once each.
    EXPECT_EQ(service_.Count("SignIn"), 1);
    EXPECT_EQ(service_.Count("ReadGameAccount"), 1);
    EXPECT_EQ(service_.Count("ReadMemberCount"), 1);
    EXPECT_EQ(service_.Count("ReadContactCard Newbie"), 1);
    EXPECT_EQ(window->ButtonLogin()->text(), "Sign out");
    EXPECT_FALSE(window->ButtonCreate()->isEnabled());
    EXPECT_FALSE(window->EditNick()->isEnabled());
    EXPECT_TRUE(window->ButtonSave()->isEnabled());
}

TEST_F(AccountWindow, CreateThatFailsLeavesThePlayerSignedOut) {
    struct Case {
        QString nick;
        bool reachable;
        acc::CreateResult answer;
        const char* message;
    };
    // Hans is already held by the fixture, so the service answers NickTaken whatever createAnswer
    // is. An unreachable service answers Failed even when Created is scripted.
    const Case cases[] = {
        {"Hans", true, acc::CreateResult::Created,
         "The club already has a player with the same Nick!"},
        {"Newbie", true, acc::CreateResult::Failed, "Could not create account!"},
        {"Newbie", false, acc::CreateResult::Created, "Could not create account!"},
    };
    // Every case resets the recorders and opens a fresh window, so one case's outcome cannot leak
    // into the next.
    for (const Case& c : cases) {
        messages_.clear();
        changed_ = 0;
        service_.reachable = c.reachable;
        service_.createAnswer = c.answer;
        const auto window = Open();
        FillNewAccount(*window, c.nick);
        window->ButtonCreate()->click();
        EXPECT_EQ(messages_, std::vector<QString>{c.message}) << c.nick.toStdString();
        EXPECT_EQ(session_.State, acc::AccountState::SignedOut);
        // The session profile keeps its default date, so nothing from the sent profile was taken.
        EXPECT_EQ(session_.Player.DateR, "00.00.0000");
        EXPECT_EQ(service_.Count("SignIn"), 0);
        EXPECT_EQ(changed_, 0);
        EXPECT_TRUE(window->EditNick()->isEnabled());
        // Every failed create ends with the WWrongs sound.
        EXPECT_EQ(PlayedSounds().back(), "WWrongs");
    }
}

TEST_F(AccountWindow, SignInTakesTheProfileAndItsReads) {
    const auto window = Open();
    Type(window->EditNick(), "Ivan_K");
    // secret is the password the fixture holds for Ivan_K.
    Type(window->EditPw(), "secret");
    service_.calls.clear();
    window->ButtonLogin()->click();
    EXPECT_TRUE(messages_.empty());
    EXPECT_EQ(session_.State, acc::AccountState::SignedIn);
    // City, balance and game all come from the service's copy of Ivan_K.
    EXPECT_EQ(session_.Player.City, "Moscow");
    EXPECT_EQ(session_.Player.R04, 100);
    EXPECT_EQ(session_.Game.Kon, 27);
    EXPECT_EQ(changed_, 1);
    EXPECT_EQ(window->ButtonLogin()->text(), "Sign out");
    EXPECT_EQ(window->DideText(), "100");
    EXPECT_EQ(service_.Count("FetchPicture Ivan_K"), 1);
    EXPECT_EQ(service_.Count("ReadContactCard Olga"), 1);
    ASSERT_TRUE(window->OwnCard());
    EXPECT_EQ(window->OwnCard()->Telegram, "@ivan_k");
    EXPECT_TRUE(window->ButtonSave()->isEnabled());
    EXPECT_FALSE(window->CheckRating()->isEnabled()) << "opened from the menu";
}

TEST_F(AccountWindow, EnterInThePasswordSignsInAndKeepsTheWindowOpen) {
    const auto window = Open();
    window->show();
    Type(window->EditNick(), "Ivan_K");
    Type(window->EditPw(), "secret");
    window->EditPw()->setFocus();
    // Return goes straight to the password edit. It must sign in without accepting the dialog, so
    // result() stays 0 and the window stays visible.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(window->EditPw(), &press);
    EXPECT_EQ(session_.State, acc::AccountState::SignedIn);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->result(), 0);
}

TEST_F(AccountWindow, AFailedSignInChangesNothing) {
    const auto window = Open();
    Type(window->EditNick(), "Ivan_K");
    // wrong1 passes the lamps but not the held password, so SignIn returns nothing.
    Type(window->EditPw(), "wrong1");
    window->ButtonLogin()->click();
    EXPECT_EQ(messages_, std::vector<QString>{"Login failed!"});
    EXPECT_EQ(session_.State, acc::AccountState::SignedOut);
    EXPECT_EQ(session_.Player.Nick, "");
    EXPECT_EQ(changed_, 0);
    EXPECT_EQ(window->ButtonLogin()->text(), "Login to account");
    // A failed sign-in triggers no follow-up reads.
    EXPECT_EQ(service_.Count("ReadGameAccount"), 0);
}

TEST_F(AccountWindow, SignOutClearsTheBalance) {
    SignInSession();
    // A nonzero R05 checks that sign-out clears it together with R04.
    session_.Player.R05 = 3;
    const auto window = Open(true);
    // Sign-out is tested from Rated, the state the rating box leads to.
    window->CheckRating()->click();
    ASSERT_EQ(session_.State, acc::AccountState::Rated);
    changed_ = 0;
    window->ButtonLogin()->click();
    EXPECT_EQ(session_.State, acc::AccountState::SignedOut);
    EXPECT_EQ(session_.Player.R04, 0);
    EXPECT_EQ(session_.Player.R05, 0);
    // Exactly one change is reported for the sign-out.
    EXPECT_EQ(changed_, 1);
    EXPECT_EQ(window->ButtonLogin()->text(), "Login to account");
    EXPECT_TRUE(window->EditNick()->isEnabled());
    EXPECT_EQ(window->EditNick()->text(), "Ivan_K") << "ready to sign in again";
    EXPECT_FALSE(window->CheckRating()->isEnabled());
    EXPECT_FALSE(window->CheckRating()->isChecked());
    EXPECT_FALSE(window->ButtonRefill()->isEnabled());
}

TEST_F(AccountWindow, PlayGlobalRatingOnlyBeforeAGameAndSignedIn) {
    {
        SignInSession();
        const auto fromMenu = Open(false);
        EXPECT_FALSE(fromMenu->CheckRating()->isEnabled());
        // Calling the handler directly, past the disabled box, still leaves the state alone.
        fromMenu->CheckRatingClick(true);
        EXPECT_EQ(session_.State, acc::AccountState::SignedIn) << "the menu's box does nothing";
    }
    {
        // An empty session is signed out, so even a window opened before a game keeps the box
        // disabled.
        session_ = {};
        const auto signedOut = Open(true);
        EXPECT_FALSE(signedOut->CheckRating()->isEnabled());
    }
    SignInSession();
    const auto beforeGame = Open(true);
    ASSERT_TRUE(beforeGame->CheckRating()->isEnabled());
    EXPECT_FALSE(beforeGame->CheckRating()->isChecked());
    changed_ = 0;
    // Each click toggles between Rated and SignedIn and reports one change.
    beforeGame->CheckRating()->click();
    EXPECT_EQ(session_.State, acc::AccountState::Rated);
    EXPECT_EQ(changed_, 1);
    beforeGame->CheckRating()->click();
    EXPECT_EQ(session_.State, acc::AccountState::SignedIn);
    EXPECT_EQ(changed_, 2);

    // A window opened in state 3 shows the box ticked.
    session_.State = acc::AccountState::Rated;
    const auto again = Open(true);
    EXPECT_TRUE(again->CheckRating()->isChecked());
}

TEST_F(AccountWindow, SaveAndDeleteTheUserFile) {
    SignInSession();
    const auto window = Open();
    ASSERT_TRUE(window->ButtonSave()->isEnabled());
    EXPECT_FALSE(window->ButtonDelete()->isEnabled()) << "no file yet";
    window->ButtonSave()->click();
    const std::optional<acc::TUserFile> file = acc::ReadUserFile(UserFile());
    ASSERT_TRUE(file);
    EXPECT_EQ(file->Nick, "Ivan_K");
    EXPECT_EQ(file->Pw, "secret");
    // Saving marks in the session that the file holds this player, which disables Save and enables
    // Delete.
    EXPECT_TRUE(session_.UserFileWritten);
    EXPECT_FALSE(window->ButtonSave()->isEnabled());
    EXPECT_TRUE(window->ButtonDelete()->isEnabled());

    // The next window knows the file holds this player.
    session_.UserFileWritten = false;
    // With the flag cleared, the new window still disables Save, because it finds this player in
    // the file.
    const auto next = Open();
    EXPECT_FALSE(next->ButtonSave()->isEnabled());

    // Delete removes the file without a question or message, clears the flag and re-enables Save.
    next->ButtonDelete()->click();
    EXPECT_FALSE(std::filesystem::exists(UserFile()));
    EXPECT_FALSE(session_.UserFileWritten);
    EXPECT_TRUE(next->ButtonSave()->isEnabled());
    EXPECT_FALSE(next->ButtonDelete()->isEnabled());
    EXPECT_TRUE(messages_.empty());
}

TEST_F(AccountWindow, AUserFileOfAnotherPlayerCanBeReplaced) {
    // A file written for Hans before signing in leaves both Save and Delete enabled, and saving
    // overwrites it with Ivan_K.
    ASSERT_TRUE(acc::WriteUserFile(UserFile(), "Hans", "hans1"));
    SignInSession();
    const auto window = Open();
    EXPECT_TRUE(window->ButtonSave()->isEnabled());
    EXPECT_TRUE(window->ButtonDelete()->isEnabled());
    window->ButtonSave()->click();
    EXPECT_EQ(acc::ReadUserFile(UserFile())->Nick, "Ivan_K");
}

TEST_F(AccountWindow, RefillCopiesTheCommentAndOpensThePaymentPage) {
    SignInSession();
    const auto window = Open();
    window->ButtonRefill()->click();
    // The payment comment is the nick followed by #Refill.
    EXPECT_EQ(QApplication::clipboard()->text(), "Ivan_K#Refill");
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0],
              "Add a comment when you pay, simply by inserting it from the clipboard!\n"
              "In case of payment, Dide will be credited to the account within 24 hours.");
    // One payment page is opened after the message.
    EXPECT_EQ(opened_, Strings{"https://pay.example.org/refill"});
}

TEST_F(AccountWindow, TransfersRefusedBeforeAnyRequest) {
    struct Case {
        QString to, amount;
        const char* message;
    };
    // All four are refused from the typed texts and the balance of 100 that SignInSession leaves:
    // too much, zero or empty, and a nick with a space.
    const Case cases[] = {
        {"Hans", "150", "You do not have enough Dide to transfer!"},
        {"Hans", "0", "I can not make an empty transfer!"},
        {"Hans", "", "I can not make an empty transfer!"},
        {"Ha ns", "10", "There is no club member with that nick!"},
    };
    SignInSession();
    const auto window = Open();
    for (const Case& c : cases) {
        messages_.clear();
        service_.calls.clear();
        Type(window->EditTo(), c.to);
        Type(window->EditAmount(), c.amount);
        window->ButtonTransfer()->click();
        EXPECT_EQ(messages_, std::vector<QString>{c.message}) << c.amount.toStdString();
        // A refused transfer sends no request and asks no question.
        EXPECT_TRUE(service_.calls.empty()) << c.amount.toStdString();
        EXPECT_TRUE(questions_.empty());
    }
}

TEST_F(AccountWindow, TransferAskedOnceAndEachOutcomeSaid) {
    struct Case {
        std::optional<acc::TransferResult> answer;
        bool reachable;
        const char* message;
        int balance;
    };
    // A nullopt answer lets the scripted service move the Dide itself, so 100 - 40 = 60. Each
    // scripted answer moves nothing, so the read-back shows 100.
    const Case cases[] = {
        {std::nullopt, true, "Transfer is successful!", 60},
        {acc::TransferResult::NoSuchMember, true, "There is no club member with that nick!", 100},
        {acc::TransferResult::NotEnoughDide, true, "You do not have enough Dide to transfer!", 100},
        {acc::TransferResult::Failed, true, "No Connect!", 100},
    };
    for (const Case& c : cases) {
        // Balances are reset on every case, since the successful case moves Dide inside held.
        service_.held["Ivan_K"].Profile.R04 = 100;
        service_.held["Hans"].Profile.R04 = 0;
        service_.transferAnswer = c.answer;
        service_.transfers.clear();
        messages_.clear();
        questions_.clear();
        SignInSession();
        const auto window = Open();
        Type(window->EditTo(), "Hans");
        Type(window->EditAmount(), "40");
        window->ButtonTransfer()->click();
        // Exactly one confirmation is asked, quoting the nick and the amount.
        ASSERT_EQ(questions_.size(), 1u);
        EXPECT_EQ(questions_[0],
                  "Do you really want to transfer to a club member \"Hans\" 40 Dide?");
        // The request is sent and recorded even when its answer is a failure.
        ASSERT_EQ(service_.transfers.size(), 1u) << c.message;
        EXPECT_EQ(service_.transfers[0].From, "Ivan_K");
        EXPECT_EQ(service_.transfers[0].To, "Hans");
        EXPECT_EQ(service_.transfers[0].Amount, 40);
        EXPECT_EQ(messages_, std::vector<QString>{c.message});
        EXPECT_EQ(session_.Player.R04, c.balance) << "the balance is read again";
        EXPECT_EQ(window->DideText(), QString::number(c.balance));
    }
}

TEST_F(AccountWindow, TransferNotConfirmedSendsNothing) {
    SignInSession();
    // answer_ false makes the question callback decline.
    answer_ = false;
    const auto window = Open();
    Type(window->EditTo(), "Hans");
    Type(window->EditAmount(), "40");
    window->ButtonTransfer()->click();
    EXPECT_EQ(questions_.size(), 1u);
    EXPECT_TRUE(service_.transfers.empty());
    EXPECT_EQ(session_.Player.R04, 100);
}

TEST_F(AccountWindow, DideRefreshReadsTheBalance) {
    SignInSession();
    const auto window = Open();
    // Changed after opening, so only the refresh can pick it up.
    service_.held["Ivan_K"].Profile.R04 = 250;
    window->ButtonDideRefresh()->click();
    EXPECT_EQ(session_.Player.R04, 250);
    EXPECT_EQ(window->DideText(), "250");
    // A failed refresh shows No Connect but keeps the last known balance in the session.
    service_.reachable = false;
    window->ButtonDideRefresh()->click();
    EXPECT_EQ(window->DideText(), "No Connect");
    EXPECT_EQ(session_.Player.R04, 250);
}

TEST_F(AccountWindow, AboutMeOpensTheCardWindowAndReadsTheCardsAgain) {
    SignInSession();
    const auto window = Open();
    // Runs while the card window is open and changes both held cards, so the re-read after it
    // closes is visible.
    onCardWindow_ = [this] {
        service_.held["Ivan_K"].Card.About = "New text";
        service_.held["Olga"].Card.About = "Changed too";
    };
    service_.calls.clear();
    window->ButtonAboutMe()->click();
    EXPECT_EQ(cardWindows_, 1);
    // After the card window closes, both cards are read again, each one before its picture.
    EXPECT_EQ(service_.calls, (Strings{"ReadContactCard Ivan_K", "FetchPicture Ivan_K",
                                       "ReadContactCard Olga", "FetchPicture Olga"}));
    EXPECT_EQ(window->OwnCard()->About, "New text");
    EXPECT_EQ(window->LeaderCard()->About, "Changed too");
}

TEST_F(AccountWindow, LeaderLinesOpenLinksOrCopyTexts) {
    const auto window = Open();
    // Card line numbers; the leader's texts on them come from the fixture.
    const int kAbout = 2, kTelephone = 3, kWebSite = 5, kSkype = 6, kVK = 8, kFaceBook = 10,
              kTwitter = 11;
    // The web site and VK lines are links with acceptable texts, so their addresses open and no
    // message is shown.
    window->LeaderLineClick(kWebSite);
    window->LeaderLineClick(kVK);
    EXPECT_EQ(opened_, (Strings{"https://olga.example.org", "https://vk.com/olga_k"}));
    EXPECT_TRUE(messages_.empty());

    // Telephone, Skype and About are copy lines: each copies its text and says so.
    window->LeaderLineClick(kTelephone);
    EXPECT_EQ(QApplication::clipboard()->text(), "+7 900 123-45-67");
    window->LeaderLineClick(kSkype);
    EXPECT_EQ(QApplication::clipboard()->text(), "olga.kuz");
    window->LeaderLineClick(kAbout);
    EXPECT_EQ(QApplication::clipboard()->text(), "Plays every evening");
    EXPECT_EQ(messages_, std::vector<QString>(3, "Copied to clipboard!"));

    // A link with another scheme is never opened; its text is copied.
    window->LeaderLineClick(kFaceBook);
    // The FaceBook line is a link line, but CardLineUrl rejects its text, so the window falls back
    // to copying it.
    EXPECT_EQ(opened_.size(), 2u);
    EXPECT_EQ(QApplication::clipboard()->text(), "javascript:alert(1)");
    // An empty line does nothing.
    messages_.clear();
    // The leader's Twitter line is empty.
    window->LeaderLineClick(kTwitter);
    EXPECT_TRUE(messages_.empty());
    EXPECT_EQ(opened_.size(), 2u);
}

TEST_F(AccountWindow, ThePurpleDesignWithoutItsPackFallsBackToGrey) {
    // No art pack is written in this test, unlike in the screenshot suite.
    settings_.PurpleDialogs = true;
    const auto window = Open();
    EXPECT_FALSE(window->Purple());
    // The fallback is written back to the settings: purple off and grey design 2.
    EXPECT_FALSE(settings_.PurpleDialogs);
    EXPECT_EQ(settings_.DialogDesign, 2);
    // The pack that could not be found is reported by its file name.
    EXPECT_EQ(missing_, Strings{"VizIZerov1.dll"});
}

TEST_F(AccountWindow, TextsComeInTheChosenLanguage) {
    // Language 1 gives the Russian texts checked below.
    settings_.Language = 1;
    SignInSession();
    const auto window = Open();
    EXPECT_EQ(window->windowTitle(), "Зизови Ордена");
    EXPECT_EQ(window->PageControl1()->tabText(0), "Мой аккаунт");
    EXPECT_EQ(window->ButtonLogin()->text(), "Выйти");
    EXPECT_EQ(window->CheckHide()->text(), "Скрыть пароль");
}

} // namespace
} // namespace viz::account

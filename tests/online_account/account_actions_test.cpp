// The account window's sequences against an account service in memory:
// create, sign in and out, the transfer's checks and messages, the rating
// as shown.

#include "fake_account_service.h"
#include "online/account/account_actions.h"
#include "online/account/account_words.h"

#include <gtest/gtest.h>
#include <regex>

namespace viz::online::account {
namespace {

using test::FakeAccountService;

// Fills the form fields a player types. Every other field keeps its default, so each test sees
// which fields the actions set themselves.
TDizIziv Entered(const std::string& nick) {
    TDizIziv p;
    p.Nick = nick;
    p.Pw = "secret";
    p.City = "Town";
    p.Sex = 'F';
    p.EMail = "o@x.y";
    return p;
}

// Creating an account writes the given date and replaces the reserved fields with "xxx" and 0,
// whatever was typed. It then signs in, so the session ends up signed in with what the sign-in
// read.
TEST(AccountActions, CreateSendsTheDateAndReservedValuesThenSignsIn) {
    FakeAccountService service;
    TAccountSession session;
    TDizIziv entered = Entered("Olga");
    entered.R01 = "typed";
    entered.R04 = 500;
    EXPECT_EQ(CreateAccountAction(service, session, entered, "13.12.2025"), kRowAccountCreated);
    // The profile is read from the service's stored record, not from the session, to check what
    // was actually sent.
    const TDizIziv& stored = service.Accounts["Olga"].Profile;
    EXPECT_EQ(stored.DateR, "13.12.2025");
    EXPECT_EQ(stored.R01, "xxx");
    EXPECT_EQ(stored.R03, "xxx");
    EXPECT_EQ(stored.R04, 0);
    EXPECT_EQ(session.State, AccountState::SignedIn);
    EXPECT_EQ(session.MemberCount, 1);
    EXPECT_EQ(session.Place, 3);
    // Only the first three requests are checked, so any requests that follow them do not affect
    // this test.
    EXPECT_EQ((std::vector<std::string>(service.Log.begin(), service.Log.begin() + 3)),
              (std::vector<std::string>{"create", "signin", "read"}));
}

// When the nick is taken or the service is down, the action stops after the single create request.
// Neither case attempts a sign-in, and the session stays signed out with the default date.
TEST(AccountActions, CreateFailuresLeaveThePlayerSignedOut) {
    struct Case {
        bool taken;
        bool down;
        int row;
    };
    for (const Case c : {Case{true, false, kRowNickTaken}, Case{false, true, kRowCreateFailed}}) {
        FakeAccountService service;
        if (c.taken) {
            service.Add("Olga", "other");
        }
        service.Down = c.down;
        TAccountSession session;
        EXPECT_EQ(CreateAccountAction(service, session, Entered("Olga"), "13.12.2025"), c.row);
        EXPECT_EQ(session.State, AccountState::SignedOut);
        EXPECT_EQ(session.Player.DateR, "00.00.0000");
        EXPECT_EQ(service.Log, (std::vector<std::string>{"create"}));
    }
}

// A wrong password returns kRowLoginFailed and leaves the session signed out. The right one
// returns 0 and fills the session with the profile, game account, place, member count and contact
// card in one action.
TEST(AccountActions, SignInTakesProfileGameAccountPlaceMembersAndCard) {
    FakeAccountService service;
    TWxlGame game;
    game.Kon = 4;
    game.Rating = 2.5;
    // Add returns the stored record, so its card text can be set in the same line.
    service.Add("Ivan_1", "secret", game).Card.About = "hello";
    TAccountSession session;
    EXPECT_EQ(SignInAction(service, session, "Ivan_1", "bad"), kRowLoginFailed);
    EXPECT_EQ(session.State, AccountState::SignedOut);
    EXPECT_EQ(SignInAction(service, session, "Ivan_1", "secret"), 0);
    EXPECT_EQ(session.State, AccountState::SignedIn);
    EXPECT_EQ(session.Player.City, "Town");
    EXPECT_EQ(session.Game.Kon, 4);
    EXPECT_EQ(session.Place, 3);
    EXPECT_EQ(session.MemberCount, 1);
    EXPECT_EQ(session.Player.Info.About, "hello");

    // The balance and the R05 value are set by hand only to show that signing out clears them back
    // to 0.
    session.Player.R04 = 70;
    session.Player.R05 = 1;
    SignOutAction(session);
    EXPECT_EQ(session.State, AccountState::SignedOut);
    EXPECT_EQ(session.Player.R04, 0);
    EXPECT_EQ(session.Player.R05, 0);
}

// TransferCheck decides the outcome from the amount and the balance alone, with no request. An
// amount of 0 or less is an empty transfer even when the balance is 0. An amount above the balance
// is refused, while exactly the balance is allowed.
TEST(AccountActions, TransferChecksBeforeAnyRequest) {
    const std::tuple<int, int, int> cases[] = {
        {101, 100, kRowNotEnoughDide},
        {0, 100, kRowEmptyTransfer},
        {0, 0, kRowEmptyTransfer},
        {-5, 100, kRowEmptyTransfer},
        {100, 100, 0},
        {1, 100, 0},
    };
    for (const auto& [amount, balance, row] : cases) {
        EXPECT_EQ(TransferCheck(amount, balance), row) << amount << " of " << balance;
    }
}

// A transfer reads the balance, sends the transfer, then reads the balance again. The session's
// R04 therefore ends at the new balance: 100 minus 30 gives 70.
TEST(AccountActions, TransferMessagesAndTheBalanceReadAgain) {
    FakeAccountService service;
    service.Add("Ivan_1", "secret").Dide = 100;
    service.Add("Olga", "x");
    TAccountSession session;
    ASSERT_EQ(SignInAction(service, session, "Ivan_1", "secret"), 0);

    service.Log.clear();
    EXPECT_EQ(TransferAction(service, session, "Olga", 30), kRowTransferDone);
    EXPECT_EQ(service.Log, (std::vector<std::string>{"dide", "transfer", "dide"}));
    EXPECT_EQ(session.Player.R04, 70);
    EXPECT_EQ(service.Accounts["Olga"].Dide, 30);

    // An unknown recipient is reported as such, and the balance shown stays 70.
    EXPECT_EQ(TransferAction(service, session, "Nobody", 10), kRowNoSuchMember);
    EXPECT_EQ(session.Player.R04, 70);

    // The balance read just before the transfer is what the check uses.
    service.Accounts["Ivan_1"].Dide = 20;
    // The stored balance is lowered behind the session's back. The fresh read finds 20, the check
    // refuses 30 before any transfer request, and the session still takes the 20.
    service.Log.clear();
    EXPECT_EQ(TransferAction(service, session, "Olga", 30), kRowNotEnoughDide);
    EXPECT_EQ(service.Log, (std::vector<std::string>{"dide"}));
    EXPECT_EQ(session.Player.R04, 20);

    // With the service down, the action reports that there is no connection, not a refusal of the
    // transfer.
    service.Down = true;
    EXPECT_EQ(TransferAction(service, session, "Olga", 5), kRowNoConnect);

    // A session that never signed in is refused before any request is made.
    TAccountSession signedOut;
    EXPECT_EQ(TransferAction(service, signedOut, "Olga", 5), kRowNotSignedIn);
}

TEST(AccountActions, TransferQuestionInEnglish) {
    EXPECT_EQ(TransferQuestion(i18n::kEnglish, "Olga", 30),
              "Do you really want to transfer to a club member \"Olga\" 30 Dide?");
}

// The rating is rounded to three decimals with a comma as the separator. A tiny negative value
// such as -0.0001 shows as "0,000" with no minus sign, and 12.3456 rounds up to "12,346".
TEST(AccountActions, RatingWithThreeDecimalsAndAComma) {
    const std::pair<double, const char*> cases[] = {
        {0.0, "0,000"},   {3.0, "3,000"},     {1.2345, "1,234"},
        {-2.5, "-2,500"}, {-0.0001, "0,000"}, {12.3456, "12,346"},
    };
    for (const auto& [rating, text] : cases) {
        EXPECT_EQ(FormatAccountRating(rating), text) << rating;
    }
}

// The date is checked only for its shape, two digits, two digits and four digits joined by dots,
// since the actual value changes from day to day.
TEST(AccountActions, TodayIsDayMonthYear) {
    EXPECT_TRUE(std::regex_match(TodayDate(), std::regex(R"(\d\d\.\d\d\.\d\d\d\d)")))
        << TodayDate();
}

} // namespace
} // namespace viz::online::account

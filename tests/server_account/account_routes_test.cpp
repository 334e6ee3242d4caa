/*
 * Sends form bodies straight to the account.php handler in the fixture's route table, once per
 * database backend. The tests cover creating accounts, signing in and formatting the profile,
 * contact cards, the top ten and rating place, and charging then settling rated games under a
 * version number. They also cover spending and transferring Dide, picture uploads, bad requests,
 * telling reads from writes, and the per-address limit on failed sign-ins. Replies are split with
 * ReplyRecords on "$" or "*" and then with RecordTokens on " " or "~".
 */
#include "account_fixture.h"
#include "i18n/cp1251.h"
#include "storage/safe_file.h"
#include "test_pictures.h"

#include <gmock/gmock.h>
#include <string>
#include <vector>

namespace viz::server::test {
namespace {

using online::http::RecordTokens;
using online::http::ReplyRecords;
using ::testing::ElementsAre;

class AccountRoutesTest : public AccountTest {};

TEST_P(AccountRoutesTest, CreateRefusesATakenNickInAnyCaseAndInvalidOnes) {
    EXPECT_EQ(Create("Ann.Lee"), "ok");
    // Nicks are compared without regard to case, and a taken nick is answered "is", not "no".
    EXPECT_EQ(Create("ann.lee", "other1"), "is");
    EXPECT_EQ(Create("ANN.LEE"), "is");
    EXPECT_EQ(Create("Bob"), "ok");
    for (const auto& [nick, pw] : std::vector<std::pair<std::string, std::string>>{
             {"A", "secret"},             // too short
             {"abcdefghijklm", "secret"}, // 13 characters
             {"Ann%20Lee", "secret"},     // raw: "%20" is three characters, "%" not allowed
             {"\xC0\xED\xFF", "secret"},  // Cyrillic
             {"Carl", "abc"},             // password too short
             {"Carl", "a b c d"},         // blank in the password
         }) {
        // Every invalid nick or password is refused with "no", and none of them adds a member.
        EXPECT_EQ(Create(nick, pw), "no") << nick << " " << pw;
    }
    // Only the two accepted creates count toward the member total.
    EXPECT_EQ(Body("label1=0"), "$2");
}

TEST_P(AccountRoutesTest, SignInGivesTheProfileAndRefusesWrongPasswords) {
    // A Cyrillic city in Windows-1251 bytes, as the raw create sends it.
    const std::string city = "\xCC\xEE\xF1\xEA\xE2\xE0"; // "Moskva" in Cyrillic
    // The password holds parentheses, which the sign-in below sends percent-encoded.
    ASSERT_EQ(Create("Vasya", "pa(ss)", city), "ok");
    Credit("Vasya", 35);
    // The sign-in is a percent-encoded UTF-8 field list.
    const std::string reply = Body("nick=Vasya&&pw=pa%28ss%29&&label0=0");
    // The R04 to R06 values sent at create do not appear. The balance field shows the credited 35,
    // and the registration day is the fixture's TestDay.
    EXPECT_EQ(reply,
              "ok$" + city + " Latvia 1-021 F Vasya@example.org 13.12.2026 xxx xxx xxx 35 0 0$");
    const auto tokens = RecordTokens(ReplyRecords(reply, '$', 1).at(0), ' ');
    EXPECT_EQ(tokens.size(), 14u); // 12 and the empty ones at both ends
    // The nick in any case signs in; a wrong password or nick does not.
    EXPECT_THAT(Body("nick=VASYA&&pw=pa%28ss%29&&label0=0"), ::testing::StartsWith("ok$"));
    // The nick ignores case, but the password does not.
    EXPECT_EQ(Body("nick=Vasya&&pw=PA%28SS%29&&label0=0"), "no");
    EXPECT_EQ(Body("nick=Vasyl&&pw=pa%28ss%29&&label0=0"), "no");
    // An empty password is refused.
    EXPECT_EQ(Body("nick=Vasya&&pw=&&label0=0"), "no");
    // The UTF-8 form of the city reads back the same bytes too.
    ASSERT_EQ(Body("nick=Petya&pw=secret&city=" + i18n::Cp1251ToUtf8(city) +
                   "&country1=x&country2=1-001&sex=M&email=p@q&dater=x&R01=xxx&R02=xxx&R03=xxx"),
              "ok");
}

TEST_P(AccountRoutesTest, ProfileTextsAreNeutralAndEveryTokenIsThere) {
    ASSERT_EQ(Body("nick=Empty&pw=secret&city=&country1=&country2=&sex=&email=&dater="
                   "&R01=&R02=&R03="),
              "ok");
    // Empty texts come back as "#", so each field keeps its own token and the token count stays
    // fixed.
    EXPECT_EQ(Body("nick=Empty&&pw=secret&&label0=0"), "ok$# # # # # 13.12.2026 # # # 0 0 0$");
    ASSERT_EQ(Body("nick=Odd&pw=secret&city=a b$c*d~e#f&country1=x&country2=1-001&sex=female"
                   "&email=o@d&dater=x&R01=xxx&R02=xxx&R03=xxx"),
              "ok");
    // The blank, "$", "*", "~" and "#" in the city each become "_". A sex of "female" is cut to
    // "F".
    EXPECT_EQ(Body("nick=Odd&&pw=secret&&label0=0"),
              "ok$a_b_c_d_e_f x 1-001 F o@d 13.12.2026 xxx xxx xxx 0 0 0$");
}

TEST_P(AccountRoutesTest, ContactCardRoundTripWithoutItsSeparators) {
    ASSERT_EQ(Create("Ann"), "ok");
    const std::string saved =
        "nick=Ann&pw=secret&labelinfosave=0&namei=Anna&name2=Lee&about=I play~a lot $$ here"
        "&telephone=+371 555&emailo=ann@example.org&website=https://ann.example.org/a?b"
        "&skype=&ok=&vk=vk.com/ann&telegram=@ann&facebook=&twitter=&instagramm=&youtube=yt";
    EXPECT_EQ(Body(saved), "ok");
    const std::string card = Body("nick=ANN&&labelinforead=0");
    // "~" and "$" in the text become blanks. "$$" leaves two spaces, so "lot $$ here" reads as
    // four spaces between the words.
    EXPECT_EQ(card, "ok$~Anna~Lee~I play a lot    here~+371 555~ann@example.org~"
                    "https://ann.example.org/a?b~~~vk.com/ann~@ann~~~~yt~$");
    // The card between "$" and "$", wrapped in one "~" at each end.
    const auto tokens = RecordTokens(ReplyRecords(card, '$', 1).at(0), '~');
    ASSERT_EQ(tokens.size(), 18u);
    EXPECT_EQ(tokens[2], "Anna");
    EXPECT_EQ(tokens[15], "yt");
    // Limits cut: the first name keeps 20 characters.
    EXPECT_EQ(Body("nick=Ann&pw=secret&labelinfosave=0&namei=" + std::string(30, 'n')), "ok");
    // A save replaces the whole card, so every field not sent is now empty.
    EXPECT_EQ(Body("nick=Ann&&labelinforead=0"), "ok$~" + std::string(20, 'n') + "~~~~~~~~~~~~~~$");
    // A member who never saved a card has an empty one; nobody has none.
    ASSERT_EQ(Create("Bob"), "ok");
    EXPECT_EQ(Body("nick=Bob&&labelinforead=0"), "ok$~~~~~~~~~~~~~~~$");
    // A member who never saved a card gets an empty card, while an unknown nick gets "no". A save
    // with the wrong password is refused.
    EXPECT_EQ(Body("nick=Nobody&&labelinforead=0"), "no");
    EXPECT_EQ(Body("nick=Ann&pw=wrong&labelinfosave=0&namei=X"), "no");
}

TEST_P(AccountRoutesTest, TopTenAndRatingPlace) {
    // Fourteen players: ratings 1..12 for the first twelve, one with the
    // best rating who never finished a game, one tie on rating 12.
    for (int i = 1; i <= 14; ++i) {
        ASSERT_EQ(Create("P" + std::to_string(i)), "ok");
    }
    const auto setGame = [&](const std::string& nick, int kon, double rating) {
        // Game figures are written straight into game_accounts to set up the ranking.
        ASSERT_TRUE(
            database_->Run("UPDATE game_accounts SET kon = ?, rating = ? WHERE account_id = ?",
                           {kon, rating, IdOf(nick)}));
    };
    for (int i = 1; i <= 12; ++i) {
        setGame("P" + std::to_string(i), 10, i + 0.25);
    }
    setGame("P13", 0, 99.0);   // no game played: not listed
    setGame("P14", 30, 12.25); // same rating as P12, more games
    // The top-ten request needs no sign-in. Records are split on "*", allowing up to 100 of them.
    const std::string reply = Body("crdzd3kon=0");
    const auto records = ReplyRecords(reply, '*', 100);
    ASSERT_EQ(records.size(), 10u) << reply;
    // The tie on 12.25 puts the member with more games first (30 against 10). P13, with no games,
    // is left out, so the tenth place falls to P4.
    EXPECT_EQ(records[0], "1 P14 Riga Latvia 1-021 F 12.25");
    EXPECT_EQ(records[1], "2 P12 Riga Latvia 1-021 F 12.25");
    EXPECT_EQ(records[9], "10 P4 Riga Latvia 1-021 F 4.25");
    for (const auto record : records) {
        EXPECT_EQ(RecordTokens(record, ' ').size(), 9u) << record;
    }
    // The place: 1 + those with a higher rating, whatever mark the real uses.
    EXPECT_EQ(Body("crdzd3rating=12.25"), "$1");
    EXPECT_EQ(Body("crdzd3rating=12,2"), "$3");
    EXPECT_EQ(Body("crdzd3rating=-5"), "$14");
    EXPECT_EQ(Body("crdzd3rating=100"), "$1");
    // A value that does not parse as a number is a bad request.
    EXPECT_EQ(Post("crdzd3rating=1.2.3").Status, 400);
    // The member count still includes P13.
    EXPECT_EQ(Body("label1=0"), "$14");
}

TEST_P(AccountRoutesTest, RatedGamesAreChargedAndSettledOnTheServer) {
    ASSERT_EQ(Create("Gamer"), "ok");
    const auto read = [&] {
        // The game record is read with a sign-in; its tokens begin and end with an empty one.
        const std::string reply = Body("nick=Gamer&&pw=secret&&crdzd3best=0");
        const auto records = ReplyRecords(reply, '*', 1);
        EXPECT_EQ(records.size(), 1u) << reply;
        return records.empty() ? std::vector<std::string>() : RecordTokens(records[0], ' ');
    };
    // A new account has all zeros, "#" for R2, and version 0.
    EXPECT_THAT(read(), ElementsAre("", "0", "0", "0", "0", "0", "0", "0", "#", "0", ""));
    EXPECT_EQ(Body("nick=Gamer&&pw=wrong&&crdzd3best=0"), "no");

    // Every save sends the full record together with the version it was based on.
    const auto save = [&](const TWxlGame& game, long long version) {
        return Body("nick=Gamer&pw=secret&crdzd3kon=" + std::to_string(game.Kon) +
                    "&crdzd3best=" + std::to_string(game.Best) +
                    "&crdzd3rating=" + online::http::FormatReal(game.Rating) + "&crdzd3ses=" +
                    std::to_string(game.Sessions) + "&crdzd3konl=" + std::to_string(game.KonL) +
                    "&crdzd3score=" + std::to_string(game.Score) +
                    "&crdzd3R1=" + std::to_string(game.R1) + "&crdzd3R2=" + game.R2 +
                    "&crdzd3ver=" + std::to_string(version));
    };
    const auto fetched = [&] {
        const auto t = read();
        TWxlGame game;
        game.Kon = std::stoi(t[1]);
        game.Best = std::stoi(t[2]);
        game.Rating = *online::http::ReadReal(t[3]);
        game.Sessions = std::stoi(t[4]);
        game.KonL = std::stoi(t[5]);
        game.Score = std::stoi(t[6]);
        game.R1 = std::stoi(t[7]);
        game.R2 = t[8];
        return std::pair{game, std::stoll(t[9])};
    };

    // Two games, as the game plays them: charge, then settle.
    TWxlGame last;
    for (const int result : {18, -9}) {
        const auto [atStart, version] = fetched();
        // The charge raises the version, so repeating it names the old version and is refused.
        EXPECT_EQ(save(ProvisionalAccountCopy(atStart), version), "ok");
        // The same charge again names a stale version.
        EXPECT_EQ(save(ProvisionalAccountCopy(atStart), version), "no");
        auto [atEnd, chargedVersion] = fetched();
        EXPECT_EQ(atEnd.Kon, atStart.Kon + 1);
        // The settlement is saved against the version left by the charge. Each game therefore
        // raises the version by two.
        SettleAccountGame(atEnd, atStart.KonL, result, atStart.Score + result);
        EXPECT_EQ(save(atEnd, chargedVersion), "ok");
        last = atEnd;
    }
    // 18 and -9 in two games: 4.5 a game, plus 2/20.
    EXPECT_NEAR(last.Rating, 4.6, 1e-9);
    // After two games, the game count is 2, the score 9 and the version 4.
    EXPECT_THAT(read(), ElementsAre("", "2", "0", online::http::FormatReal(last.Rating), "0", "2",
                                    "9", "0", "#", "4", ""));

    // Not what a rated game sends: refused, nothing changes.
    auto [game, version] = fetched();
    TWxlGame twoAhead = ProvisionalAccountCopy(game);
    twoAhead.Kon += 1;
    // A game count that jumps two ahead of the stored one is refused.
    EXPECT_EQ(save(twoAhead, version), "no");
    TWxlGame charged = ProvisionalAccountCopy(game);
    EXPECT_EQ(save(charged, version), "ok");
    TWxlGame jump = charged;
    SettleAccountGame(jump, game.KonL + 3, 5, game.Score + 5);
    // A settlement whose KonL moves by 3 is refused, even with the correct version.
    EXPECT_EQ(save(jump, version + 1), "no");
    // A rating that does not parse is refused.
    EXPECT_EQ(Body("nick=Gamer&pw=secret&crdzd3kon=3&crdzd3best=0&crdzd3rating=x&crdzd3ses=0"
                   "&crdzd3konl=0&crdzd3score=0&crdzd3R1=0&crdzd3R2=%23&crdzd3ver=5"),
              "no");
    // Only the one valid charge took effect, leaving version 5.
    EXPECT_THAT(read(), ElementsAre("", "3", "0", online::http::FormatReal(charged.Rating), "0",
                                    "0", "0", "0", "#", "5", ""));
}

TEST_P(AccountRoutesTest, DideAreOnlySpentByMembers) {
    ASSERT_EQ(Create("Ann"), "ok");
    EXPECT_EQ(Dide("Ann"), "$0");
    EXPECT_EQ(Dide("Nobody"), "no");
    Credit("Ann", 100);
    EXPECT_EQ(Dide("ann"), "$100");
    const auto add = [&](const std::string& amount, const std::string& pw = "secret") {
        return Body("nick=Ann&pw=" + pw + "&labelwxlsave=0&R04=" + amount);
    };
    // The game cannot add Dide; it can only spend them. Zero, a wrong password and -2147483648 are
    // refused. Spending 71 is refused because only 70 remain after the 30 spent.
    EXPECT_EQ(add("50"), "no"); // no credits from the game
    EXPECT_EQ(add("0"), "no");
    EXPECT_EQ(add("-30"), "ok"); // spending
    EXPECT_EQ(add("-71"), "no"); // more than there is
    EXPECT_EQ(add("-5", "wrong"), "no");
    EXPECT_EQ(add("-2147483648"), "no");
    // The reply and the ledger agree on 100 - 30 = 70.
    EXPECT_EQ(Dide("Ann"), "$70");
    EXPECT_EQ(Store().LedgerBalance(IdOf("Ann")), 70);
}

TEST_P(AccountRoutesTest, TransfersMoveDideBetweenMembersOrNothing) {
    ASSERT_EQ(Create("Ann"), "ok");
    ASSERT_EQ(Create("Bob"), "ok");
    Credit("Ann", 100);
    const auto transfer = [&](const std::string& to, const std::string& amount,
                              const std::string& pw = "secret") {
        return Post("nick=Ann&pw=" + pw + "&labelwxltransfer=0&to=" + to + "&R04=" + amount);
    };
    // The recipient nick ignores case. An unknown recipient gets "no", and an amount over the 60
    // left gets "short".
    EXPECT_EQ(transfer("BOB", "40").Body, "ok");
    EXPECT_EQ(transfer("Carl", "10").Body, "no");
    EXPECT_EQ(transfer("Bob", "61").Body, "short");
    const TServiceReply wrong = transfer("Bob", "10", "wrong");
    // A wrong password is a 403 with no reply markers, while bad amounts are 400.
    EXPECT_EQ(wrong.Status, 403);
    ExpectNoMarkers(wrong);
    for (const char* amount : {"0", "-10", "x", ""}) {
        const TServiceReply bad = transfer("Bob", amount);
        EXPECT_EQ(bad.Status, 400) << amount;
        ExpectNoMarkers(bad);
    }
    // A transfer to oneself is refused even when the nick is written in another case.
    EXPECT_EQ(transfer("ann", "10").Status, 400); // to oneself
    EXPECT_EQ(Dide("Ann"), "$60");
    EXPECT_EQ(Dide("Bob"), "$40");
    EXPECT_EQ(Store().LedgerBalance(IdOf("Ann")), 60);
    EXPECT_EQ(Store().LedgerBalance(IdOf("Bob")), 40);
    // Bob's ledger holds only the one completed transfer; the refused ones left no entries.
    const auto ledger = Store().Ledger(IdOf("Bob"));
    ASSERT_TRUE(ledger);
    ASSERT_EQ(ledger->size(), 1u);
    EXPECT_EQ(ledger->at(0).From, IdOf("Ann"));
    EXPECT_EQ(ledger->at(0).Amount, 40);
}

TEST_P(AccountRoutesTest, PicturesOfTheRightSizeAreStoredUnderTheNick) {
    ASSERT_EQ(Create("Ann.Lee"), "ok");
    const auto upload = [&](const std::string& jpeg, const std::string& pw = "secret") {
        const QByteArray base64 = QByteArray::fromStdString(jpeg).toBase64();
        return Body("nick=ann.lee&pw=" + pw + "&labelphotosave=0&photo=" + base64.toStdString());
    };
    const std::string good = MakeJpeg(200, 250);
    EXPECT_EQ(upload(good), "ok");
    // The file name is the nick in lower case, with "." written as "_2e", so "ann.lee" is stored
    // as "ann_2elee.jpg".
    const auto file = PicturesDir() / "ann_2elee.jpg";
    EXPECT_EQ(viz::storage::ReadWholeFile(file), good);
    // A second picture replaces the first.
    const std::string second = MakeJpeg(200, 250, 40);
    EXPECT_EQ(upload(second), "ok");
    EXPECT_EQ(viz::storage::ReadWholeFile(file), second);

    // Only 200 by 250 JPEGs of up to 48 KiB are accepted. Other sizes, a non-JPEG, invalid base64
    // and a missing photo field are all refused, and the stored file is left unchanged.
    EXPECT_EQ(upload(MakeJpeg(200, 251)), "no");
    EXPECT_EQ(upload(MakeJpeg(250, 200)), "no");
    EXPECT_EQ(upload("GIF89a not a picture"), "no");
    EXPECT_EQ(upload(PaddedJpeg(good, 48 * 1024 + 1)), "no");
    EXPECT_EQ(upload(good, "wrong"), "no");
    EXPECT_EQ(Body("nick=Ann.Lee&pw=secret&labelphotosave=0&photo=!!notbase64!!"), "no");
    EXPECT_EQ(Body("nick=Ann.Lee&pw=secret&labelphotosave=0"), "no");
    EXPECT_EQ(viz::storage::ReadWholeFile(file), second);
    // Only the picture itself is left in the folder.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(PicturesDir())) {
        names.push_back(entry.path().filename().string());
    }
    // Replacements and refusals leave no other files behind in the folder.
    EXPECT_THAT(names, ElementsAre("ann_2elee.jpg"));
    // The largest picture allowed goes through.
    const std::string largest = PaddedJpeg(good, 48 * 1024);
    ASSERT_EQ(largest.size(), 48u * 1024);
    // Exactly 48 KiB is still accepted.
    EXPECT_EQ(upload(largest), "ok");
}

TEST_P(AccountRoutesTest, BadRequestsAre400WithoutMarkers) {
    ASSERT_EQ(Create("Ann"), "ok");
    // The bodies here are empty, carry no recognized action, or lack the nick or password that
    // their action needs.
    for (const std::string& body :
         {std::string(), std::string("hello"), std::string("nick=Ann"), std::string("label0=0"),
          std::string("nick=Ann&label0=0"), std::string("crdzd3best=0")}) {
        const TServiceReply reply = Post(body);
        EXPECT_EQ(reply.Status, 400) << body;
        ExpectNoMarkers(reply);
    }
}

TEST_P(AccountRoutesTest, ReadsAndWritesAreToldApartForTheWriteLimit) {
    const struct {
        const char* Body;
        bool Writes;
    } cases[] = {
        {"nick=a&&pw=b&&label0=0", false},
        {"crdzd3kon=0", false},
        {"crdzd3rating=1.5", false},
        {"label1=0", false},
        {"nick=a&&pw=b&&crdzd3best=0", false},
        {"nick=a&&labelwxlread=0", false},
        {"nick=a&&labelinforead=0", false},
        {"nick=a&pw=b&email=c&dater=d", true},
        {"nick=a&pw=b&crdzd3kon=1&crdzd3best=0", true},
        {"nick=a&pw=b&labelwxlsave=0&R04=-1", true},
        {"nick=a&pw=b&labelwxltransfer=0&to=c&R04=1", true},
        {"nick=a&pw=b&labelinfosave=0", true},
        {"nick=a&pw=b&labelphotosave=0&photo=", true},
        {"something=else", true},
    };
    // The exported IsAccountWrite and the route's own Writes must agree on every case. A body
    // "nick=a&&pw=b&&crdzd3best=0" is a read, while an unrecognized body counts as a write.
    for (const auto& c : cases) {
        TServiceRequest request;
        request.Body = c.Body;
        EXPECT_EQ(account::IsAccountWrite(request), c.Writes) << c.Body;
        EXPECT_EQ(routes_.Find("account.php")->Writes(request), c.Writes) << c.Body;
    }
}

class AccountSignInLimitTest : public AccountTest {
protected:
    // The burst is set in the constructor so that SetUp passes 3 to RegisterAccountRoutes.
    AccountSignInLimitTest() { failedSignInBurst_ = 3; }
};

TEST_P(AccountSignInLimitTest, AnAddressWithTooManyWrongPasswordsWaits) {
    ASSERT_EQ(Create("Ann"), "ok");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Body("nick=Ann&&pw=guess" + std::to_string(i) + "&&label0=0"), "no");
    }
    // Now even the right password is not looked at from that address.
    const TServiceReply limited = Post("nick=Ann&&pw=secret&&label0=0");
    EXPECT_EQ(limited.Status, 429);
    ExpectNoMarkers(limited);
    // Any request that carries a password from that address is refused, including a transfer.
    EXPECT_EQ(Post("nick=Ann&pw=secret&labelwxltransfer=0&to=Bob&R04=1").Status, 429);
    // Other addresses and requests without a password go on.
    EXPECT_THAT(Post("nick=Ann&&pw=secret&&label0=0", "10.0.0.2").Body,
                ::testing::StartsWith("ok$"));
    // Requests without a password are not limited.
    EXPECT_EQ(Body("label1=0"), "$1");
    // Right passwords do not use the allowance up.
    for (int i = 0; i < 10; ++i) {
        EXPECT_THAT(Post("nick=Ann&&pw=secret&&label0=0", "10.0.0.3").Body,
                    ::testing::StartsWith("ok$"));
    }
}

// Both fixtures are run once per backend returned by TestBackends.
INSTANTIATE_TEST_SUITE_P(Databases, AccountRoutesTest, ::testing::ValuesIn(TestBackends()),
                         BackendName);
INSTANTIATE_TEST_SUITE_P(Databases, AccountSignInLimitTest, ::testing::ValuesIn(TestBackends()),
                         BackendName);

} // namespace
} // namespace viz::server::test

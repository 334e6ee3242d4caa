// The account service's request bodies, field for field and in order, and
// the reading of its replies, edge cases included.

#include "online/account/account_requests.h"
#include "online/account/base64.h"
#include "online/http/request_body.h"

#include <gtest/gtest.h>

namespace viz::online::account {
namespace {

const std::string kMoscow = "\xCC\xEE\xF1\xEA\xE2\xE0"; // "Москва" in Windows-1251

// Leaves R04 to R06 at their defaults, which the create body writes as 0.
TDizIziv SampleProfile() {
    TDizIziv p;
    p.Nick = "Ivan_1";
    p.Pw = "secret";
    p.City = kMoscow;
    p.Country1 = "Russia";
    p.Country2 = "1-001";
    p.Sex = 'M';
    p.EMail = "a@b.c";
    p.DateR = "13.12.2025";
    p.R01 = p.R02 = p.R03 = "xxx";
    return p;
}

// The hand-built bodies join fields with a single '&'. The FieldsBody ones join fields with "&&"
// and turn a space into '+'. Several rules show in the cases: a rating of 0.000001 is written as
// "0", and an empty R2 is sent as "#". Card text has '$', '~' and '&' replaced by blanks, and the
// picture is sent Base64-encoded.
TEST(AccountRequestBodies, EveryBodyCarriesItsFieldsInOrder) {
    TWxlGame game;
    game.Kon = 8;
    game.Best = 120;
    game.Rating = 1.25;
    game.Sessions = 2;
    game.KonL = 5;
    game.Score = -14;
    game.R2 = "";
    TInfo14 card;
    card.Name1 = "Ivan";
    card.About = "cards $ and ~ & more";
    card.YouTube = "yt";
    struct Case {
        const char* name;
        std::string body;
        std::string expected;
    };
    const Case cases[] = {
        {"create", CreateAccountBody(SampleProfile()),
         "nick=Ivan_1&pw=secret&city=" + kMoscow +
             "&country1=Russia&country2=1-001&sex=M&email=a@b.c&dater=13.12.2025"
             "&R01=xxx&R02=xxx&R03=xxx&R04=0&R05=0&R06=0"},
        {"sign in", http::FieldsBody(SignInFields("Ivan_1", "se cret")),
         "nick=Ivan_1&&pw=se+cret&&label0=0"},
        {"top 10", http::FieldsBody(TopTenFields()), "crdzd3kon=0"},
        {"place", RatingPlaceBody(2.5), "crdzd3rating=2.5"},
        {"place of 0", RatingPlaceBody(0.000001), "crdzd3rating=0"},
        {"members", MemberCountBody(), "label1=0"},
        {"read game", http::FieldsBody(ReadGameAccountFields("Ivan_1", "secret")),
         "nick=Ivan_1&&pw=secret&&crdzd3best=0"},
        {"save game", SaveGameAccountBody("Ivan_1", "secret", game, 7),
         "nick=Ivan_1&pw=secret&crdzd3kon=8&crdzd3best=120&crdzd3rating=1.25&crdzd3ses=2"
         "&crdzd3konl=5&crdzd3score=-14&crdzd3R1=0&crdzd3R2=#&crdzd3ver=7"},
        {"read Dide", http::FieldsBody(ReadDideFields("Ivan_1")), "nick=Ivan_1&&labelwxlread=0"},
        {"add Dide", AddDideBody("Ivan_1", "secret", -5),
         "nick=Ivan_1&pw=secret&labelwxlsave=0&R04=-5"},
        {"transfer", TransferBody("Ivan_1", "secret", "Olga", 30),
         "nick=Ivan_1&pw=secret&labelwxltransfer=0&to=Olga&R04=30"},
        {"read card", http::FieldsBody(ReadContactCardFields("Ivan_1")),
         "nick=Ivan_1&&labelinforead=0"},
        {"save card", SaveContactCardBody("Ivan_1", "secret", card),
         "nick=Ivan_1&pw=secret&labelinfosave=0&namei=Ivan&name2=&about=cards   and     more"
         "&telephone=&emailo=&website=&skype=&ok=&vk=&telegram=&facebook=&twitter="
         "&instagramm=&youtube=yt"},
        {"upload", UploadPictureBody("Ivan_1", "secret", "\xFF\xD8\xFF"),
         "nick=Ivan_1&pw=secret&labelphotosave=0&photo=/9j/"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.body, c.expected) << c.name;
    }
}

// Each '&' inside the password or the recipient becomes a blank. The body therefore keeps its own
// fields only, and the last R04 is the amount passed in.
TEST(AccountRequestBodies, AnAmpersandCannotAddAFieldToARawBody) {
    EXPECT_EQ(TransferBody("Ivan_1", "pw&to=Eve", "Olga&R04=9999", 1),
              "nick=Ivan_1&pw=pw to=Eve&labelwxltransfer=0&to=Olga R04=9999&R04=1");
}

// A card field is cut to its limit and has '$', '~' and '&' replaced by blanks. Inside the saved
// card, the Facebook field is cut to 60 characters, so 70 'f' characters are sent as 60.
TEST(AccountRequestBodies, ACardFieldIsCutToItsLimit) {
    EXPECT_EQ(CardFieldForWire(std::string(30, 'a'), 20), std::string(20, 'a'));
    EXPECT_EQ(CardFieldForWire("x$y~z&w", 50), "x y z w");
    TInfo14 card;
    card.FaceBook = std::string(70, 'f');
    EXPECT_NE(SaveContactCardBody("n", "p", card).find("facebook=" + std::string(60, 'f') + "&"),
              std::string::npos);
}

// Output is padded with '=' to a multiple of four characters, for example "f" becomes "Zg==".
// Empty input gives empty output.
TEST(AccountBase64, EncodesWithPadding) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},        {"f", "Zg=="},          {"fo", "Zm8="},
        {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {std::string("\xFB\xFF", 2), "+/8="},
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(Base64Encode(in), out) << in;
    }
}

// An "is" anywhere in the reply means the nick is taken, even together with "ok". Only a reply
// with "ok" and no "is" counts as created, and anything else, "o k" included, is a failure.
TEST(AccountReplies, CreateTestsIsAfterOk) {
    const std::pair<const char*, CreateResult> cases[] = {
        {"ok", CreateResult::Created},      {"is", CreateResult::NickTaken},
        {"ok is", CreateResult::NickTaken}, {"is ok", CreateResult::NickTaken},
        {"", CreateResult::Failed},         {"error", CreateResult::Failed},
        {"o k", CreateResult::Failed},
    };
    for (const auto& [reply, result] : cases) {
        EXPECT_EQ(ReadCreateReply(reply), result) << reply;
    }
}

// The nick and password come from the arguments, not the reply. The tokens between the first '$'
// and the next one fill the remaining fields in order.
TEST(AccountReplies, ProfileReadsTwelveTokensAfterTheFirstDollar) {
    const auto p = ReadProfileReply(
        "ok$" + kMoscow + " Russia 1-001 F a@b.c 01.02.2024 xxx yyy zzz 150 1 2$", "Ivan_1", "pw");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Nick, "Ivan_1");
    EXPECT_EQ(p->Pw, "pw");
    EXPECT_EQ(p->City, kMoscow);
    EXPECT_EQ(p->Country1, "Russia");
    EXPECT_EQ(p->Country2, "1-001");
    EXPECT_EQ(p->Sex, 'F');
    EXPECT_EQ(p->EMail, "a@b.c");
    EXPECT_EQ(p->DateR, "01.02.2024");
    EXPECT_EQ(p->R01, "xxx");
    EXPECT_EQ(p->R03, "zzz");
    EXPECT_EQ(p->R04, 150);
    EXPECT_EQ(p->R05, 1);
    EXPECT_EQ(p->R06, 2);
}

// A "no" inside the city after the '$' does not refuse the reply. A reply is refused when it does
// not start with "ok" or has no '$'. Missing tokens leave the preset values: '#' for text,
// "00.00.0000" for the date and 0 for numbers.
TEST(AccountReplies, ProfileEdgeCases) {
    // A city holding "no" after the "$" still signs in.
    const auto nogo =
        ReadProfileReply("ok$Kazanovo Russia 1-001 M a@b.c 01.02.2024 # # # 0 0 0$", "n", "p");
    ASSERT_TRUE(nogo);
    EXPECT_EQ(nogo->City, "Kazanovo");
    EXPECT_EQ(nogo->R01, "#");

    // A short profile keeps the pre-set values for the rest.
    const auto shortOne = ReadProfileReply("ok$Town$", "n", "p");
    ASSERT_TRUE(shortOne);
    EXPECT_EQ(shortOne->City, "Town");
    EXPECT_EQ(shortOne->Country1, "#");
    EXPECT_EQ(shortOne->Sex, '#');
    EXPECT_EQ(shortOne->DateR, "00.00.0000");
    EXPECT_EQ(shortOne->R04, 0);

    for (const char* refused : {"no", "no$Town$", "", "ok", "<html>error</html>"}) {
        EXPECT_FALSE(ReadProfileReply(refused, "n", "p")) << refused;
    }
}

// The reply is a '$', then space-separated tokens, ended by '*'. The rating accepts either a dot
// or a comma, a missing version reads as 0, and PlayNow comes back as 'N'. A token that is not a
// number, a rating with two dots, too few tokens, or an empty token between two blanks refuses the
// whole reply.
TEST(AccountReplies, GameAccountTokensAndVersion) {
    const auto read = ReadGameAccountReply("$8 120 1.25 2 5 -14 3 cono 7*");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Game.Kon, 8);
    EXPECT_EQ(read->Game.Best, 120);
    EXPECT_DOUBLE_EQ(read->Game.Rating, 1.25);
    EXPECT_EQ(read->Game.Sessions, 2);
    EXPECT_EQ(read->Game.KonL, 5);
    EXPECT_EQ(read->Game.Score, -14);
    EXPECT_EQ(read->Game.R1, 3);
    EXPECT_EQ(read->Game.R2, "cono");
    EXPECT_EQ(read->Game.PlayNow, 'N');
    EXPECT_EQ(read->Version, 7);

    const auto comma = ReadGameAccountReply("$0 0 -2,5 0 0 0 0 # *");
    ASSERT_TRUE(comma);
    EXPECT_DOUBLE_EQ(comma->Game.Rating, -2.5);
    EXPECT_EQ(comma->Game.R2, "#");
    EXPECT_EQ(comma->Version, 0);

    for (const char* bad : {"no", "", "$8 x 1.25 2 5 -14 0 # 7*", "$8 120 1.2.5 2 5 -14 0 # 7*",
                            "$8 120*", "$8 120 1.25 2 5 -14 0 # v7*", "$8 120  2 5 -14 0 # 7*"}) {
        EXPECT_FALSE(ReadGameAccountReply(bad)) << bad;
    }
}

TEST(AccountReplies, TopTenRecords) {
    const auto rows = ReadTopTenReply("$1 Ann " + kMoscow +
                                      " Russia 1-001 F 3.5*$2 Bob Town Germany 1-010 M -0.25*"
                                      "$3 *$4 Cid Ville France 1-012 M x*");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (TAccountTopRow{"Ann", kMoscow, "1-001", 'F', 3.5}));
    EXPECT_EQ(rows[1], (TAccountTopRow{"Bob", "Town", "1-010", 'M', -0.25}));
    EXPECT_EQ(rows[2].Nick, "Cid");
    EXPECT_EQ(rows[2].Rating, 0.0);

    std::string eleven;
    for (int i = 1; i <= 11; ++i) {
        eleven += "$" + std::to_string(i) + " P" + std::to_string(i) + " T C 1-001 M 1*";
    }
    EXPECT_EQ(ReadTopTenReply(eleven).size(), 10u);
    EXPECT_TRUE(ReadTopTenReply("no").empty());
}

// The balance is the digits right after the first '$', so "15abc" gives 15. No '$', or no digit
// after it, gives nothing. In a transfer reply "no" wins over "ok", "short" means the balance is
// too low, and anything else is a failure.
TEST(AccountReplies, DideTransferAndOk) {
    EXPECT_EQ(ReadDideReply("$150"), 150);
    EXPECT_EQ(ReadDideReply("ok$15abc"), 15);
    EXPECT_FALSE(ReadDideReply("no"));
    EXPECT_FALSE(ReadDideReply("$"));
    EXPECT_FALSE(ReadDideReply("150"));

    const std::pair<const char*, TransferResult> cases[] = {
        {"ok", TransferResult::Done},
        {"no", TransferResult::NoSuchMember},
        {"short", TransferResult::NotEnoughDide},
        {"ok no", TransferResult::NoSuchMember},
        {"", TransferResult::Failed},
        {"Forbidden", TransferResult::Failed},
    };
    for (const auto& [reply, result] : cases) {
        EXPECT_EQ(ReadTransferReply(reply), result) << reply;
    }
    EXPECT_TRUE(ReadOkReply("ok"));
    EXPECT_FALSE(ReadOkReply("no"));
}

// After "ok$", fourteen fields stand between '~' marks, and a field may be empty. An "ok$$" reply
// gives a default card. A reply without "ok$" is refused.
TEST(AccountReplies, ContactCardBetweenTildes) {
    const auto card = ReadContactCardReply("ok$~A~B~about no~D~E~F~G~H~I~J~K~L~M~N~$");
    ASSERT_TRUE(card);
    EXPECT_EQ(card->Name1, "A");
    EXPECT_EQ(card->About, "about no");
    EXPECT_EQ(card->YouTube, "N");

    const auto blanks = ReadContactCardReply("ok$~~B~~~~~~~~~~~~~$");
    ASSERT_TRUE(blanks);
    EXPECT_EQ(blanks->Name1, "");
    EXPECT_EQ(blanks->Name2, "B");
    EXPECT_EQ(blanks->YouTube, "");

    const auto empty = ReadContactCardReply("ok$$");
    ASSERT_TRUE(empty);
    EXPECT_EQ(*empty, TInfo14{});

    EXPECT_FALSE(ReadContactCardReply("no"));
    EXPECT_FALSE(ReadContactCardReply("ok"));
}

// A single byte is too short to count as a picture start.
TEST(AccountReplies, JpegStart) {
    EXPECT_TRUE(LooksLikeJpeg("\xFF\xD8\xFF\xE0"));
    EXPECT_FALSE(LooksLikeJpeg("\x89PNG"));
    EXPECT_FALSE(LooksLikeJpeg("\xFF"));
}

} // namespace
} // namespace viz::online::account

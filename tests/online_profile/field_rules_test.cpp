// The lamps of the profile fields, on Windows-1251 texts and on the UTF-8
// texts the settings keep.

#include "online/profile/field_rules.h"
#include "online/profile/passport.h"

#include <gtest/gtest.h>
#include <string>

namespace viz::online::profile {
namespace {

enum class TField { Nick, City, Password, EMail };

struct TRuleCase {
    TField Field;
    std::string Text; // Windows-1251
    TLamp Expected;
};

TLamp LampOf(TField field, std::string_view text) {
    switch (field) {
    case TField::Nick:
        return NickLamp(text);
    case TField::City:
        return CityLamp(text);
    case TField::Password:
        return PasswordLamp(text);
    case TField::EMail:
        return EMailLamp(text);
    }
    return TLamp::Red;
}

const char* Name(TLamp lamp) {
    return lamp == TLamp::Green ? "green" : lamp == TLamp::Yellow ? "yellow" : "red";
}

constexpr TLamp R = TLamp::Red;
constexpr TLamp Y = TLamp::Yellow;
constexpr TLamp G = TLamp::Green;

TEST(FieldRules, TableOfCases) {
    // "Москва", "Ёж", "ёж" in Windows-1251.
    const std::string moskva = "\xCC\xEE\xF1\xEA\xE2\xE0";
    const std::string yoCapital = "\xA8\xE6";
    const std::string yoSmall = "\xB8\xE6";
    const TRuleCase cases[] = {
        // nick: 2..12 of Latin letters, digits and ! ( ) , - . _ @
        {TField::Nick, "", R},
        {TField::Nick, "a", R},
        {TField::Nick, "ab", G},
        {TField::Nick, "Incognito", G},
        {TField::Nick, "Mr.X", G},
        {TField::Nick, "a(b)!,-._@9Z", G},
        {TField::Nick, std::string(12, 'n'), G},
        {TField::Nick, std::string(13, 'n'), R},
        {TField::Nick, "Mr X", R},
        {TField::Nick, "ab#", R},
        {TField::Nick, "ab$", R},
        {TField::Nick, "ab~", R},
        {TField::Nick, "ab?", R},
        {TField::Nick, "ab\t", R},
        {TField::Nick, moskva, R},
        {TField::Nick, std::string("ab\0c", 4), R},
        // city: the nick's characters and Cyrillic letters, 2..15
        {TField::City, "Moscow", G},
        {TField::City, "St.Petersburg", G},
        {TField::City, moskva, Y},
        {TField::City, yoCapital, Y},
        {TField::City, yoSmall, Y},
        {TField::City, moskva + "-2", Y},
        {TField::City, std::string(15, '\xE0'), Y},
        {TField::City, std::string(16, '\xE0'), R},
        {TField::City, std::string(15, 'c'), G},
        {TField::City, std::string(16, 'c'), R},
        {TField::City, "M", R},
        {TField::City, "\xC0", R},
        {TField::City, "", R},
        {TField::City, "New York", R},
        {TField::City, moskva + "#", R},
        {TField::City, "\xBF\xE0", R}, // 0xBF lies outside the Cyrillic letters
        {TField::City, "\xC0\xFF", Y}, // the first and the last Cyrillic letter
        // password: 4..12 of the nick's characters
        {TField::Password, "abc", R},
        {TField::Password, "abcd", G},
        {TField::Password, std::string(12, 'p'), G},
        {TField::Password, std::string(13, 'p'), R},
        {TField::Password, "ab cd", R},
        {TField::Password, "\xE0\xE1\xE2\xE3", R},
        // e-mail: 2..30, an at sign neither first nor last
        {TField::EMail, "a@b", G},
        {TField::EMail, "x@y.ru", G},
        {TField::EMail, "a@b@c", G},
        {TField::EMail, "@ab", R},
        {TField::EMail, "ab@", R},
        {TField::EMail, "@", R},
        {TField::EMail, "@@", R},
        {TField::EMail, "a@", R},
        {TField::EMail, "ab", R},
        {TField::EMail, "a b@c.d", R},
        {TField::EMail, "a@" + std::string(28, 'm'), G},
        {TField::EMail, "a@" + std::string(29, 'm'), R},
    };
    for (const TRuleCase& c : cases) {
        EXPECT_EQ(Name(LampOf(c.Field, c.Text)), std::string(Name(c.Expected)))
            << "field " << static_cast<int>(c.Field) << " text \"" << c.Text << "\"";
    }
}

TEST(FieldRules, Utf8TextsCountCharactersOfTheCodePage) {
    // Twelve Cyrillic letters are 24 bytes of UTF-8 but 12 characters.
    std::string city;
    for (int i = 0; i < 15; ++i) {
        city += "ж";
    }
    EXPECT_EQ(CityLampUtf8(city), TLamp::Yellow);
    EXPECT_EQ(CityLampUtf8(city + "ж"), TLamp::Red);
    EXPECT_EQ(CityLampUtf8("Москва"), TLamp::Yellow);
    EXPECT_EQ(NickLampUtf8("Ник"), TLamp::Red);
    // Characters that Windows-1251 lacks are not allowed.
    EXPECT_EQ(CityLampUtf8("東京"), TLamp::Red);
    EXPECT_EQ(NickLampUtf8("Zoë"), TLamp::Red);
}

TEST(Passport, PostingNeedsAGreenNickAndACityThatIsNotRed) {
    const struct {
        const char* Nick;
        const char* City;
        bool Allowed;
    } cases[] = {
        {"Incognito", "Moscow", true},
        {"Incognito", "Москва", true},
        {"Mr X", "Moscow", false},
        {"ThirteenChars", "Moscow", false},
        {"Incognito", "M", false},
        {"Incognito", "New York", false},
        {"", "", false},
        {"Ник", "Moscow", false},
    };
    for (const auto& c : cases) {
        storage::TSettings s;
        s.TopNick = c.Nick;
        s.TopCity = c.City;
        EXPECT_EQ(PassportAllowsPosting(s), c.Allowed) << c.Nick << " / " << c.City;
    }
}

TEST(Passport, SexLettersOfTheSettingsAndOfTheServices) {
    EXPECT_EQ(StoredSexLetter(false), "M");
    EXPECT_EQ(StoredSexLetter(true), "W");
    EXPECT_EQ(ServiceSexLetter("M"), "M");
    EXPECT_EQ(ServiceSexLetter("W"), "F");
    EXPECT_EQ(ServiceSexLetter("F"), "F");
    EXPECT_EQ(ServiceSexLetter(""), "M");
}

TEST(Passport, EmptyOrInvalidFieldsTakeTheDefaultsAndValidOnesStay) {
    storage::TSettings empty; // a settings file not read far enough leaves them empty
    EXPECT_TRUE(CompletePassport(empty));
    EXPECT_EQ(empty.TopNick, "Incognito");
    EXPECT_EQ(empty.TopCountry, "1-001");
    EXPECT_EQ(empty.TopCity, "Moscow");
    EXPECT_EQ(empty.TopSex, "M");

    storage::TSettings set;
    set.TopNick = "Mr X"; // red, but the player's own text
    set.TopCountry = "6-054";
    set.TopCity = "Тверь";
    set.TopSex = "W";
    EXPECT_FALSE(CompletePassport(set));
    EXPECT_EQ(set.TopNick, "Mr X");
    EXPECT_EQ(set.TopCountry, "6-054");
    EXPECT_EQ(set.TopCity, "Тверь");
    EXPECT_EQ(set.TopSex, "W");

    storage::TSettings odd;
    odd.TopNick = "Ann";
    odd.TopCountry = "3-036";
    odd.TopCity = "Oslo";
    odd.TopSex = "F";
    EXPECT_TRUE(CompletePassport(odd));
    EXPECT_EQ(odd.TopCountry, "1-001");
    EXPECT_EQ(odd.TopSex, "W");
}

} // namespace
} // namespace viz::online::profile

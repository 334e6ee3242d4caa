#pragma once
// The signed-in player's account as the program keeps it: the profile, the
// contact card, the account state, and the rows of the account Top 10.
// Texts are Windows-1251 bytes.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace viz::online::account {

// The prefix of this game's fields on the account service.
inline constexpr std::string_view kGamePrefix = "crdzd3";

// The contact card: fourteen texts in this order, with the editor's limits.
struct TInfo14 {
    std::string Name1;      // 20
    std::string Name2;      // 20
    std::string About;      // 50
    std::string Telephone;  // 20
    std::string EMailO;     // 50
    std::string WebSite;    // 50
    std::string Skype;      // 50
    std::string OK;         // 50
    std::string VK;         // 50
    std::string Telegram;   // 50
    std::string FaceBook;   // 60
    std::string Twitter;    // 50
    std::string Instagramm; // 50
    std::string YouTube;    // 50

    bool operator==(const TInfo14&) const = default;
};

inline constexpr std::array<int, 14> kInfoLimits = {20, 20, 50, 20, 50, 50, 50,
                                                    50, 50, 50, 60, 50, 50, 50};

// The local copy of the signed-in player's account.
struct TDizIziv {
    std::string Nick;
    std::string Pw;
    std::string City;
    std::string Country1 = "Russia"; // the country's token
    std::string Country2 = "1-001";  // continent digit, "-", three-digit index
    char Sex = '#';                  // 'M', 'F', '#' not given
    std::string EMail;
    std::string DateR = "00.00.0000";
    std::string R01 = "#", R02 = "#", R03 = "#";
    std::int32_t R04 = 0; // the Dide balance
    std::int32_t R05 = 0, R06 = 0;
    std::string PwC; // the password as the user file keeps it
    TInfo14 Info;

    bool operator==(const TDizIziv&) const = default;
};

// 1 signed out, 2 signed in, 3 signed in and playing rated games.
enum class AccountState : std::uint8_t { SignedOut = 1, SignedIn = 2, Rated = 3 };

// One row of the account Top 10.
struct TAccountTopRow {
    std::string Nick;
    std::string City;
    std::string Country; // the stored (fifth) token
    char Sex = '#';
    double Rating = 0.0;

    bool operator==(const TAccountTopRow&) const = default;
};

} // namespace viz::online::account

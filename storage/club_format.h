#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace viz::storage {

// The club files: 17 fixed-length lines of single-byte text ended by CR LF.
// Lines 1-5 are the members (best rating first), 6-15 the local top ten (best
// cycle score first), 16 the check line and 17 the control line carrying the
// distribution label and three checksums over lines 1-16.

inline constexpr std::string_view ClubFileName = "Vizovu3.clb";
inline constexpr std::string_view NetClubFileName = "Vizovu3.net";

// The club file of the current mode: the LAN club while `NetGame` is on.
constexpr std::string_view ClubFileNameFor(bool netGame) {
    return netGame ? NetClubFileName : ClubFileName;
}

inline constexpr std::size_t ClubLineCount = 17;
inline constexpr std::size_t MemberRows = 5;
inline constexpr std::size_t TopTenRows = 10;
inline constexpr std::size_t MemberLineLength = 59;
inline constexpr std::size_t TopTenLineLength = 26;
inline constexpr std::size_t ClubTailLineLength = 28;
inline constexpr std::size_t ClubCoveredLength = 583; // lines 1-16 joined
inline constexpr std::string_view EmptyMemberLine =
    "##################################### #####################";
// Added to each password byte so that every byte value gives three digits.
inline constexpr int PasswordOffset = 311;

// Expected length of 1-based club line `line` (1..17).
std::size_t ClubLineLength(std::size_t line);

struct ClubChecksums {
    long S1 = 0; // sum of all bytes of lines 1-16
    long S2 = 0; // bytes at even positions
    long S3 = 0; // bytes at positions divisible by 3
};

// Checksums over the first 583 bytes of lines 1-16 joined without line ends.
ClubChecksums ComputeClubChecksums(const std::vector<std::string>& lines);

// Puts the checksums of lines 1-16 into positions 11-28 of line 17.
void StampClubChecksums(std::vector<std::string>& lines);

// Exactly 17 lines of the fixed lengths.
bool HasClubStructure(const std::vector<std::string>& lines);

// nullopt when the lines form a sound club file: the structure, the check line
// and the three checksums are right. Otherwise says what is wrong.
std::optional<std::string> FindClubDamage(const std::vector<std::string>& lines);

// The 10-character rating field: rounded to millionths, comma, six decimals,
// right-aligned. Values outside what the field can hold are clamped to it.
std::string FormatClubRating(double rating);

// Reads a rating field: blanks, "-" and digits are kept, the first other
// character is the decimal mark. An empty field is 0; nullopt when not a number.
std::optional<double> ReadClubRating(std::string_view field);

// The 15-digit password field from the first five characters of `password`
// (padded with blanks): each byte plus PasswordOffset as three digits.
std::string EncodePassword(std::string_view password);

// Reverses EncodePassword: five characters, trailing blanks included; nullopt
// when the field does not hold five valid groups.
std::optional<std::string> DecodePassword(std::string_view field);

bool IsEmptyMemberLine(std::string_view line); // the 37th character is "#"

// The fields of a member line.
struct MemberFields {
    std::string Name; // positions 1-20, blanks kept
    double Rating = 0.0;
    long long Games = 0;
    long long Score = 0;
};

// nullopt for an empty row or a line whose fields do not read.
std::optional<MemberFields> ParseMemberLine(std::string_view line);

// A 59-character member line; `name` and `password` are single-byte text.
// Numbers too large for their fields are clamped to the fields.
std::string BuildMemberLine(std::string_view name, double rating, long long games, long long score,
                            std::string_view password);

// A top ten line from a name and a cycle score.
std::string BuildTopTenLine(std::string_view name, long long score);

} // namespace viz::storage

namespace viz::storage {

// A delivered club file: five empty member rows, a top ten of blank names with
// score 0, the check line and a control line with `label` (three characters)
// as the distribution label and valid checksums.
std::vector<std::string> DeliveredClubLines(std::string_view label);

// The label of the files this build delivers, and the reserved in-house label
// that marks the maker's own installations.
inline constexpr std::string_view OurDistributionLabel = "LNX";
inline constexpr std::string_view InHouseDistributionLabel = "DEV";

} // namespace viz::storage

#include "storage/club_format.h"
#include "storage/safe_file.h"

#include <cstdio>
#include <gtest/gtest.h>

namespace viz::storage {
namespace {

TEST(FormatClubRating, WritesTenCharactersWithCommaAndSixDecimals) {
    const struct {
        double rating;
        const char* field;
    } cases[] = {
        {0.0, "  0,000000"},       {1.65, "  1,650000"},   {12.345678, " 12,345678"},
        {-0.05, " -0,050000"},     {-12.5, "-12,500000"},  {99.99, " 99,990000"},
        {-99.99, "-99,990000"},    {-1.5, " -1,500000"},   {-0.0000001, "  0,000000"},
        {1.0000004, "  1,000000"}, {1000.0, "999,999999"}, // clamped to the field
        {-500.0, "-99,999999"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatClubRating(c.rating), c.field) << c.rating;
    }
}

TEST(ReadClubRating, TakesTheFirstOtherCharacterAsDecimalMark) {
    const struct {
        const char* field;
        std::optional<double> rating;
    } cases[] = {
        {"  1,650000", 1.65},
        {" -0,050000", -0.05},
        {"-12,500000", -12.5},
        {"  7.250000", 7.25},
        {"", 0.0},
        {"          ", 0.0},
        {"        12", 12.0},
        {"ab", std::nullopt},
        {"##########", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadClubRating(c.field), c.rating) << c.field;
    }
}

TEST(EncodePassword, WritesThreeDigitsPerCharacterPaddedToFive) {
    // 'a' 97 + 311 = 408, 'b' 409, blank 32 + 311 = 343.
    EXPECT_EQ(EncodePassword("ab"), "408409343343343");
    EXPECT_EQ(DecodePassword("408409343343343"), "ab   ");
    EXPECT_EQ(EncodePassword("abcdefgh"), EncodePassword("abcde"));
    for (int byte = 0; byte < 256; ++byte) {
        const std::string password(5, static_cast<char>(byte));
        const std::string field = EncodePassword(password);
        ASSERT_EQ(field.size(), 15u);
        EXPECT_EQ(DecodePassword(field), password);
    }
}

TEST(DecodePassword, RefusesFieldsThatAreNotFiveGroups) {
    for (const char* field : {"#####################", "###############", "310408408408408",
                              "567408408408408", "40840840840840", "4084084084084x8"}) {
        EXPECT_EQ(DecodePassword(field), std::nullopt) << field;
    }
}

TEST(MemberLine, BuildsAndParsesTheFixedFields) {
    const std::string line = BuildMemberLine("Ann", -1.5, 41, -7, "pw");
    ASSERT_EQ(line.size(), MemberLineLength);
    EXPECT_EQ(line, "Ann                  -1,500000     41     -7" + EncodePassword("pw"));
    const auto fields = ParseMemberLine(line);
    ASSERT_TRUE(fields);
    EXPECT_EQ(fields->Name, "Ann                 ");
    EXPECT_DOUBLE_EQ(fields->Rating, -1.5);
    EXPECT_EQ(fields->Games, 41);
    EXPECT_EQ(fields->Score, -7);
    EXPECT_EQ(ParseMemberLine(EmptyMemberLine), std::nullopt);
    EXPECT_EQ(BuildMemberLine("A name longer than twenty", 0, 99999999, 9999999, "").size(),
              MemberLineLength);
    // A line end inside a name must not break the file's lines.
    EXPECT_EQ(BuildMemberLine("Ann\r\nBob", 0, 1, 1, "").substr(0, 8), "Ann  Bob");
    EXPECT_EQ(BuildTopTenLine("A\nB", 5), "A B                      5");
}

TEST(DeliveredClub, PassesTheCheck) {
    const auto lines = DeliveredClubLines("LNX");
    EXPECT_TRUE(HasClubStructure(lines));
    EXPECT_EQ(FindClubDamage(lines), std::nullopt);
    EXPECT_EQ(lines[16].substr(6, 3), "LNX");
    EXPECT_EQ(lines[5], "                         0");
    EXPECT_EQ(static_cast<unsigned char>(lines[15][0]), 191);
}

TEST(ClubChecksums, CoverLines1To16AsSpecified) {
    auto lines = DeliveredClubLines("LNX");
    const ClubChecksums before = ComputeClubChecksums(lines);
    lines[0][1] = static_cast<char>(lines[0][1] + 1); // position 2: S1 and S2
    lines[0][2] = static_cast<char>(lines[0][2] + 1); // position 3: S1 and S3
    const ClubChecksums after = ComputeClubChecksums(lines);
    EXPECT_EQ(after.S1, before.S1 + 2);
    EXPECT_EQ(after.S2, before.S2 + 1);
    EXPECT_EQ(after.S3, before.S3 + 1);
    StampClubChecksums(lines);
    char s1[24];
    std::snprintf(s1, sizeof s1, "%06ld", after.S1);
    EXPECT_EQ(lines[16].substr(10, 6), s1);
    EXPECT_EQ(FindClubDamage(lines), std::nullopt);
}

// Every byte of the file but the control line's unprotected first ten
// characters (label and language flag, outside the checksums by the format).
TEST(ClubDamage, AnyChangedByteIsFound) {
    const std::string bytes = JoinLinesCrLf(DeliveredClubLines("LNX"));
    const std::size_t controlStart = bytes.size() - 30;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i >= controlStart && i < controlStart + 10) {
            continue;
        }
        for (const int delta : {1, 0x40}) {
            std::string damaged = bytes;
            damaged[i] = static_cast<char>(damaged[i] ^ delta);
            EXPECT_NE(FindClubDamage(SplitLines(damaged)), std::nullopt) << "byte " << i;
        }
    }
}

TEST(ClubDamage, SaysWhatIsWrong) {
    auto lines = DeliveredClubLines("LNX");
    const ClubChecksums sums = ComputeClubChecksums(lines);
    auto edited = lines;
    edited[0][0] = 'X';
    const long s1 = sums.S1 + 'X' - '#';
    char expected[24];
    std::snprintf(expected, sizeof expected, "%06ld", s1);
    EXPECT_EQ(FindClubDamage(edited), "checksum S1 (line 17, positions 11-16): expected " +
                                          std::string(expected) + ", found " +
                                          lines[16].substr(10, 6));
    edited = lines;
    edited[3].pop_back();
    EXPECT_EQ(FindClubDamage(edited), "line 4 has 58 characters, expected 59");
    edited = lines;
    edited.emplace_back();
    EXPECT_EQ(FindClubDamage(edited), "has 18 lines, expected 17");
    edited = lines;
    edited[15][1] = '{';
    EXPECT_EQ(FindClubDamage(edited), "line 16: second character is byte 123, expected \"}\"");
}

} // namespace
} // namespace viz::storage

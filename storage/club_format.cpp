#include "club_format.h"

#include "field_text.h"
#include "game_id.h"

#include <algorithm>
#include <charconv>

namespace viz::storage {
namespace {

// Both numbers are zero-padded to six digits, the same form the control line stores them in.
std::string Describe(std::string_view label, long expected, long found) {
    return std::string(label) + ": expected " + ZeroPadded(expected, 6) + ", found " +
           ZeroPadded(found, 6);
}

// Pads with blanks on the left only; a longer number is not cut, so the callers clamp values
// first.
std::string RightAligned(long long value, std::size_t width) {
    return PadLeft(std::to_string(value), width);
}

} // namespace

std::size_t ClubLineLength(std::size_t line) {
    if (line >= 1 && line <= MemberRows) {
        return MemberLineLength;
    }
    if (line <= MemberRows + TopTenRows) {
        return TopTenLineLength;
    }
    return ClubTailLineLength;
}

ClubChecksums ComputeClubChecksums(const std::vector<std::string>& lines) {
    std::string joined;
    for (std::size_t i = 0; i < lines.size() && i < 16; ++i) {
        joined += lines[i];
    }
    // The cut matters only when lines are longer than their fixed lengths.
    joined.resize(std::min(joined.size(), ClubCoveredLength));
    ClubChecksums sums;
    for (std::size_t i = 0; i < joined.size(); ++i) {
        const long value = static_cast<unsigned char>(joined[i]);
        // Positions are 1-based, so the byte at position 6 counts in S1, S2 and S3, and the byte
        // at position 1 counts only in S1.
        const std::size_t position = i + 1;
        sums.S1 += value;
        if (position % 2 == 0) {
            sums.S2 += value;
        }
        if (position % 3 == 0) {
            sums.S3 += value;
        }
    }
    return sums;
}

void StampClubChecksums(std::vector<std::string>& lines) {
    // Makes sure lines[16] exists; any added lines are empty.
    if (lines.size() < ClubLineCount) {
        lines.resize(ClubLineCount);
    }
    const ClubChecksums sums = ComputeClubChecksums(lines);
    std::string& control = lines[16];
    // The first ten characters of the control line, including the label, are kept and padded. The
    // three 6-digit sums then fill positions 11-28. Even 583 bytes of value 255 sum to only
    // 148665, so six digits always suffice.
    control = PadRight(control.substr(0, 10), 10) + ZeroPadded(sums.S1, 6) +
              ZeroPadded(sums.S2, 6) + ZeroPadded(sums.S3, 6);
}

// Checks only the count and the lengths, not the check line or the checksums.
bool HasClubStructure(const std::vector<std::string>& lines) {
    if (lines.size() != ClubLineCount) {
        return false;
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].size() != ClubLineLength(i + 1)) {
            return false;
        }
    }
    return true;
}

std::optional<std::string> FindClubDamage(const std::vector<std::string>& lines) {
    // The checks run in order, and only the first problem found is reported.
    if (lines.size() != ClubLineCount) {
        return "has " + std::to_string(lines.size()) + " lines, expected 17";
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].size() != ClubLineLength(i + 1)) {
            return "line " + std::to_string(i + 1) + " has " + std::to_string(lines[i].size()) +
                   " characters, expected " + std::to_string(ClubLineLength(i + 1));
        }
    }
    // The check line's first byte must have the value GameId + 100, and its second byte must be
    // "}".
    const std::string& check = lines[15];
    const int checkByte = static_cast<unsigned char>(check[0]);
    if (checkByte != GameId + 100) {
        return "line 16: first byte is " + std::to_string(checkByte) + ", expected " +
               std::to_string(GameId + 100);
    }
    if (check[1] != '}') {
        return "line 16: second character is byte " +
               std::to_string(static_cast<unsigned char>(check[1])) + ", expected \"}\"";
    }
    const std::string& control = lines[16];
    const ClubChecksums sums = ComputeClubChecksums(lines);
    // Positions 11, 17 and 23 are where StampClubChecksums writes S1, S2 and S3.
    const struct {
        const char* name;
        std::size_t position;
        long expected;
    } fields[] = {{"S1", 11, sums.S1}, {"S2", 17, sums.S2}, {"S3", 23, sums.S3}};
    for (const auto& field : fields) {
        const std::string where = std::string("checksum ") + field.name + " (line 17, positions " +
                                  std::to_string(field.position) + "-" +
                                  std::to_string(field.position + 5) + ")";
        const std::string_view text = FieldAt(control, field.position, 6);
        // ParseDigits accepts digits only, so a blank or a sign in the field is reported as "not a
        // number".
        const auto found = ParseDigits(text);
        if (!found) {
            return where + ": \"" + std::string(text) + "\" is not a number";
        }
        if (*found != field.expected) {
            return Describe(where, field.expected, static_cast<long>(*found));
        }
    }
    return std::nullopt;
}

std::string FormatClubRating(double rating) {
    // The field holds 10 characters: from "-99,999999" to "999,999999".
    rating = std::clamp(rating, -99.999999, 999.999999);
    return PadLeft(FormatCommaDecimal(rating, 6), 10);
}

// Example: " 12,345678" keeps " 12", turns the comma into ".", and appends "345678". The trimmed
// text 12.345678 is then parsed. The character after the decimal mark is not checked here, so
// from_chars rejects anything non-numeric there.
std::optional<double> ReadClubRating(std::string_view field) {
    std::string text;
    std::size_t i = 0;
    for (; i < field.size(); ++i) {
        const char c = field[i];
        if (c != ' ' && c != '-' && (c < '0' || c > '9')) {
            break;
        }
        text += c;
    }
    if (i < field.size()) {
        text += '.';
        text += field.substr(i + 1);
    }
    const std::size_t first = text.find_first_not_of(' ');
    // A field that is empty or all blanks reads as 0.
    if (first == std::string::npos) {
        return 0.0;
    }
    const std::size_t last = text.find_last_not_of(' ');
    const std::string_view number = std::string_view(text).substr(first, last - first + 1);
    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value,
                                              std::chars_format::fixed);
    // Text left over, such as a blank inside the number, makes the whole field fail.
    if (error != std::errc{} || end != number.data() + number.size()) {
        return std::nullopt;
    }
    return value;
}

std::string EncodePassword(std::string_view password) {
    const std::string padded = FitRight(password, 5);
    std::string out;
    for (const char c : padded) {
        // Each byte 0..255 becomes 311..566, always three digits. For example, "A" (65) becomes
        // "376", and five characters give 15 digits.
        out += std::to_string(static_cast<unsigned char>(c) + PasswordOffset);
    }
    return out;
}

std::optional<std::string> DecodePassword(std::string_view field) {
    if (field.size() != 15) {
        return std::nullopt;
    }
    std::string out;
    for (std::size_t i = 0; i < 15; i += 3) {
        const auto group = ParseDigits(field.substr(i, 3));
        // A group outside 311..566 cannot come from EncodePassword, so the whole field is
        // rejected.
        if (!group || *group < PasswordOffset || *group > PasswordOffset + 255) {
            return std::nullopt;
        }
        out += static_cast<char>(static_cast<unsigned char>(*group - PasswordOffset));
    }
    return out;
}

bool IsEmptyMemberLine(std::string_view line) {
    // Position 37 is the last character of the games field. EmptyMemberLine has "#" there, and any
    // line shorter than 37 characters also counts as empty.
    return line.size() < 37 || line[36] == '#';
}

std::optional<MemberFields> ParseMemberLine(std::string_view line) {
    // Field layout: name 1-20, rating 21-30, games 31-37, a blank at 38, score 39-44, password
    // 45-59.
    if (line.size() != MemberLineLength || IsEmptyMemberLine(line)) {
        return std::nullopt;
    }
    const auto rating = ReadClubRating(FieldAt(line, 21, 10));
    const auto games = ParseDecimal(FieldAt(line, 31, 7));
    const auto score = ParseDecimal(FieldAt(line, 39, 6));
    if (!rating || !games || !score) {
        return std::nullopt;
    }
    return MemberFields{std::string(FieldAt(line, 1, 20)), *rating, *games, *score};
}

std::string BuildMemberLine(std::string_view name, double rating, long long games, long long score,
                            std::string_view password) {
    // These limits are the widest values that fit: 7 characters for games and 6 for the score.
    games = std::clamp(games, -999999LL, 9999999LL);
    score = std::clamp(score, -99999LL, 999999LL);
    // SingleLine turns control bytes into blanks before the name is cut to 20 characters, so a
    // name cannot break the line structure.
    return FitRight(SingleLine(name), 20) + FormatClubRating(rating) + RightAligned(games, 7) +
           " " + RightAligned(score, 6) + EncodePassword(password);
}

std::string BuildTopTenLine(std::string_view name, long long score) {
    score = std::clamp(score, -99999LL, 999999LL);
    return FitRight(SingleLine(name), 20) + RightAligned(score, 6);
}

} // namespace viz::storage

namespace viz::storage {

std::vector<std::string> DeliveredClubLines(std::string_view label) {
    std::vector<std::string> lines;
    for (std::size_t row = 0; row < MemberRows; ++row) {
        lines.emplace_back(EmptyMemberLine);
    }
    for (std::size_t row = 0; row < TopTenRows; ++row) {
        lines.push_back(BuildTopTenLine("", 0));
    }
    std::string check(ClubTailLineLength, '#');
    // The check line is the byte GameId + 100, then "}", then 26 "#".
    check[0] = static_cast<char>(GameId + 100);
    check[1] = '}';
    lines.push_back(check);
    // Ten characters with the label at positions 7-9. StampClubChecksums then appends the 18
    // checksum digits, giving 28.
    lines.push_back("0#####" + FitRight(label, 3) + "#");
    StampClubChecksums(lines);
    return lines;
}

} // namespace viz::storage

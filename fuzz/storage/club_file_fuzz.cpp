// Feeds arbitrary bytes to the club file readers: the member line parser (the
// rating, games, score and password fields), the whole file as the start-up
// check, the club panel and the member operations read it from disk, and the
// rewrites of a sound file. Nothing may crash or hang, the file checks must
// agree with each other, and every rewrite of a sound file must read back as
// a sound file.

#include "storage/club_file.h"
#include "storage/club_format.h"
#include "storage/club_panel.h"
#include "storage/field_text.h"
#include "storage/safe_file.h"

#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace s = viz::storage;

void Check(bool ok) {
    if (!ok)
        __builtin_trap();
}

// A field read and written again gives the same field.
void CheckMemberLine(std::string_view line) {
    (void)s::ReadClubRating(line.substr(0, std::min<std::size_t>(line.size(), 10)));
    if (const auto password = s::DecodePassword(s::FieldAt(line, 45, 15)))
        Check(s::EncodePassword(*password) == s::FieldAt(line, 45, 15));
    const auto fields = s::ParseMemberLine(line);
    if (!fields)
        return;
    const std::string rebuilt =
        s::BuildMemberLine(fields->Name, fields->Rating, fields->Games, fields->Score, "pw");
    Check(rebuilt.size() == s::MemberLineLength);
    const auto again = s::ParseMemberLine(rebuilt);
    Check(again && again->Name == s::FitRight(s::SingleLine(fields->Name), 20) &&
          again->Games == fields->Games && again->Score == fields->Score &&
          s::FormatClubRating(again->Rating) == s::FormatClubRating(fields->Rating));
}

// A member line built from the input, for the operations that place one.
std::string MemberFrom(std::string_view bytes) {
    const std::size_t n = bytes.size();
    return s::BuildMemberLine(bytes.substr(0, std::min<std::size_t>(n, 20)),
                              static_cast<double>(n % 2000) / 7.0 - 99.0,
                              static_cast<long long>(n * 37 % 10000000),
                              static_cast<long long>(n * 13 % 1000000) - 99999, bytes.substr(0, 5));
}

void CheckLines(const std::vector<std::string>& lines, std::string_view bytes) {
    const auto damage = s::FindClubDamage(lines);
    Check(damage || s::HasClubStructure(lines));
    for (std::size_t row = 0; row < lines.size() && row < s::MemberRows; ++row)
        CheckMemberLine(lines[row]);
    (void)s::ComputeClubChecksums(lines);
    if (damage)
        return;
    // The in-memory steps of a rewrite keep a sound file sound.
    const int slot = static_cast<int>(bytes.size() % 7);
    std::vector<std::string> changed = lines;
    s::RemoveMemberLines(changed, slot);
    const auto placed = s::PlaceMemberLines(changed, MemberFrom(bytes), bytes.size() % 2 == 0);
    Check(placed.EndPlace >= 0 && placed.EndPlace <= 10);
    s::StampClubChecksums(changed);
    Check(!s::FindClubDamage(changed));
}

// The whole-file path: the same bytes as the club file on disk.
void CheckFile(const std::vector<std::string>& lines, std::string_view bytes) {
    const std::filesystem::path path = std::string(s::ClubFileName);
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    const bool sound = !s::FindClubDamage(lines);
    s::TClubState state;
    std::uint8_t language = 0;
    s::CheckClubStructure(state, path, language);
    Check(state.ClubStructureBad == !s::HasClubStructure(lines));
    const auto opened = s::OpenClubFile(state, path);
    Check((opened.Result == s::ClubOpenResult::Opened) == sound);
    Check(s::ReadClubFile(path).has_value() == sound);
    for (const int row : {0, static_cast<int>(bytes.size() % 5) + 1, 6}) {
        const auto line = s::ReadMemberLine(path, row);
        Check(!line || (row >= 1 && row <= 5 && s::HasClubStructure(lines)));
        (void)s::ReadMemberPassword(row, path);
    }
    const auto width = [](std::string_view text) { return static_cast<int>(text.size()) * 7; };
    for (int column = 1; column <= 2; ++column)
        (void)s::ShowClubPanel(column, path, "Score", "Rating", width);
    if (!sound)
        return;
    // A rewrite of a sound file leaves a sound file with the new member in it.
    state.CycleComplete = bytes.size() % 3 == 0;
    const std::string member = MemberFrom(bytes);
    const auto result = s::ReplaceMember(state, path, static_cast<int>(bytes.size() % 6), member);
    Check(result.Status == s::ClubWriteStatus::Written);
    const auto reread = s::ReadClubFile(path);
    Check(reread.has_value());
    Check(s::RemoveMember(state, path, 1) == s::ClubWriteStatus::Written);
    Check(s::ReadClubFile(path).has_value());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 1 << 14)
        return 0; // a club file is 583 bytes and its line ends
    const std::string_view bytes(reinterpret_cast<const char*>(data), data ? size : 0);
    CheckMemberLine(bytes); // the record parser on its own
    const std::vector<std::string> lines = s::SplitLines(bytes);
    CheckLines(lines, bytes);
    CheckFile(lines, bytes);
    return 0;
}

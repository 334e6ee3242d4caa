// vizovu3-files: makes and checks the game's local data files.
//
//   make-club PATH [LABEL]  write a delivered club file (empty club, our label)
//   make-settings PATH      write the delivered settings file unless PATH exists
//   check-club PATH         check a club file ("Vizovu3.clb" or "Vizovu3.net")
//   check-history PATH      check a game history file
//   check-settings PATH     check a settings file "Vizovu3.ini"
//   dump-settings PATH      print every settings field as name=value
//
// The checks exit 0 with a one-line summary for a valid file and 1 with what
// is wrong otherwise; wrong usage exits 2.

#include "storage/club_format.h"
#include "storage/history_file.h"
#include "storage/safe_file.h"
#include "storage/settings_file.h"

#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

namespace {

using namespace viz::storage;

constexpr int kValid = 0;
constexpr int kInvalid = 1;
constexpr int kUsage = 2;

int Usage() {
    std::cerr << "usage: vizovu3-files make-club PATH [LABEL]\n"
                 "       vizovu3-files make-settings PATH\n"
                 "       vizovu3-files check-club PATH\n"
                 "       vizovu3-files check-history PATH\n"
                 "       vizovu3-files check-settings PATH\n"
                 "       vizovu3-files dump-settings PATH\n";
    return kUsage;
}

int Invalid(const std::string& path, const std::string& problem) {
    std::cout << path << ": " << problem << "\n";
    return kInvalid;
}

int MakeClub(const std::string& path, std::string_view label) {
    if (label.size() != 3) {
        std::cerr << "the distribution label must have 3 characters\n";
        return kUsage;
    }
    if (!WriteFileSafely(path, JoinLinesCrLf(DeliveredClubLines(label)))) {
        std::cerr << path << ": cannot be written\n";
        return kInvalid;
    }
    return kValid;
}

// A player's own settings are never replaced.
int MakeSettings(const std::string& path) {
    if (ReadWholeFile(path)) {
        return kValid;
    }
    if (!WriteFileSafely(path, JoinLinesCrLf(BuildSettingsLines(DeliveredSettings())))) {
        std::cerr << path << ": cannot be written\n";
        return kInvalid;
    }
    return kValid;
}

int CheckClub(const std::string& path) {
    const auto bytes = ReadWholeFile(path);
    if (!bytes) {
        return Invalid(path, "cannot be read");
    }
    const auto lines = SplitLines(*bytes);
    if (const auto problem = FindClubDamage(lines)) {
        return Invalid(path, *problem);
    }
    int members = 0;
    for (std::size_t row = 0; row < MemberRows; ++row) {
        members += IsEmptyMemberLine(lines[row]) ? 0 : 1;
    }
    std::cout << path << ": valid club file, " << members << " member" << (members == 1 ? "" : "s")
              << ", label \"" << lines[16].substr(6, 3) << "\""
              << (lines[16].front() == '1' ? ", sets the language to Russian" : "") << "\n";
    return kValid;
}

int CheckHistory(const std::string& path) {
    const HistoryFileCheck check = CheckHistoryFileAt(path);
    if (!check.Valid) {
        return Invalid(path, check.Problem);
    }
    std::cout << path << ": valid history file, " << check.EntryCount << " entr"
              << (check.EntryCount == 1 ? "y" : "ies");
    if (!check.Intact) {
        // Shown by the game, but never appended to: it was changed elsewhere.
        std::cout << "; not as the game writes it (" << check.Problem
                  << "), the next game starts another file";
    }
    std::cout << "\n";
    return kValid;
}

int CheckSettings(const std::string& path) {
    TSettings settings;
    UnreachableServiceDirectory directory;
    const SettingsLoadReport report = LoadSettings(settings, path, directory);
    if (!report.FileRead) {
        return Invalid(path, "cannot be read");
    }
    const std::string summary = std::to_string(report.LinesRead()) + " of " +
                                std::to_string(SettingsLineCount) + " lines read, language " +
                                std::to_string(settings.Language);
    if (report.Complete() && report.Notes.empty()) {
        std::cout << path << ": valid settings file, " << summary << "\n";
        return kValid;
    }
    std::cout << path << ": " << summary << "\n";
    if (!report.Complete()) {
        std::cout << path << ": line " << report.ReadEndedAtLine << ": reading ended, "
                  << report.EndReason << "\n";
    }
    for (const std::string& note : report.Notes) {
        std::cout << path << ": " << note << "\n";
    }
    return kInvalid;
}

int DumpSettings(const std::string& path) {
    TSettings settings;
    UnreachableServiceDirectory directory;
    const SettingsLoadReport report = LoadSettings(settings, path, directory);
    if (!report.FileRead) {
        std::cerr << path << ": cannot be read\n";
        return kInvalid;
    }
    for (const auto& [name, value] : SettingsFields(settings)) {
        std::cout << name << "=" << value << "\n";
    }
    return kValid;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        return Usage();
    }
    const std::string_view command = argv[1];
    const std::string path = argv[2];
    if (command == "make-club" && argc <= 4) {
        return MakeClub(path, argc == 4 ? argv[3] : OurDistributionLabel);
    }
    if (argc != 3) {
        return Usage();
    }
    if (command == "make-settings") {
        return MakeSettings(path);
    }
    if (command == "check-club") {
        return CheckClub(path);
    }
    if (command == "check-history") {
        return CheckHistory(path);
    }
    if (command == "check-settings") {
        return CheckSettings(path);
    }
    if (command == "dump-settings") {
        return DumpSettings(path);
    }
    return Usage();
}

// Feeds arbitrary bytes to the settings file reader, writes what it read back
// and reads that again: the reader must never crash or hang, and a settings
// file the program wrote must read back to the same settings.

#include "storage/safe_file.h"
#include "storage/service_directory.h"
#include "storage/settings_file.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using viz::storage::TSettings;

std::string Written(const TSettings& settings) {
    return viz::storage::JoinLinesCrLf(viz::storage::BuildSettingsLines(settings));
}

bool IsText(std::string_view field) {
    static constexpr std::string_view texts[] = {
        "FontLarge", "FontSmall",  "FontSpecial1", "FontSpecial2", "LanAddress",
        "LanPort",   "PlayerName", "WTGamesPath",  "TopNick",      "TopCountry",
        "TopCity",   "TopSex",     "StatPath",     "AccPath"};
    for (std::string_view text : texts)
        if (field == text)
            return true;
    return false;
}

// The settings file's fields: those set at start-up (the service addresses
// and switches the directory gives) are never written.
std::vector<std::pair<std::string, std::string>> FileFields(const TSettings& settings) {
    auto fields = viz::storage::SettingsFields(settings);
    std::erase_if(fields, [](const auto& field) {
        return field.first == "AccPath" || field.first == "WTAvailable" ||
               field.first == "ChatAvailable";
    });
    return fields;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 1 << 16)
        return 0; // settings files are a few hundred bytes
    const std::string_view bytes(reinterpret_cast<const char*>(data), data ? size : 0);
    viz::storage::UnreachableServiceDirectory directory;

    TSettings first;
    const auto report = viz::storage::ParseSettings(first, bytes, directory);
    if (report.ReadEndedAtLine < 0 || report.ReadEndedAtLine > viz::storage::SettingsLineCount ||
        report.LinesInFile > viz::storage::SettingsLineCount ||
        report.Complete() != (report.ReadEndedAtLine == 0))
        __builtin_trap();

    const std::string written = Written(first);
    TSettings second;
    const auto secondReport = viz::storage::ParseSettings(second, written, directory);
    const std::string writtenAgain = Written(second);
    TSettings third;
    (void)viz::storage::ParseSettings(third, writtenAgain, directory);

    // Settings read from a file the program wrote are written out the same
    // and read back the same. (A file that ended early leaves the World Top
    // Ten fields empty, so the first file written from it is complete only
    // after the next read filled in their defaults.)
    if (Written(third) != writtenAgain || FileFields(second) != FileFields(third))
        __builtin_trap();

    // A file read to its end keeps every number and switch through a save;
    // texts only lose what a line of the file cannot hold (line ends, and
    // what the single-byte code page has no byte for).
    if (report.Complete()) {
        if (!secondReport.Complete() || writtenAgain != written)
            __builtin_trap();
        const auto before = viz::storage::SettingsFields(first);
        const auto after = viz::storage::SettingsFields(second);
        // (Both were read to the end, so the start-up fields are set alike.)
        if (before.size() != after.size())
            __builtin_trap();
        for (std::size_t i = 0; i < before.size(); ++i)
            if (!IsText(before[i].first) && before[i] != after[i])
                __builtin_trap();
    }
    return 0;
}

#pragma once

#include "service_directory.h"
#include "settings.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace viz::storage {

// "Vizovu3.ini": 35 positional lines of single-byte text ended by CR LF.
inline constexpr std::string_view SettingsFileName = "Vizovu3.ini";
inline constexpr int SettingsLineCount = 35;

// What LoadSettings found.
struct SettingsLoadReport {
    bool FileRead = false;          // the file could be opened
    int LinesInFile = 0;            // lines present (at most 35 are read)
    int ReadEndedAtLine = 0;        // the line where reading ended early; 0 when it did not
    std::string EndReason;          // why reading ended
    std::vector<std::string> Notes; // values that were not taken, by line
    bool LookedUp = false;          // the service directory was asked

    bool Complete() const { return FileRead && ReadEndedAtLine == 0; }
    // Lines interpreted before reading ended (35 when complete).
    int LinesRead() const;
};

// The built-in service addresses, enciphered with SettingsKey: where the
// World Top Ten and statistics addresses start before the file and the
// directory name others, and the account address unless the directory
// names another.
struct TBuiltInAddresses {
    std::string WTGamesPath = DefaultWTGamesPath;
    std::string StatPath = DefaultStatPath;
    std::string AccPath = DefaultAccPath;
};

// Sets every default, then reads the file at `path`. When the whole file was
// read, asks `directory` three times for the current service addresses.
SettingsLoadReport LoadSettings(TSettings& settings, const std::filesystem::path& path,
                                ServiceDirectory& directory, const TBuiltInAddresses& builtIn = {});

// LoadSettings on the bytes of a settings file already read.
SettingsLoadReport ParseSettings(TSettings& settings, std::string_view bytes,
                                 ServiceDirectory& directory,
                                 const TBuiltInAddresses& builtIn = {});

// The settings delivered beside a new installation: every default, the
// World Top Ten section filled in and the first start not yet counted, so
// that the very first start reads a complete file and asks the service
// directory.
TSettings DeliveredSettings(const TBuiltInAddresses& builtIn = {});

// The 35 lines of the file, single-byte text without line ends.
std::vector<std::string> BuildSettingsLines(const TSettings& settings);

enum class SaveSettingsStatus {
    Saved,
    Skipped, // a club file was missing or damaged at start-up: nothing written
    Failed,  // "Can`t save options!"; the old file is unchanged
};

// Deletes the temporary music file `musicFile`, then rewrites the settings
// file from `settings` unless `clubCheckFailed`. Tries twice.
SaveSettingsStatus SaveSettings(const TSettings& settings, const std::filesystem::path& path,
                                bool clubCheckFailed, const std::filesystem::path& musicFile);

// The menu music the program extracts into the temporary folder.
std::filesystem::path TemporaryMusicFilePath();

// Every field as a name and a printable value, in the order of TSettings.
std::vector<std::pair<std::string, std::string>> SettingsFields(const TSettings& settings);

} // namespace viz::storage

#pragma once
// What the tests of the main window share: an environment without pauses or
// music that answers Yes to every question and ticks every millisecond, and a
// program folder with the delivered club files.

#include "app/form1.h"
#include "extras/music/menu_music.h"
#include "storage/club_format.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

namespace viz::app::test {

inline TFormEnvironment QuickFormEnvironment() {
    TFormEnvironment environment;
    environment.Sleep = [](int) {};
    environment.Ask = [](const QString&) { return true; };
    environment.TickMilliseconds = 1;
    environment.MakeMidiPlayer = [] { return std::make_unique<extras::TSilentMidiPlayer>(); };
    return environment;
}

// Writes "Vizovu3.clb" and "Vizovu3.net" as the build delivers them, with
// the given distribution label.
inline void WriteDeliveredClubFiles(const std::filesystem::path& dir,
                                    std::string_view label = "LNX") {
    std::string text;
    for (const std::string& line : storage::DeliveredClubLines(label)) {
        text += line + "\r\n";
    }
    for (const char* name : {"Vizovu3.clb", "Vizovu3.net"}) {
        std::ofstream(dir / name, std::ios::binary) << text;
    }
}

} // namespace viz::app::test

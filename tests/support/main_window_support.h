#pragma once
// What the tests of the main window share: an environment without pauses or
// music that answers Yes to every question and ticks every millisecond, and a
// program folder with the delivered club files.

#include "app/form1.h"
#include "extras/music/menu_music.h"
#include "storage/club_format.h"
#include "storage/service_directory.h"
#include "storage/settings_file.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <string_view>
#include <unistd.h>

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

// A test of the main window: a fresh program folder of its own with the
// delivered club files, removed afterwards.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("vizovu3-") + info->test_suite_name() + "-" + info->name() +
                           "-" + std::to_string(::getpid());
        std::replace(name.begin(), name.end(), '/', '_'); // parameterised tests
        dir_ = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        WriteDeliveredClubFiles(dir_);
    }
    void TearDown() override {
        std::error_code error;
        std::filesystem::remove_all(dir_, error);
    }

    // The settings file the window reads at its start.
    void WriteSettings(const storage::TSettings& settings) const {
        std::string text;
        for (const std::string& line : storage::BuildSettingsLines(settings)) {
            text += line + "\r\n";
        }
        std::ofstream(dir_ / "Vizovu3.ini", std::ios::binary) << text;
    }
    // The settings file as the window left it.
    storage::TSettings ReadSettings() const {
        storage::TSettings settings;
        storage::UnreachableServiceDirectory directory;
        storage::LoadSettings(settings, dir_ / "Vizovu3.ini", directory);
        return settings;
    }

    std::filesystem::path dir_;
};

} // namespace viz::app::test

#pragma once
// A program folder in the temporary directory, the built-in resources, a
// recording sound output, and optionally a window-artwork pack for the
// purple design.

#include "app/windows/window_context.h"
#include "storage/history_file.h"
#include "table/sound.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace viz::windows::test {

class WindowsFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes VizIZerov1.dll with the four windows' artwork into the folder.
    void WriteArtPack();
    // Writes history file `number` with these entries.
    void WriteHistoryFile(int number, const std::vector<storage::HisStr>& entries);
    // Writes the club file with a top ten of these names and scores.
    void WriteClubFile(bool net, const std::vector<std::pair<std::string, long long>>& topTen);
    // The names of the sounds played so far.
    std::vector<std::string> PlayedSounds() const;

    std::filesystem::path dir_;
    storage::TSettings settings_;
    std::unique_ptr<table::TResources> resources_;
    table::TRecordingSoundOutput sound_;
    std::vector<std::string> missing_;
    std::unique_ptr<TWindowContext> context_;
};

} // namespace viz::windows::test

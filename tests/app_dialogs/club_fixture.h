/*
 * Gives each dialog test its own fresh folder and writes checksum-stamped club files into it.
 * ClubFolder names the folder from the process id, the test name and a counter. It empties and
 * recreates the folder on construction and deletes it on destruction. WriteClub edits the
 * delivered club lines before stamping and writing them, and FiveMembers is the member set most
 * tests start from.
 */
#pragma once
// A club file written into a fresh folder for one test.

#include "storage/club_format.h"
#include "storage/safe_file.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace viz::app::testing {

struct TMember {
    std::string Name; // single-byte
    double Rating = 0.0;
    long long Games = 0;
    long long Score = 0;
    std::string Password;
};

class ClubFolder {
public:
    ClubFolder() {
        // One counter serves every folder in the process, so two folders made in one test get
        // different paths.
        static int counter = 0;
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = std::filesystem::path(::testing::TempDir()) /
                ("viz-app-dialogs-" + std::to_string(::getpid()) + "-" + info->name() + "-" +
                 std::to_string(counter++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ClubFolder() {
        std::error_code error;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(path_, error);
    }
    ClubFolder(const ClubFolder&) = delete;
    ClubFolder& operator=(const ClubFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

    // Writes `file` with these members in rows 1.. (the rest empty) and a
    // top ten of the given scores.
    std::filesystem::path WriteClub(const std::string& file, const std::vector<TMember>& members,
                                    const std::vector<long long>& topScores = {}) const {
        std::vector<std::string> lines = storage::DeliveredClubLines("LNX");
        for (std::size_t i = 0; i < members.size() && i < 5; ++i) {
            const TMember& m = members[i];
            lines[i] = storage::BuildMemberLine(m.Name, m.Rating, m.Games, m.Score, m.Password);
        }
        for (std::size_t i = 0; i < topScores.size() && i < 10; ++i) {
            lines[5 + i] = storage::BuildTopTenLine("Top " + std::to_string(i + 1), topScores[i]);
        }
        storage::StampClubChecksums(lines);
        const auto path = path_ / file;
        EXPECT_TRUE(storage::WriteFileSafely(path, storage::JoinLinesCrLf(lines)));
        return path;
    }

private:
    std::filesystem::path path_;
};

// Boris and Clara share the rating 3.25, Dmitri has a negative rating and score and an empty
// password, and all five rows are filled.
inline std::vector<TMember> FiveMembers() {
    return {{"Anna", 12.5, 41, 230, "abc"},
            {"Boris", 3.25, 20, 0, "qwert"},
            {"Clara", 3.25, 7, 55, "x"},
            {"Dmitri", -1.5, 3, -12, ""},
            {"Eva", -4.0, 1, 5, "12345"}};
}

} // namespace viz::app::testing

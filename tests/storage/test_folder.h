/*
 * Helpers shared by the storage tests: TestFolder makes a uniquely named empty directory under the
 * gtest temp folder and deletes it on destruction. ReadBytes, WriteBytes and MakeReadOnly wrap the
 * storage calls and permission changes the tests use.
 */
#pragma once

#include "storage/safe_file.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace viz::storage::testing {

// A fresh folder for one test, removed afterwards.
class TestFolder {
public:
    // The name joins the process id, the test name and a counter, so several folders in one test
    // or in parallel test processes do not collide. A leftover of the same name is removed first.
    TestFolder() {
        static int counter = 0;
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = std::filesystem::path(::testing::TempDir()) /
                ("viz-storage-" + std::to_string(::getpid()) + "-" + info->name() + "-" +
                 std::to_string(counter++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    // Full owner permissions on the folder come first so remove_all can enter and empty it. The
    // error_code overloads keep the destructor from throwing.
    ~TestFolder() {
        std::error_code error;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, error);
        std::filesystem::remove_all(path_, error);
    }
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// A missing or refused file reads as "<missing>", so comparisons fail showing a value instead of
// throwing.
inline std::string ReadBytes(const std::filesystem::path& path) {
    return ReadWholeFile(path).value_or("<missing>");
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    ASSERT_TRUE(WriteFileSafely(path, bytes)) << path;
}

// Only the write bits are removed; the read bits stay as they were.
inline void MakeReadOnly(const std::filesystem::path& path) {
    std::filesystem::permissions(path,
                                 std::filesystem::perms::owner_write |
                                     std::filesystem::perms::group_write |
                                     std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::remove);
}

} // namespace viz::storage::testing

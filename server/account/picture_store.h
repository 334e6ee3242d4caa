#pragma once
// Members' pictures on disk: a JPEG of exactly 200 x 250 pixels and at most
// 48 KiB per member, in one folder under the file name of the nick
// (PictureFileName), each written whole through a temporary file.

#include <filesystem>
#include <string_view>

namespace viz::server::account {

inline constexpr int kPictureWidth = 200;
inline constexpr int kPictureHeight = 250;
inline constexpr std::size_t kMaxPictureBytes = 48 * 1024;

enum class TPictureResult { Saved, NotAccepted, Failed };

class TPictureStore {
public:
    explicit TPictureStore(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // Stores `jpeg` as the picture of `nick` (the folder is made when
    // missing). NotAccepted: not a JPEG of that size, too large, or not a
    // nick; Failed: the file could not be written.
    TPictureResult Save(std::string_view nick, std::string_view jpeg) const;

    const std::filesystem::path& Folder() const { return folder_; }

private:
    std::filesystem::path folder_;
};

} // namespace viz::server::account

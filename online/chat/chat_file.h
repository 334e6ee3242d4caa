#pragma once
// "DarEdivWxl.ini", the chat marker file shared by the maker's games: it lies
// in the parent folder of the program's folder and holds three lines, the
// number of the newest message seen and the two chat options.

#include <filesystem>
#include <string>
#include <string_view>

namespace viz::online {

inline constexpr std::string_view kChatFileName = "DarEdivWxl.ini";

struct TChatFile {
    int Seen = 0;              // line 1
    bool LastAtBottom = false; // line 2, "1" or "0"
    bool OpenOnNew = false;    // line 3, "1" or "0"
};

// The file beside the program's folder (the folder may end in a separator).
std::filesystem::path ChatFilePath(const std::filesystem::path& programDir);

// The values of the file's bytes: a line that is not an integer reads as 0,
// an option is on only when its line is exactly "1".
TChatFile ParseChatFile(std::string_view bytes);
std::string FormatChatFile(const TChatFile& file);

// Reads the file; a missing file is first created with "1", "0", "0". A file
// that can be neither created nor read gives 0 and the options off.
TChatFile ReadChatFile(const std::filesystem::path& path);

// Rewrites the file whole (temporary file renamed over the old one).
bool WriteChatFile(const std::filesystem::path& path, const TChatFile& file);

} // namespace viz::online

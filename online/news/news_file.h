#pragma once
// "ZarUdorWxl.ini", the news marker file shared by the maker's games: it lies
// beside the chat marker file, in the parent folder of the program's folder,
// and its first line holds the number of the last news the player has seen.

#include <filesystem>
#include <string>
#include <string_view>

namespace viz::online {

inline constexpr std::string_view kNewsFileName = "ZarUdorWxl.ini";

// The file beside the program's folder (the folder may end in a separator).
std::filesystem::path NewsFilePath(const std::filesystem::path& programDir);

// Line 1 as a decimal integer; anything else reads as 0.
int ParseNewsFile(std::string_view bytes);
std::string FormatNewsFile(int seen);

// The number in the file; a missing or unreadable file gives 0.
int ReadNewsFile(const std::filesystem::path& path);

// Rewrites the file whole (temporary file renamed over the old one).
bool WriteNewsFile(const std::filesystem::path& path, int seen);

} // namespace viz::online

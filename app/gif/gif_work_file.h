#pragma once
// The working file a recording is encoded into before it is saved:
// vizovu3-<pid>-<n>.gif.part in the temporary folder. A program killed while
// recording leaves its working file behind; the next run removes it.

#include <filesystem>
#include <vector>

namespace viz::gif {

std::filesystem::path GifWorkFilePath(const std::filesystem::path& folder, long long pid,
                                      int number);

// The working files in `folder` of programs that no longer run.
std::vector<std::filesystem::path> StaleGifWorkFiles(const std::filesystem::path& folder);

} // namespace viz::gif

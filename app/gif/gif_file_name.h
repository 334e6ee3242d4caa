#pragma once
// Where a recording is saved: GIFGame/<yyyy.mm.dd>-<hh.nn.ss>.gif in the
// program folder, stamped with the moment of saving.

#include <filesystem>
#include <string>
#include <string_view>

namespace viz::gif {

inline constexpr std::string_view GifFolderName = "GIFGame";

struct TGifStamp {
    int Year = 0;
    int Month = 0;
    int Day = 0;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
};

// "2024.05.17-14.05.33.gif".
std::string GifRecordingName(const TGifStamp& stamp);
std::filesystem::path GifRecordingPath(const std::filesystem::path& programDir,
                                       const TGifStamp& stamp);

} // namespace viz::gif

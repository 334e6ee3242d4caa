/*
 * Builds a saved recording's file name by zero-padding each field of the stamp into a fixed
 * year-to-second pattern, then places it in the GIFGame folder under the program directory.
 */
#include "app/gif/gif_file_name.h"

#include <cstdio>

namespace viz::gif {

std::string GifRecordingName(const TGifStamp& s) {
    char text[64];
    std::snprintf(text, sizeof text, "%04d.%02d.%02d-%02d.%02d.%02d.gif", s.Year, s.Month, s.Day,
                  s.Hour, s.Minute, s.Second);
    return text;
}

std::filesystem::path GifRecordingPath(const std::filesystem::path& programDir,
                                       const TGifStamp& stamp) {
    return programDir / GifFolderName / GifRecordingName(stamp);
}

} // namespace viz::gif

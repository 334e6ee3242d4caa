// Feeds the service's song list page to the playlist reader. Checks the cap,
// what every song promises (shown texts without underscores, the address
// under the music folder) and that the page written again from the songs'
// lines reads the same.

#include "online/music/playlist.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace {

using namespace viz::online::music;

constexpr std::string_view kFolder = "http://127.0.0.1:8091/musik/";

void Check(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

bool SameSongs(const TPlaylist& a, const TPlaylist& b) {
    if (a.Songs.size() != b.Songs.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.Songs.size(); ++i) {
        const TSong& x = a.Songs[i];
        const TSong& y = b.Songs[i];
        if (x.Artist != y.Artist || x.Song != y.Song || x.URL != y.URL) {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 1 << 18) {
        return 0;
    }
    const std::string_view page(reinterpret_cast<const char*>(data), size);
    const TPlaylist playlist = ParsePlaylist(page, kFolder);
    Check(playlist.Songs.size() <= kMaxSongs);
    Check(playlist.Usable() == (playlist.Songs.size() >= kMinUsableSongs));

    // The page written again starts with an empty line, so that a byte order
    // mark at the start of a song's line stays part of that line.
    std::string written = "\n";
    for (const TSong& song : playlist.Songs) {
        Check(song.Artist.find('_') == std::string::npos);
        Check(song.Song.find('_') == std::string::npos);
        Check(song.Song.find_first_not_of(' ') != std::string::npos);
        Check(std::string_view(song.URL).substr(0, kFolder.size()) == kFolder);
        const std::string_view line = std::string_view(song.URL).substr(kFolder.size());
        Check(line.size() <= kMaxLineBytes);
        const auto again = ParsePlaylistLine(line, kFolder);
        Check(again && again->Artist == song.Artist && again->Song == song.Song &&
              again->URL == song.URL);
        written.append(line).append("\n");
    }
    Check(SameSongs(ParsePlaylist(written, kFolder), playlist));
    return 0;
}

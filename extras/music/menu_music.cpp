#include "extras/music/menu_music.h"

#include "storage/safe_file.h"

#include <string>
#include <system_error>

namespace viz::extras {

TMenuMusic::TMenuMusic(std::unique_ptr<TMidiPlayer> player) : player_(std::move(player)) {}

bool TMenuMusic::PrepareMidiSong(std::span<const std::uint8_t> song,
                                 const std::filesystem::path& file) {
    file_ = file;
    std::error_code error;
    bool written = std::filesystem::exists(file, error);
    if (!written && !song.empty()) {
        written = storage::WriteFileSafely(
            file, std::string(reinterpret_cast<const char*>(song.data()), song.size()));
    }
    opened_ = written && player_ && player_->Open(file);
    return written;
}

bool TMenuMusic::Ready() const {
    std::error_code error;
    return opened_ && player_ && std::filesystem::exists(file_, error);
}

void TMenuMusic::PlayMidi(bool on) {
    if (!Ready()) {
        return;
    }
    if (on) {
        player_->Play();
    } else {
        player_->Stop();
    }
}

void TMenuMusic::Timer2Timer(bool musicOn, bool introOrMenuShown) {
    if (musicOn && introOrMenuShown && !Playing()) {
        PlayMidi(true);
    }
}

bool TMenuMusic::Playing() const {
    return player_ && player_->Playing();
}

} // namespace viz::extras

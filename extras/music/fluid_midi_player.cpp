#include "extras/music/fluid_midi_player.h"

#include <fluidsynth.h>
#include <system_error>

namespace viz::extras {

struct TFluidMidiPlayer::TSynth {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    fluid_audio_driver_t* driver = nullptr;
    fluid_player_t* player = nullptr;

    ~TSynth() {
        if (player) {
            fluid_player_stop(player);
            delete_fluid_player(player);
        }
        if (driver) {
            delete_fluid_audio_driver(driver);
        }
        if (synth) {
            delete_fluid_synth(synth);
        }
        if (settings) {
            delete_fluid_settings(settings);
        }
    }
};

std::filesystem::path FindGeneralMidiSoundFont() {
    for (const char* candidate :
         {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2",
          "/usr/share/sounds/sf2/FluidR3_GM.sf2"}) {
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error)) {
            return candidate;
        }
    }
    return {};
}

TFluidMidiPlayer::TFluidMidiPlayer() {
    // The program has no log; a missing sound device simply means silence.
    for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level) {
        fluid_set_log_function(level, nullptr, nullptr);
    }
    const std::filesystem::path font = FindGeneralMidiSoundFont();
    if (font.empty()) {
        return;
    }
    auto synth = std::make_unique<TSynth>();
    synth->settings = new_fluid_settings();
    if (!synth->settings) {
        return;
    }
    fluid_settings_setnum(synth->settings, "synth.sample-rate", 44100.0);
    fluid_settings_setnum(synth->settings, "synth.gain", 0.5);
    synth->synth = new_fluid_synth(synth->settings);
    if (!synth->synth || fluid_synth_sfload(synth->synth, font.c_str(), 1) == FLUID_FAILED) {
        return;
    }
    // The desktop's sound server first, then the ALSA device.
    for (const char* driver : {"pulseaudio", "pipewire", "alsa"}) {
        if (fluid_settings_setstr(synth->settings, "audio.driver", driver) != FLUID_OK) {
            continue;
        }
        synth->driver = new_fluid_audio_driver(synth->settings, synth->synth);
        if (synth->driver) {
            synth_ = std::move(synth);
            return;
        }
    }
}

TFluidMidiPlayer::~TFluidMidiPlayer() = default;

bool TFluidMidiPlayer::Usable() const {
    return synth_ != nullptr;
}

bool TFluidMidiPlayer::Open(const std::filesystem::path& file) {
    file_ = file.string();
    return synth_ && fluid_is_midifile(file_.c_str());
}

void TFluidMidiPlayer::Play() {
    if (!synth_ || file_.empty()) {
        return;
    }
    Stop();
    // A finished FluidSynth player cannot be restarted; each play gets a new
    // one.
    synth_->player = new_fluid_player(synth_->synth);
    if (!synth_->player) {
        return;
    }
    if (fluid_player_add(synth_->player, file_.c_str()) != FLUID_OK ||
        fluid_player_play(synth_->player) != FLUID_OK) {
        delete_fluid_player(synth_->player);
        synth_->player = nullptr;
    }
}

void TFluidMidiPlayer::Stop() {
    if (!synth_ || !synth_->player) {
        return;
    }
    fluid_player_stop(synth_->player);
    delete_fluid_player(synth_->player);
    synth_->player = nullptr;
    // No note may hang on after the song is cut off.
    fluid_synth_all_sounds_off(synth_->synth, -1);
}

bool TFluidMidiPlayer::Playing() const {
    return synth_ && synth_->player &&
           fluid_player_get_status(synth_->player) == FLUID_PLAYER_PLAYING;
}

} // namespace viz::extras

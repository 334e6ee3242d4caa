#include "extras/music/fluid_midi_player.h"

#include <dlfcn.h>
#include <fluidsynth.h>
#include <system_error>

namespace viz::extras {
namespace {

// The FluidSynth calls the player makes, looked up in the library when the
// music is first needed; the library and its many dependencies stay out of
// the program's start.
struct TFluidApi {
    void* library = nullptr;
    decltype(&::fluid_set_log_function) set_log_function = nullptr;
    decltype(&::new_fluid_settings) new_settings = nullptr;
    decltype(&::delete_fluid_settings) delete_settings = nullptr;
    decltype(&::fluid_settings_setnum) settings_setnum = nullptr;
    decltype(&::fluid_settings_setint) settings_setint = nullptr;
    decltype(&::fluid_settings_setstr) settings_setstr = nullptr;
    decltype(&::new_fluid_synth) new_synth = nullptr;
    decltype(&::delete_fluid_synth) delete_synth = nullptr;
    decltype(&::fluid_synth_sfload) synth_sfload = nullptr;
    decltype(&::fluid_synth_all_sounds_off) synth_all_sounds_off = nullptr;
    decltype(&::new_fluid_audio_driver) new_audio_driver = nullptr;
    decltype(&::delete_fluid_audio_driver) delete_audio_driver = nullptr;
    decltype(&::new_fluid_player) new_player = nullptr;
    decltype(&::delete_fluid_player) delete_player = nullptr;
    decltype(&::fluid_player_add) player_add = nullptr;
    decltype(&::fluid_player_play) player_play = nullptr;
    decltype(&::fluid_player_stop) player_stop = nullptr;
    decltype(&::fluid_player_get_status) player_get_status = nullptr;
    decltype(&::fluid_is_midifile) is_midifile = nullptr;
};

template <typename F> bool Resolve(void* library, const char* name, F& function) {
    function = reinterpret_cast<F>(dlsym(library, name));
    return function != nullptr;
}

// The library, loaded once per run; null when it is not installed.
const TFluidApi* FluidApi() {
    static const TFluidApi* const api = []() -> const TFluidApi* {
        static TFluidApi loaded;
        for (const char* name : {"libfluidsynth.so.3", "libfluidsynth.so"}) {
            loaded.library = dlopen(name, RTLD_NOW | RTLD_LOCAL);
            if (loaded.library) {
                break;
            }
        }
        void* const l = loaded.library;
        if (!l) {
            return nullptr;
        }
        const bool complete =
            Resolve(l, "fluid_set_log_function", loaded.set_log_function) &&
            Resolve(l, "new_fluid_settings", loaded.new_settings) &&
            Resolve(l, "delete_fluid_settings", loaded.delete_settings) &&
            Resolve(l, "fluid_settings_setnum", loaded.settings_setnum) &&
            Resolve(l, "fluid_settings_setint", loaded.settings_setint) &&
            Resolve(l, "fluid_settings_setstr", loaded.settings_setstr) &&
            Resolve(l, "new_fluid_synth", loaded.new_synth) &&
            Resolve(l, "delete_fluid_synth", loaded.delete_synth) &&
            Resolve(l, "fluid_synth_sfload", loaded.synth_sfload) &&
            Resolve(l, "fluid_synth_all_sounds_off", loaded.synth_all_sounds_off) &&
            Resolve(l, "new_fluid_audio_driver", loaded.new_audio_driver) &&
            Resolve(l, "delete_fluid_audio_driver", loaded.delete_audio_driver) &&
            Resolve(l, "new_fluid_player", loaded.new_player) &&
            Resolve(l, "delete_fluid_player", loaded.delete_player) &&
            Resolve(l, "fluid_player_add", loaded.player_add) &&
            Resolve(l, "fluid_player_play", loaded.player_play) &&
            Resolve(l, "fluid_player_stop", loaded.player_stop) &&
            Resolve(l, "fluid_player_get_status", loaded.player_get_status) &&
            Resolve(l, "fluid_is_midifile", loaded.is_midifile);
        if (!complete) {
            // A library without these calls is not one this player can use;
            // it stays loaded, as FluidSynth's own threads may live in it.
            return nullptr;
        }
        // The program has no log; a missing sound device simply means silence.
        for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level) {
            loaded.set_log_function(level, nullptr, nullptr);
        }
        return &loaded;
    }();
    return api;
}

} // namespace

struct TFluidMidiPlayer::TSynth {
    const TFluidApi& api;
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    fluid_audio_driver_t* driver = nullptr;
    fluid_player_t* player = nullptr;

    explicit TSynth(const TFluidApi& fluid) : api(fluid) {}
    TSynth(const TSynth&) = delete;
    TSynth& operator=(const TSynth&) = delete;

    ~TSynth() {
        if (player) {
            api.player_stop(player);
            api.delete_player(player);
        }
        if (driver) {
            api.delete_audio_driver(driver);
        }
        if (synth) {
            api.delete_synth(synth);
        }
        if (settings) {
            api.delete_settings(settings);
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

TFluidMidiPlayer::TFluidMidiPlayer() = default;

TFluidMidiPlayer::~TFluidMidiPlayer() = default;

bool TFluidMidiPlayer::Usable() {
    if (setUp_) {
        return synth_ != nullptr;
    }
    setUp_ = true;
    const std::filesystem::path font = FindGeneralMidiSoundFont();
    const TFluidApi* api = font.empty() ? nullptr : FluidApi();
    if (!api) {
        return false;
    }
    auto synth = std::make_unique<TSynth>(*api);
    synth->settings = api->new_settings();
    if (!synth->settings) {
        return false;
    }
    api->settings_setnum(synth->settings, "synth.sample-rate", 44100.0);
    api->settings_setnum(synth->settings, "synth.gain", 0.5);
    // Only the instruments the song uses are read from the font.
    api->settings_setint(synth->settings, "synth.dynamic-sample-loading", 1);
    synth->synth = api->new_synth(synth->settings);
    if (!synth->synth) {
        return false;
    }
    // The desktop's sound server first, then the ALSA device. The font is
    // read only once there is somewhere to play it.
    for (const char* driver : {"pulseaudio", "pipewire", "alsa"}) {
        if (api->settings_setstr(synth->settings, "audio.driver", driver) != FLUID_OK) {
            continue;
        }
        synth->driver = api->new_audio_driver(synth->settings, synth->synth);
        if (synth->driver) {
            break;
        }
    }
    if (!synth->driver || api->synth_sfload(synth->synth, font.c_str(), 1) == FLUID_FAILED) {
        return false;
    }
    synth_ = std::move(synth);
    return true;
}

bool TFluidMidiPlayer::Open(const std::filesystem::path& file) {
    file_ = file.string();
    return Usable() && synth_->api.is_midifile(file_.c_str());
}

void TFluidMidiPlayer::Play() {
    if (!synth_ || file_.empty()) {
        return;
    }
    Stop();
    const TFluidApi& api = synth_->api;
    // A finished FluidSynth player cannot be restarted; each play gets a new
    // one.
    synth_->player = api.new_player(synth_->synth);
    if (!synth_->player) {
        return;
    }
    if (api.player_add(synth_->player, file_.c_str()) != FLUID_OK ||
        api.player_play(synth_->player) != FLUID_OK) {
        api.delete_player(synth_->player);
        synth_->player = nullptr;
    }
}

void TFluidMidiPlayer::Stop() {
    if (!synth_ || !synth_->player) {
        return;
    }
    const TFluidApi& api = synth_->api;
    api.player_stop(synth_->player);
    api.delete_player(synth_->player);
    synth_->player = nullptr;
    // No note may hang on after the song is cut off.
    api.synth_all_sounds_off(synth_->synth, -1);
}

bool TFluidMidiPlayer::Playing() const {
    return synth_ && synth_->player &&
           synth_->api.player_get_status(synth_->player) == FLUID_PLAYER_PLAYING;
}

} // namespace viz::extras

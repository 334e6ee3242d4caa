#pragma once
// Plays MIDI files through FluidSynth with a General MIDI SoundFont installed
// on the system, on the desktop's sound server or the ALSA device.
//
// Nothing is done when the player is made: the FluidSynth library is loaded,
// the sound output opened and the SoundFont read the first time a file is
// opened, so the program's window comes up without waiting for them, and a
// machine without FluidSynth or a sound device simply stays silent.

#include "extras/music/menu_music.h"

#include <filesystem>
#include <memory>
#include <string>

namespace viz::extras {

class TFluidMidiPlayer final : public TMidiPlayer {
public:
    TFluidMidiPlayer();
    ~TFluidMidiPlayer() override;
    TFluidMidiPlayer(const TFluidMidiPlayer&) = delete;
    TFluidMidiPlayer& operator=(const TFluidMidiPlayer&) = delete;

    // False when FluidSynth, a sound font or a sound output is missing; such
    // a player plays nothing. Sets the synthesizer up on the first call.
    bool Usable();

    bool Open(const std::filesystem::path& file) override;
    void Play() override;
    void Stop() override;
    bool Playing() const override;

private:
    struct TSynth;
    std::unique_ptr<TSynth> synth_;
    bool setUp_ = false;
    std::string file_;
};

// The General MIDI sound fonts looked for, in order.
std::filesystem::path FindGeneralMidiSoundFont();

} // namespace viz::extras

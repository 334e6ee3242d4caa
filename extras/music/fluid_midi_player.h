#pragma once
// Plays MIDI files through FluidSynth with a General MIDI SoundFont installed
// on the system, on the desktop's sound server or the ALSA device.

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

    // False when no sound font was found or no sound output could be opened;
    // such a player plays nothing.
    bool Usable() const;

    bool Open(const std::filesystem::path& file) override;
    void Play() override;
    void Stop() override;
    bool Playing() const override;

private:
    struct TSynth;
    std::unique_ptr<TSynth> synth_;
    std::string file_;
};

// The General MIDI sound fonts looked for, in order.
std::filesystem::path FindGeneralMidiSoundFont();

} // namespace viz::extras

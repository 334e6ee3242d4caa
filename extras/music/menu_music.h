#pragma once
// The menu music: the program's built-in MIDI song, written once per run into
// the temporary folder, played while the intro or the menu is shown and
// started again whenever it has ended.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

namespace viz::extras {

// A player of one MIDI file.
class TMidiPlayer {
public:
    virtual ~TMidiPlayer() = default;
    // Points the player at a file; false when the file cannot be played.
    virtual bool Open(const std::filesystem::path& file) = 0;
    // Plays the file from its start.
    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual bool Playing() const = 0;
};

// A player that plays nothing (no sound device, or tests).
class TSilentMidiPlayer final : public TMidiPlayer {
public:
    bool Open(const std::filesystem::path&) override { return true; }
    void Play() override { playing_ = true; }
    void Stop() override { playing_ = false; }
    bool Playing() const override { return playing_; }
    // The song "ends" now.
    void Finish() { playing_ = false; }

private:
    bool playing_ = false;
};

class TMenuMusic {
public:
    explicit TMenuMusic(std::unique_ptr<TMidiPlayer> player);

    // Writes the song to `file` unless the file is already there, then points
    // the player at it. False when the file could not be written; the player
    // is still pointed at the (missing) file and PlayMidi then does nothing.
    bool PrepareMidiSong(std::span<const std::uint8_t> song, const std::filesystem::path& file);

    // Plays (on) or stops (off) the song while its file exists and the player
    // could open it.
    void PlayMidi(bool on);

    // The 55 ms check: with music on and the intro or the menu shown, a
    // stopped song starts again, so the music loops.
    void Timer2Timer(bool musicOn, bool introOrMenuShown);

    bool Playing() const;
    // Whether the song can be played at all: its file is there and the player
    // could open it (a machine without a sound device cannot).
    bool Ready() const;

private:
    std::unique_ptr<TMidiPlayer> player_;
    std::filesystem::path file_;
    bool opened_ = false;
};

} // namespace viz::extras

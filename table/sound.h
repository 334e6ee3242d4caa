#pragma once
// Sound behind a small interface: the program plays through Qt Multimedia
// (in a module of its own, loaded on first use), tests and machines without
// audio use the recording output. The program's
// WAV resources and the card voices of the voice pack go through it.

#include "table/resource_access.h"

#include <QObject>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace viz::table {

class TSoundOutput {
public:
    virtual ~TSoundOutput() = default;
    // Plays a WAV image; with `wait` returns when it has ended. A new sound
    // replaces one still playing.
    virtual void Play(std::span<const std::uint8_t> wav, bool wait) = 0;
};

// Remembers what was asked to play; plays nothing.
class TRecordingSoundOutput : public TSoundOutput {
public:
    struct Played {
        std::vector<std::uint8_t> wav;
        bool wait = false;
    };
    void Play(std::span<const std::uint8_t> wav, bool wait) override {
        played.push_back({{wav.begin(), wav.end()}, wait});
    }
    std::vector<Played> played;
};

// The module, beside the program, that holds the Qt Multimedia output.
inline constexpr const char* kSoundDeviceModule = "libvizovu3_sound.so";

// Qt Multimedia output on the default audio device; silent when the machine
// has none, the module is missing or the WAV is not plain PCM. The audio
// libraries are loaded by Prepare() or by the first sound.
class TQtSoundOutput : public QObject, public TSoundOutput {
public:
    TQtSoundOutput();
    ~TQtSoundOutput() override;
    void Prepare();
    void Play(std::span<const std::uint8_t> wav, bool wait) override;

private:
    bool tried_ = false;
    std::unique_ptr<TSoundOutput> device_;
};

// PlaySoundResource: a WAV of the program's own resources; nothing when the
// sound setting is off. Returns whether a sound was handed to the output.
bool PlaySoundResource(const TResources& resources, TSoundOutput& output, std::string_view name,
                       bool wait, bool soundOn);

// The card voices of the voice pack; the pack stays open once found.
class TCardVoice {
public:
    explicit TCardVoice(const TResources& resources) : resources_(resources) {}
    // Name: voice stem + "Voice" + the language's voice code. Returns whether
    // the voice pack could be opened (no message when it cannot).
    bool SayCard(TSoundOutput& output, std::string_view code, int language, bool wait,
                 bool soundOn);

private:
    const TResources& resources_;
    std::optional<pe::ResourceModule> pack_;
};

} // namespace viz::table

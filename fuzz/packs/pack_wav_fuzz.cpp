// Feeds arbitrary bytes to the WAV check every sound from a pack passes
// before it is played: it must refuse or accept them without reading outside
// the input, crashing or hanging, and what it accepts must be playable PCM
// lying wholly inside the input.

#include "table/core/wav.h"

#include <cmath>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, data ? size : 0);
    const auto wav = viz::table::ParseWav(bytes);
    if (!wav)
        return 0;
    const bool formatOk = (wav->channels == 1 || wav->channels == 2) &&
                          (wav->bitsPerSample == 8 || wav->bitsPerSample == 16) &&
                          wav->sampleRate >= 1000 && wav->sampleRate <= 192000;
    const bool inside = wav->samples.empty() ||
                        (wav->samples.data() >= bytes.data() &&
                         wav->samples.data() + wav->samples.size() <= bytes.data() + bytes.size());
    const double seconds = wav->seconds();
    if (!formatOk || !inside || !std::isfinite(seconds) || seconds < 0)
        __builtin_trap();
    volatile std::uint8_t sink = 0;
    for (const std::uint8_t b : wav->samples)
        sink = static_cast<std::uint8_t>(sink ^ b);
    return 0;
}

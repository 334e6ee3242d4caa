#pragma once
// Reader of the WAV images played from resources. Packs are untrusted: the
// chunks are bounds-checked and anything but PCM is refused.

#include <cstdint>
#include <optional>
#include <span>

namespace viz::table {

struct WavInfo {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    std::span<const std::uint8_t> samples; // the data chunk
    double seconds() const {
        const int frame = channels * bitsPerSample / 8;
        return frame > 0 && sampleRate > 0 ? double(samples.size() / frame) / sampleRate : 0.0;
    }
};

std::optional<WavInfo> ParseWav(std::span<const std::uint8_t> bytes);

} // namespace viz::table

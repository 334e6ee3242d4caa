#pragma once
// Deterministic hash noise for the table surfaces: white noise per lattice
// point, smooth value noise and fractal sums of it. Pure functions, safe to
// call from several threads.

#include <cmath>
#include <cstdint>

namespace artgen::noise {

inline std::uint32_t Hash(std::int32_t x, std::int32_t y, std::uint32_t seed) {
    std::uint32_t h = seed * 0x9E3779B1u;
    h ^= static_cast<std::uint32_t>(x) * 0x85EBCA77u;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<std::uint32_t>(y) * 0xC2B2AE3Du;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

// 0 <= value < 1 for a lattice point.
inline float Random(std::int32_t x, std::int32_t y, std::uint32_t seed) {
    return static_cast<float>(Hash(x, y, seed) >> 8) * (1.0f / 16777216.0f);
}

inline float Fade(float t) {
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

// Smooth noise 0..1 with one feature per unit.
inline float Value(float x, float y, std::uint32_t seed) {
    const float fx = std::floor(x), fy = std::floor(y);
    const auto ix = static_cast<std::int32_t>(fx), iy = static_cast<std::int32_t>(fy);
    const float tx = Fade(x - fx), ty = Fade(y - fy);
    const float a = Random(ix, iy, seed), b = Random(ix + 1, iy, seed);
    const float c = Random(ix, iy + 1, seed), d = Random(ix + 1, iy + 1, seed);
    const float top = a + (b - a) * tx, bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

// Fractal sum of `octaves` value noises, each twice as fine and half as
// strong; normalised to 0..1.
inline float Fractal(float x, float y, int octaves, std::uint32_t seed) {
    float sum = 0, weight = 1, total = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += weight * Value(x, y, seed + 101u * static_cast<std::uint32_t>(i));
        total += weight;
        weight *= 0.5f;
        // Rotate a little between octaves so the lattice does not show.
        const float nx = 1.6f * x + 1.2f * y + 17.3f;
        y = -1.2f * x + 1.6f * y + 5.1f;
        x = nx;
    }
    return sum / total;
}

inline float Clamp01(float v) {
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}

// 0 below `edge0`, 1 above `edge1`, smooth between.
inline float SmoothStep(float edge0, float edge1, float v) {
    const float t = Clamp01((v - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}

} // namespace artgen::noise

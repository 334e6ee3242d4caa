#pragma once
// Card counts per value held as sixteen bytes, and the values whose count
// reaches a bound as a bit mask, so that rules over values need no loop.

#include <array>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace viz {

// Bit v stands for value v (0..15).
using ValueMask = std::uint32_t;

// Card counts by value: entries 1..14 for the values, 0 and 15 spare.
struct alignas(16) TValueBytes {
    std::array<std::uint8_t, 16> Count{};
};

#if defined(__SSE2__)
namespace detail {
// Row v: a one in byte v.
struct alignas(16) TOneHot {
    std::array<std::uint8_t, 16> Byte{};
};
constexpr std::array<TOneHot, 16> MakeOneHot() {
    std::array<TOneHot, 16> table{};
    for (int v = 0; v < 16; ++v) {
        table[v].Byte[v] = 1;
    }
    return table;
}
inline constexpr std::array<TOneHot, 16> kOneHot = MakeOneHot();
} // namespace detail
#endif

// The values v (0..15) whose count is at least `bound`; every value when the
// bound is 0 or less.
inline ValueMask ValuesCountingAtLeast(const TValueBytes& counts, int bound) {
    if (bound <= 0) {
        return 0xFFFFu;
    }
    if (bound > 255) {
        return 0;
    }
#if defined(__SSE2__)
    // k >= bound exactly where max(k, bound) == k, sixteen bytes at once.
    const __m128i k = _mm_load_si128(reinterpret_cast<const __m128i*>(counts.Count.data()));
    const __m128i reached =
        _mm_cmpeq_epi8(_mm_max_epu8(k, _mm_set1_epi8(static_cast<char>(bound))), k);
    return static_cast<ValueMask>(_mm_movemask_epi8(reached));
#else
    ValueMask mask = 0;
    for (int v = 0; v < 16; ++v) {
        mask |= static_cast<ValueMask>(counts.Count[v] >= bound) << v;
    }
    return mask;
#endif
}

// Number of values in a mask (no library call where the processor has no
// popcount instruction).
constexpr int NumberOfValues(ValueMask m) {
    m &= 0xFFFFu;
    m = m - ((m >> 1) & 0x5555u);
    m = (m & 0x3333u) + ((m >> 2) & 0x3333u);
    m = (m + (m >> 4)) & 0x0F0Fu;
    return static_cast<int>((m + (m >> 8)) & 0x1Fu);
}

// Counts cards by value (taken modulo 16) in a register: adding a card adds a
// one-hot vector, so runs of equal values make no chain of byte updates in
// memory, and the counts are stored once.
class TValueCounter {
public:
    void Add(unsigned value) {
#if defined(__SSE2__)
        counts_ = _mm_add_epi8(counts_, _mm_load_si128(reinterpret_cast<const __m128i*>(
                                            detail::kOneHot[value & 15u].Byte.data())));
#else
        ++counts_.Count[value & 15u];
#endif
    }
    // The values whose count is at least `bound`, read from the register (a
    // reload of stored counts after a byte write would stall).
    ValueMask AtLeast(int bound) const {
#if defined(__SSE2__)
        if (bound <= 0) {
            return 0xFFFFu;
        }
        if (bound > 255) {
            return 0;
        }
        const __m128i reached =
            _mm_cmpeq_epi8(_mm_max_epu8(counts_, _mm_set1_epi8(static_cast<char>(bound))), counts_);
        return static_cast<ValueMask>(_mm_movemask_epi8(reached));
#else
        return ValuesCountingAtLeast(counts_, bound);
#endif
    }
    TValueBytes Counts() const {
#if defined(__SSE2__)
        TValueBytes bytes;
        _mm_store_si128(reinterpret_cast<__m128i*>(bytes.Count.data()), counts_);
        return bytes;
#else
        return counts_;
#endif
    }

private:
#if defined(__SSE2__)
    __m128i counts_ = _mm_setzero_si128();
#else
    TValueBytes counts_;
#endif
};

// The values v (0..15) with v >= r.
constexpr ValueMask ValuesFrom(int r) {
    if (r <= 0) {
        return 0xFFFFu;
    }
    return r > 15 ? 0 : 0xFFFFu & ~((ValueMask{1} << r) - 1);
}

} // namespace viz

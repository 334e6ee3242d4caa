#pragma once
// Clearing of the small arrays the engine resets on every move.

#include <cstring>
#include <type_traits>
#include <utility>

namespace viz {

namespace detail {
template <std::size_t... Chunk>
void ZeroChunks(unsigned char* bytes, std::index_sequence<Chunk...>) {
    ((std::memset(bytes + Chunk * 16, 0, 16)), ...);
}
} // namespace detail

// Sets every byte of `object` to zero with straight 16-byte stores. A plain
// memset or fill of more than 64 bytes compiles to "rep stos", whose start-up
// costs more than the whole clear at these sizes.
template <typename T> void ZeroBytes(T& object) {
    static_assert(std::is_trivially_copyable_v<T>);
    auto* bytes = reinterpret_cast<unsigned char*>(&object);
    constexpr std::size_t kChunks = sizeof(T) / 16;
    detail::ZeroChunks(bytes, std::make_index_sequence<kChunks>{});
    std::memset(bytes + kChunks * 16, 0, sizeof(T) % 16);
}

} // namespace viz

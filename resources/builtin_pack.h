#pragma once
// The program's own pictures, sounds and cursors: a resource pack drawn by
// vizovu3-artgen at build time and linked into the executable.

#include <cstdint>
#include <span>

namespace viz::resources {

std::span<const std::uint8_t> BuiltinPackImage();

} // namespace viz::resources

#include "resources/builtin_pack.h"

// The generated pack is included as read-only data by the assembler, which
// is much faster to build than a C++ array of several megabytes.
__asm__(".section .rodata\n"
        ".balign 16\n"
        ".type viz_builtin_pack_begin, @object\n"
        "viz_builtin_pack_begin:\n"
        ".incbin \"" VIZ_BUILTIN_PACK_PATH "\"\n"
        "viz_builtin_pack_end:\n"
        ".byte 0\n"
        ".previous\n");

extern "C" const std::uint8_t viz_builtin_pack_begin[];
extern "C" const std::uint8_t viz_builtin_pack_end[];

namespace viz::resources {

std::span<const std::uint8_t> BuiltinPackImage() {
    return {viz_builtin_pack_begin,
            static_cast<std::size_t>(viz_builtin_pack_end - viz_builtin_pack_begin)};
}

} // namespace viz::resources

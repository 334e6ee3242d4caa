#pragma once
// Identifiers of resources inside a resource module: a type or a name is
// either a 16-bit number or a string. Strings are compared without regard to
// ASCII case, as the Windows resource functions do.

#include <cstdint>
#include <string>
#include <string_view>

namespace viz::pe {

struct ResourceId {
    std::uint16_t number = 0;
    std::string name; // non-empty for a named id (UTF-8)

    static ResourceId Number(std::uint16_t n) { return ResourceId{n, {}}; }
    static ResourceId Named(std::string s) { return ResourceId{0, std::move(s)}; }
    // "#123" names the number 123; any other text is a name.
    static ResourceId Parse(std::string_view text);

    bool isNamed() const { return !name.empty(); }
    bool matches(const ResourceId& other) const;
    // "#10" for numbers, the name itself otherwise.
    std::string toString() const;
};

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b);
std::string AsciiUpper(std::string_view s);

// Standard and custom resource types used by the game.
inline constexpr std::uint16_t kRtBitmap = 2;
inline constexpr std::uint16_t kRtRcData = 10;
inline ResourceId BitmapType() {
    return ResourceId::Number(kRtBitmap);
}
inline ResourceId RcDataType() {
    return ResourceId::Number(kRtRcData);
}
inline ResourceId JpegType() {
    return ResourceId::Named("JPEG");
}
inline ResourceId GifType() {
    return ResourceId::Named("GIF");
}

} // namespace viz::pe

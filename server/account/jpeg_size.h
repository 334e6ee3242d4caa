#pragma once
// The pixel size of a baseline or progressive JPEG, read from its frame
// header without decoding the picture. Every length is checked against the
// bytes there are, so any input ends in a size or in nullopt.

#include <optional>
#include <string_view>

namespace viz::server::account {

struct TJpegSize {
    int Width = 0;
    int Height = 0;
};

// The size of `bytes` when they are one JPEG picture: the start-of-image
// marker, well-formed segments up to the start of the scan with exactly one
// frame header (SOF0..SOF15 without the table markers) of 8-bit samples, one
// or three components and a size of at least 1 x 1, and the end-of-image
// marker as the last two bytes. nullopt otherwise.
std::optional<TJpegSize> JpegPictureSize(std::string_view bytes);

} // namespace viz::server::account

#pragma once
// Where the button finds its skin pictures ("R29_L" ... "Q59_2"): the
// program's own resources unless the program points it elsewhere. A missing
// piece is drawn from the gradient tables instead, so a button never shows
// a hole.

#include "table/pe/resource_module.h"
#include "table/png_image.h"

#include <functional>
#include <optional>
#include <string_view>

namespace viz::button {

using TSkinSource = std::function<std::optional<table::TPngImage>(std::string_view name)>;

// The source every button reads from; an empty source restores the default
// (the program's own built-in resources).
void SetButtonSkinSource(TSkinSource source);
// A skin picture by resource name; nullopt when the source has none.
std::optional<table::TPngImage> LoadButtonSkin(std::string_view name);

// Reads PNG skins from a resource module that outlives the source. Decoded
// pictures are kept, so repeated paints do not decode again.
TSkinSource SkinsFromModule(const pe::ResourceModule& module);

// A stand-in for a missing piece: the set's gradient rows in a rounded cap
// ('L', 'R') or the 2-pixel middle ('2'), red like the real skins.
table::TPngImage FallbackSkinPiece(int setHeight, char piece);

} // namespace viz::button

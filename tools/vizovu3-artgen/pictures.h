#pragma once
// Table pictures, per-language pictures, button skins, backgrounds, GIF
// animations, icons and cursors.

#include "output.h"

namespace artgen {

void GeneratePictures(Output& out);

} // namespace artgen

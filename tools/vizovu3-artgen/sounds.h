#pragma once
// The game's WAV sounds and the menu song "MidiSong", synthesised.

#include "output.h"

#include <cstdint>
#include <vector>

namespace artgen {

void GenerateSounds(Output& out);

} // namespace artgen

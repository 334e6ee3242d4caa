#include "sounds.h"

namespace artgen {

void GenerateSounds(Output&) {}

} // namespace artgen

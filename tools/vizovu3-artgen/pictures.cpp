#include "pictures.h"

namespace artgen {

void GeneratePictures(Output&) {}

} // namespace artgen

#pragma once
// Contact sheets: every generated picture of a group on one PNG, labelled,
// so a person can review the set.

#include "output.h"

#include <QString>

namespace artgen {

// `zoom` enlarges every picture (2 or 3 to look at details).
bool WriteContactSheets(const std::vector<SheetItem>& items, const QString& folder, int zoom = 1);

} // namespace artgen

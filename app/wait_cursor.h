#pragma once
// The wait cursor over the whole program while a blocking operation runs on
// the window's thread: the program's own hourglass ("CURWAIT") with the red
// cursors on, the system's otherwise.

#include "table/resource_access.h"

#include <QApplication>
#include <QCursor>

namespace viz::app {

class TWaitCursor {
public:
    TWaitCursor(const table::TResources& resources, bool ownCursor) {
        QApplication::setOverrideCursor(ownCursor ? table::LoadBuiltinCursor(resources, "CURWAIT")
                                                  : QCursor(Qt::WaitCursor));
    }
    ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;
};

} // namespace viz::app

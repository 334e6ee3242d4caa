// The main window's side of the world statistics: the popup item and the
// menu's statistics panel open the statistics window; a like writes the
// settings at once.

#include "app/form1.h"
#include "app/stats/open_stat.h"

namespace viz::app {

void TForm1::MStatClick() {
    stats::TStatContext context{windowContext_, *statistics_, [this] { SaveSettings(); }, {}, {}};
    stats::OpenStatistics(this, context);
}

} // namespace viz::app

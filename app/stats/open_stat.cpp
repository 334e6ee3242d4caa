/*
 * Plays the opening sound and runs the statistics dialog modally; the form lives on the stack, so
 * the call returns only after the dialog is closed.
 */
#include "app/stats/open_stat.h"

#include "app/stats/form_stat.h"
#include "table/sound.h"

namespace viz::stats {

void OpenStatistics(QWidget* parent, TStatContext& context) {
    windows::TWindowContext& window = context.Window;
    table::PlaySoundResource(window.Resources, window.Sound, "WOpenFo", false,
                             window.Settings.Sound);
    TFStat form(context, parent);
    form.exec();
}

} // namespace viz::stats

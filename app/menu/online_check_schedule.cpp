/*
 * Every decision goes through the hooks, and an unset hook counts as false or does nothing. ticks_
 * grows only on ticks that pass the RequestWaits guard, so the tests against 3 and 90 count only
 * those ticks. Example: ticks 3, 6 and 9 may check news, and tick 90 may check both.
 */
#include "app/menu/online_check_schedule.h"

namespace viz::app {

void TOnlineCheckSchedule::MenuCameUp() {
    if (Call(hooks_.RequestWaits)) {
        return;
    }
    Call(hooks_.CheckNews);
    Call(hooks_.CheckChat);
    Run(hooks_.UpdateIndicators);
}

void TOnlineCheckSchedule::Tick() {
    if (Call(hooks_.RequestWaits)) {
        return;
    }
    ++ticks_;
    const bool menu = Call(hooks_.MenuShown);
    if (menu && ticks_ % kNewsEvery == 0 && !Call(hooks_.NewsPending)) {
        if (Call(hooks_.CheckNews)) {
            Run(hooks_.UpdateIndicators);
        }
    }
    if (ticks_ % kChatEvery != 0 || Call(hooks_.ChatPending)) {
        return;
    }
    const bool game = !menu && Call(hooks_.InGame);
    if (!menu && !game) {
        return;
    }
    if (!Call(hooks_.CheckChat)) {
        return;
    }
    Run(hooks_.PlayNewMessage);
    if (menu) {
        Run(hooks_.UpdateIndicators);
    } else if (Call(hooks_.ChatOpenOnNew) && !Call(hooks_.ChatWindowOpen)) {
        Run(hooks_.OpenChat);
    }
}

} // namespace viz::app

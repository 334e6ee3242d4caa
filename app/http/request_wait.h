#pragma once
// The windows' wait for an HTTP request. The transfer runs on a worker
// thread while the window's thread turns a local event loop that repaints
// and runs timers but takes no mouse or keyboard input and no socket events;
// input that arrives meanwhile is delivered once the request is over.

#include "online/http/http_client.h"

#include <QCursor>
#include <functional>

namespace viz::app::http {

// True while a request waits in this thread's local event loop. Timer
// handlers that move the game check it and skip their tick, so nothing
// advances under a request that is still waiting for its reply.
bool RequestInProgress();

// Runs `transfer` on a worker thread and waits for it as described above.
// Without a QCoreApplication, or off the application's thread, the transfer
// simply runs in the calling thread.
online::http::THttpReply RunWaiting(const std::function<online::http::THttpReply()>& transfer);

// Which cursor to show while a request waits; called once per request.
using TWaitCursorChoice = std::function<QCursor()>;

// The runner to give the main window's HTTP client: RunWaiting with the
// wait cursor of `cursor` (the system's wait cursor when none is given).
online::http::TRequestRunner WaitingRunner(TWaitCursorChoice cursor = {});

} // namespace viz::app::http

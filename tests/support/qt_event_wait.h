#pragma once
// For tests of Qt objects without windows: a QCoreApplication for the whole
// test program, and a wait that turns the event loop until something is true.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <functional>

namespace viz::test {

// Makes the program's QCoreApplication once, unless it already has one.
inline void EnsureCoreApplication() {
    static int argc = 1;
    static char name[] = "tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app =
        QCoreApplication::instance() != nullptr ? nullptr : new QCoreApplication(argc, argv);
    (void)app;
}

// Turns the event loop until `done` is true (true) or `milliseconds` pass
// (false).
inline bool WaitForEvents(const std::function<bool()>& done, int milliseconds = 5000) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > milliseconds)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

} // namespace viz::test

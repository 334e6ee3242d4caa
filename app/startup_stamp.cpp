#include "app/startup_stamp.h"

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace viz::app {
namespace {

class TFirstFrameWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // The frame reaches the display when this paint has returned and
            // the backing store has been flushed; a zero timer runs after that.
            QTimer::singleShot(0, this, [this] {
                using std::chrono::microseconds;
                const auto now = std::chrono::system_clock::now().time_since_epoch();
                timespec cpu{};
                clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
                std::printf(
                    "viz-first-frame %lld %lld\n",
                    static_cast<long long>(std::chrono::duration_cast<microseconds>(now).count()),
                    static_cast<long long>(cpu.tv_sec) * 1000000 + cpu.tv_nsec / 1000);
                std::fflush(stdout);
                deleteLater();
            });
        }
        return false;
    }
};

} // namespace

void WatchFirstFrame(QWidget& window) {
    if (qEnvironmentVariableIsEmpty("VIZ_STARTUP_STAMP")) {
        return;
    }
    window.installEventFilter(new TFirstFrameWatch(&window));
}

} // namespace viz::app

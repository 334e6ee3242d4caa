// A request's wait: a worker thread for the transfer, a local event loop for
// the window.

#include "app/http/request_wait.h"

#include <QApplication>
#include <QEventLoop>
#include <QMetaObject>
#include <QPointer>
#include <QSocketNotifier>
#include <QThread>
#include <exception>
#include <memory>
#include <thread>
#include <vector>

namespace viz::app::http {
namespace {

using online::http::THttpReply;

// Requests waiting on the window's thread (they nest when a timer starts one
// while another waits).
int g_waiting = 0;

// Holds back what must wait for the reply but reaches the program through
// the event queue rather than the flags of the local loop: input events
// posted to a widget are kept and posted again afterwards, and a socket
// notifier that fires is switched off until the wait is over (the event
// dispatcher of a GLib desktop does not honour ExcludeSocketNotifiers).
// Sockets report their state again once their notifier is back on, so
// nothing is lost.
class TWaitFilter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (IsUserInput(event->type())) {
            held_.push_back({QPointer<QObject>(watched), std::unique_ptr<QEvent>(event->clone())});
            return true;
        }
        if (event->type() == QEvent::SockAct) {
            if (auto* notifier = qobject_cast<QSocketNotifier*>(watched)) {
                notifier->setEnabled(false);
                parked_.emplace_back(notifier);
            }
            return true;
        }
        return false;
    }

    // Hands the held input back to the queue, in the order it came, and
    // turns the parked notifiers back on.
    void Release() {
        for (auto& [target, event] : held_) {
            if (target) {
                QCoreApplication::postEvent(target, event.release());
            }
        }
        held_.clear();
        for (const QPointer<QSocketNotifier>& notifier : parked_) {
            if (notifier) {
                notifier->setEnabled(true);
            }
        }
        parked_.clear();
    }

private:
    static bool IsUserInput(QEvent::Type type) {
        switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
            return true;
        default:
            return false;
        }
    }

    struct THeld {
        QPointer<QObject> Target;
        std::unique_ptr<QEvent> Event;
    };
    std::vector<THeld> held_;
    std::vector<QPointer<QSocketNotifier>> parked_;
};

THttpReply SafeTransfer(const std::function<THttpReply()>& transfer) {
    try {
        return transfer();
    } catch (const std::exception& error) {
        THttpReply reply;
        reply.Error = error.what();
        return reply;
    }
}

class TWaitCount {
public:
    TWaitCount() { ++g_waiting; }
    ~TWaitCount() { --g_waiting; }
    TWaitCount(const TWaitCount&) = delete;
    TWaitCount& operator=(const TWaitCount&) = delete;
};

} // namespace

bool RequestInProgress() {
    return g_waiting > 0;
}

THttpReply RunWaiting(const std::function<THttpReply()>& transfer) {
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || QThread::currentThread() != application->thread()) {
        return SafeTransfer(transfer);
    }
    const TWaitCount count;
    TWaitFilter filter;
    application->installEventFilter(&filter);
    QEventLoop loop;
    THttpReply reply;
    // The worker ends by asking the loop to quit; the request is posted to
    // the loop's thread, so it is only seen once the loop runs.
    std::thread worker([&] {
        reply = SafeTransfer(transfer);
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
    worker.join();
    application->removeEventFilter(&filter);
    filter.Release();
    return reply;
}

online::http::TRequestRunner WaitingRunner(TWaitCursorChoice cursor) {
    return [cursor = std::move(cursor)](const std::function<THttpReply()>& transfer) {
        const bool gui = qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
        if (gui) {
            QApplication::setOverrideCursor(cursor ? cursor() : QCursor(Qt::WaitCursor));
        }
        THttpReply reply = RunWaiting(transfer);
        if (gui) {
            QApplication::restoreOverrideCursor();
        }
        return reply;
    };
}

} // namespace viz::app::http

#pragma once
// SIGTERM and SIGINT delivered through the event loop: the signals are
// blocked for the whole process and read from a signalfd, so the server stops
// between requests rather than inside one.

#include <QObject>
#include <QSocketNotifier>
#include <memory>

namespace viz::server {

// Blocks SIGTERM and SIGINT in the calling thread; call first in main, before
// any thread starts, so that every thread inherits the mask.
void BlockStopSignals();

class TStopSignals : public QObject {
    Q_OBJECT
public:
    explicit TStopSignals(QObject* parent = nullptr);
    ~TStopSignals() override;
    bool IsValid() const { return descriptor_ >= 0; }

signals:
    void StopRequested(int signal);

private:
    void Read();

    int descriptor_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace viz::server

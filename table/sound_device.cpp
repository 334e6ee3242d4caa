// The audio device side of the sound output. It is built as a module of its
// own, loaded when the first sound is due, so that Qt Multimedia and the
// audio libraries it pulls in are not loaded before the window appears.

#include "table/core/wav.h"
#include "table/sound.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QEventLoop>
#include <QMediaDevices>
#include <QTimer>
#include <memory>

namespace viz::table {
namespace {

// Qt Multimedia output on the default audio device.
class TQtDeviceOutput : public TSoundOutput {
public:
    ~TQtDeviceOutput() override { stop(); }

    void Play(std::span<const std::uint8_t> wav, bool wait) override {
        const auto info = ParseWav(wav);
        if (!info)
            return;
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull())
            return;
        QAudioFormat format;
        format.setSampleRate(info->sampleRate);
        format.setChannelCount(info->channels);
        format.setSampleFormat(info->bitsPerSample == 8 ? QAudioFormat::UInt8
                                                        : QAudioFormat::Int16);
        if (!device.isFormatSupported(format))
            return;
        stop();
        data_ = QByteArray(reinterpret_cast<const char*>(info->samples.data()),
                           static_cast<qsizetype>(info->samples.size()));
        buffer_ = std::make_unique<QBuffer>(&data_);
        buffer_->open(QIODevice::ReadOnly);
        sink_ = std::make_unique<QAudioSink>(device, format);
        sink_->start(buffer_.get());
        if (!wait)
            return;
        // Block like a synchronous play: user input waits until the end.
        QEventLoop loop;
        QObject::connect(sink_.get(), &QAudioSink::stateChanged, &loop,
                         [&loop](QAudio::State state) {
                             if (state == QAudio::IdleState || state == QAudio::StoppedState)
                                 loop.quit();
                         });
        QTimer::singleShot(static_cast<int>(info->seconds() * 1000) + 1000, &loop,
                           &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        stop();
    }

private:
    void stop() {
        if (sink_)
            sink_->stop();
        sink_.reset();
        buffer_.reset();
    }

    QByteArray data_;
    std::unique_ptr<QBuffer> buffer_;
    std::unique_ptr<QAudioSink> sink_;
};

} // namespace
} // namespace viz::table

extern "C" __attribute__((visibility("default"))) viz::table::TSoundOutput*
viz_create_sound_device() {
    return new viz::table::TQtDeviceOutput();
}

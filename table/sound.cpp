#include "table/sound.h"

#include "table/core/card_resources.h"
#include "table/core/wav.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QEventLoop>
#include <QMediaDevices>
#include <QTimer>

namespace viz::table {

TQtSoundOutput::TQtSoundOutput() = default;

TQtSoundOutput::~TQtSoundOutput() {
    stop();
}

void TQtSoundOutput::stop() {
    if (sink_)
        sink_->stop();
    sink_.reset();
    buffer_.reset();
}

void TQtSoundOutput::Play(std::span<const std::uint8_t> wav, bool wait) {
    const auto info = ParseWav(wav);
    if (!info)
        return;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return;
    QAudioFormat format;
    format.setSampleRate(info->sampleRate);
    format.setChannelCount(info->channels);
    format.setSampleFormat(info->bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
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
    QObject::connect(sink_.get(), &QAudioSink::stateChanged, &loop, [&loop](QAudio::State state) {
        if (state == QAudio::IdleState || state == QAudio::StoppedState)
            loop.quit();
    });
    QTimer::singleShot(static_cast<int>(info->seconds() * 1000) + 1000, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    stop();
}

bool PlaySoundResource(const TResources& resources, TSoundOutput& output, std::string_view name,
                       bool wait, bool soundOn) {
    if (!soundOn)
        return false;
    auto found = resources.builtin().find(pe::RcDataType(), name);
    if (!found)
        return false;
    output.Play(*found, wait);
    return true;
}

bool TCardVoice::SayCard(TSoundOutput& output, std::string_view code, int language, bool wait,
                         bool soundOn) {
    if (!pack_) {
        pe::ModuleOpenResult opened = resources_.openPack(kPackVoices);
        if (!opened.module)
            return false;
        pack_.emplace(std::move(*opened.module));
    }
    const auto stem = VoiceStem(code);
    if (!stem || !soundOn)
        return true;
    if (auto found = pack_->find(pe::RcDataType(), *stem + "Voice" + VoiceCode(language)))
        output.Play(*found, wait);
    return true;
}

} // namespace viz::table

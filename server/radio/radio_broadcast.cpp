#include "server/radio/radio_broadcast.h"

#include "storage/safe_file.h"

#include <QTcpSocket>
#include <algorithm>

namespace viz::server::radio {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kStreamFolder = "radio/";
constexpr std::string_view kStreamExtension = ".mp3";
constexpr int kTickMs = 50;

std::vector<fs::path> SongFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (entry.path().extension() == kStreamExtension &&
            !entry.path().filename().string().starts_with('.') && entry.is_regular_file(error))
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace

TRadioBroadcast::TRadioBroadcast(TRadioOptions options, QObject* parent)
    : QObject(parent), options_(std::move(options)) {
    clock_.start();
    for (const auto& station : online::radio::Stations())
        stations_[std::string(station.Identifier)].Station = &station;
    tick_.setInterval(kTickMs);
    connect(&tick_, &QTimer::timeout, this, &TRadioBroadcast::Tick);
}

TRadioBroadcast::~TRadioBroadcast() {
    CloseAll();
}

std::vector<const online::radio::TStation*> TRadioBroadcast::StationsOnAir() const {
    std::vector<const online::radio::TStation*> onAir;
    for (const auto& station : online::radio::Stations()) {
        const auto state = stations_.find(station.Identifier);
        const bool loadedEmpty =
            state != stations_.end() && state->second.Loaded && !state->second.Loop;
        if (!loadedEmpty &&
            !SongFiles(options_.DataDir / "radio" / std::string(station.Identifier)).empty())
            onAir.push_back(&station);
    }
    return onAir;
}

TRadioBroadcast::TStationState* TRadioBroadcast::Station(std::string_view identifier) {
    const auto it = stations_.find(identifier);
    if (it == stations_.end())
        return nullptr;
    auto& state = it->second;
    if (!state.Loaded) {
        // Read when first asked for; a programme is a few megabytes.
        state.Loaded = true;
        std::vector<std::string> songs;
        for (const auto& file : SongFiles(options_.DataDir / "radio" / std::string(identifier)))
            if (auto bytes = storage::ReadWholeFile(file.string()))
                songs.push_back(std::move(*bytes));
        state.Loop = TStationLoop::FromFiles(songs);
    }
    return state.Loop ? &state : nullptr;
}

std::int64_t TRadioBroadcast::NowMicros() const {
    return clock_.nsecsElapsed() / 1000;
}

bool TRadioBroadcast::TakeOver(std::string_view path, bool head, QTcpSocket* socket) {
    if (!path.starts_with(kStreamFolder) || !path.ends_with(kStreamExtension))
        return false;
    path.remove_prefix(kStreamFolder.size());
    path.remove_suffix(kStreamExtension.size());
    auto* station = Station(path);
    if (!station)
        return false;

    const int kbps = static_cast<int>(station->Loop->BytesPerSecond() * 8 / 1000 + 0.5);
    socket->write("HTTP/1.1 200 OK\r\n"
                  "Content-Type: audio/mpeg\r\n"
                  "Cache-Control: no-cache, no-store\r\n"
                  "Accept-Ranges: none\r\n"
                  "icy-br: " +
                  QByteArray::number(kbps) +
                  "\r\n"
                  "Connection: close\r\n\r\n");
    if (head) {
        socket->disconnectFromHost();
        return true;
    }
    // The system's send buffer is bounded as well: a few seconds of stream
    // cover any link, and a stalled listener then shows at once.
    socket->setSocketOption(
        QAbstractSocket::SendBufferSizeSocketOption,
        static_cast<int>(std::min<std::size_t>(options_.ListenerBufferBytes, 1 << 20)));
    const std::int64_t now = NowMicros();
    if (station->Listeners.empty())
        station->Sent = station->Loop->FramesBy(now);
    // The last seconds at once, so the listener's player fills its buffer.
    std::string burst;
    // (No more than half the listener's buffer, or a slow link would skip at once.)
    const double bufferMicros = static_cast<double>(options_.ListenerBufferBytes) / 2 * 1e6 /
                                station->Loop->BytesPerSecond();
    const auto burstMicros = std::min<std::int64_t>(
        std::chrono::duration_cast<std::chrono::microseconds>(options_.Burst).count(),
        static_cast<std::int64_t>(bufferMicros));
    station->Loop->AppendFrames(station->Loop->FramesBy(now - burstMicros), station->Sent, burst);
    socket->write(burst.data(), static_cast<qint64>(burst.size()));
    station->Listeners.push_back({socket, -1});
    if (!tick_.isActive())
        tick_.start();
    return true;
}

bool TRadioBroadcast::Deliver(TStationState& station, TListener& listener, const QByteArray& chunk,
                              qint64 nowMs) {
    QTcpSocket* socket = listener.Socket;
    if (!socket || socket->state() != QAbstractSocket::ConnectedState)
        return false;
    if (socket->bytesToWrite() + chunk.size() > static_cast<qint64>(options_.ListenerBufferBytes)) {
        // He is not taking the stream: skip this piece for him alone.
        station.SkippedBytes += static_cast<std::uint64_t>(chunk.size());
        if (listener.StalledSince < 0)
            listener.StalledSince = nowMs;
        if (nowMs - listener.StalledSince > options_.StallLimit.count()) {
            ++station.Dropped;
            socket->abort();
            return false;
        }
        return true;
    }
    listener.StalledSince = -1;
    socket->write(chunk);
    return true;
}

void TRadioBroadcast::Tick() {
    const std::int64_t now = NowMicros();
    const qint64 nowMs = clock_.elapsed();
    bool anyone = false;
    for (auto& entry : stations_) {
        // Not a structured binding: the lambda below captures it.
        auto& station = entry.second;
        if (station.Listeners.empty())
            continue;
        const std::int64_t due = station.Loop->FramesBy(now);
        std::string bytes;
        station.Loop->AppendFrames(station.Sent, due, bytes);
        station.Sent = due;
        const QByteArray chunk = QByteArray::fromStdString(bytes);
        auto& listeners = station.Listeners;
        listeners.erase(std::remove_if(listeners.begin(), listeners.end(),
                                       [&](TListener& listener) {
                                           return chunk.isEmpty()
                                                      ? !listener.Socket
                                                      : !Deliver(station, listener, chunk, nowMs);
                                       }),
                        listeners.end());
        anyone = anyone || !listeners.empty();
    }
    if (!anyone)
        tick_.stop();
}

std::string TRadioBroadcast::StatusText() const {
    std::string text;
    for (const auto& [identifier, station] : stations_) {
        if (!station.Loop && station.Listeners.empty())
            continue;
        qint64 waiting = 0;
        std::size_t listeners = 0;
        for (const auto& listener : station.Listeners)
            if (listener.Socket && listener.Socket->state() == QAbstractSocket::ConnectedState) {
                ++listeners;
                waiting = std::max(waiting, listener.Socket->bytesToWrite());
            }
        text += identifier + " listeners " + std::to_string(listeners) + " waiting " +
                std::to_string(waiting) + " skipped " + std::to_string(station.SkippedBytes) +
                " dropped " + std::to_string(station.Dropped) + "\r\n";
    }
    return text;
}

void TRadioBroadcast::CloseAll() {
    for (auto& [identifier, station] : stations_) {
        for (auto& listener : station.Listeners)
            if (listener.Socket)
                listener.Socket->abort();
        station.Listeners.clear();
    }
    tick_.stop();
}

} // namespace viz::server::radio

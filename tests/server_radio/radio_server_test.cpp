// The songs and the radio streams of the real vizovu3-server on the loopback.

#include "local_server.h"
#include "raw_http.h"
#include "server/radio/mp3_frames.h"

#include <arpa/inet.h>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sstream>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace viz::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using server::radio::AudioFrames;
using server::radio::ParseMp3Header;
using TClock = std::chrono::steady_clock;

const fs::path kBuiltData = VIZ_SERVER_DATA_DIR;

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string PercentEncoded(const std::string& name) {
    static const char* const kHex = "0123456789ABCDEF";
    std::string out;
    for (char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += c;
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        }
    }
    return out;
}

// A data folder with a small song list and one station on the air.
class RadioData {
public:
    RadioData() {
        char pattern[] = "/tmp/vizovu3-radio-XXXXXX";
        root_ = ::mkdtemp(pattern);
        fs::create_directories(root_ / "data/musik");
        fs::create_directories(root_ / "data/radio/PRAIRIE");
        Song = ReadFile(kBuiltData / "radio/PRAIRIE/song1.mp3");
        List = "A_B~C_D.mp3\r\n"
               "\xD0\x90\xD0\xBD\xD1\x81\xD0\xB0\xD0\xBC\xD0\xB1\xD0\xBB\xD1\x8C~\xD0\x92\xD0\xB0"
               "\xD0\xBB\xD1\x8C\xD1\x81.mp3\r\n"
               "../secret.txt\r\n";
        Write("data/musik/_playlist.html", List);
        Write("data/musik/A_B~C_D.mp3", Song);
        Write("data/musik/\xD0\x90\xD0\xBD\xD1\x81\xD0\xB0\xD0\xBC\xD0\xB1\xD0\xBB\xD1\x8C~"
              "\xD0\x92\xD0\xB0\xD0\xBB\xD1\x8C\xD1\x81.mp3",
              "second song");
        Write("data/musik/unlisted.mp3", "not listed");
        Write("data/musik/secret.txt", "not listed either");
        Write("secret.txt", "not for clients");
        Write("data/radio/PRAIRIE/song1.mp3", Song);
    }
    ~RadioData() { fs::remove_all(root_); }
    std::string Path() const { return (root_ / "data").string(); }
    void Write(const std::string& relative, const std::string& bytes) const {
        std::ofstream(root_ / relative, std::ios::binary) << bytes;
    }

    std::string Song;
    std::string List;

private:
    fs::path root_;
};

TLocalServerOptions Options(const RadioData& data, std::vector<std::string> arguments = {}) {
    TLocalServerOptions options;
    options.DataDir = data.Path();
    options.ExtraArguments = std::move(arguments);
    return options;
}

// A listener of a stream over a plain socket.
class TListener {
public:
    TListener(int port, const std::string& path, int receiveBuffer = 0) {
        fd_ = ConnectToLoopback(port, receiveBuffer);
        if (fd_ < 0)
            return;
        const std::string request = "GET /" + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
        if (::send(fd_, request.data(), request.size(), MSG_NOSIGNAL) !=
            static_cast<ssize_t>(request.size()))
            Close();
    }
    ~TListener() { Close(); }
    TListener(const TListener&) = delete;
    TListener& operator=(const TListener&) = delete;

    int Fd() const { return fd_; }
    bool Ended() const { return ended_; }
    void Close() {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }
    // Takes what has arrived, without waiting.
    void Take() {
        char buffer[65536];
        while (fd_ >= 0) {
            const ssize_t n = ::recv(fd_, buffer, sizeof buffer, MSG_DONTWAIT);
            if (n > 0) {
                Received.append(buffer, static_cast<std::size_t>(n));
                continue;
            }
            if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK))
                ended_ = true;
            return;
        }
    }
    void ReadFor(std::chrono::milliseconds time) {
        const auto until = TClock::now() + time;
        while (TClock::now() < until && !ended_) {
            pollfd p{fd_, POLLIN, 0};
            ::poll(&p, 1, 20);
            Take();
        }
    }
    std::size_t HeaderEnd() const {
        const auto end = Received.find("\r\n\r\n");
        return end == std::string::npos ? std::string::npos : end + 4;
    }
    std::size_t BodyBytes() const {
        const auto end = HeaderEnd();
        return end == std::string::npos ? 0 : Received.size() - end;
    }

    std::string Received;

private:
    int fd_ = -1;
    bool ended_ = false;
};

struct TStationStatus {
    int Listeners = -1;
    long long Waiting = -1;
    long long Skipped = -1;
    long long Dropped = -1;
};

TStationStatus Status(const TLocalServer& server, const std::string& station) {
    TStationStatus status;
    const auto reply = HttpRequest(server.Port(), "GET", "/radio/status.txt");
    if (!reply || reply->Status != 200)
        return status;
    std::istringstream lines(reply->Body);
    std::string name, word;
    while (lines >> name) {
        TStationStatus read;
        lines >> word >> read.Listeners >> word >> read.Waiting >> word >> read.Skipped >> word >>
            read.Dropped;
        if (name == station)
            return read;
    }
    return status;
}

// Whole MP3 frames back to back from the start of `body`: their count, or -1
// when something else is found.
int CountFrames(const std::string& body) {
    std::size_t at = 0;
    int frames = 0;
    while (at + 4 <= body.size()) {
        const auto header = ParseMp3Header(std::string_view(body).substr(at, 4));
        if (!header)
            return -1;
        at += static_cast<std::size_t>(header->FrameBytes);
        ++frames;
    }
    return frames;
}

TEST(RadioServer, ServesTheSongListByteExactAndOnlyTheSongsItNames) {
    RadioData data;
    TLocalServer server(Options(data));
    const auto list = HttpRequest(server.Port(), "GET", "/musik/_playlist.html");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Status, 200);
    EXPECT_EQ(list->Body, data.List);
    EXPECT_NE(list->Header("content-type").find("utf-8"), std::string::npos);

    const auto song = HttpRequest(server.Port(), "GET", "/musik/A_B~C_D.mp3");
    ASSERT_TRUE(song);
    EXPECT_EQ(song->Status, 200);
    EXPECT_EQ(song->Header("content-type"), "audio/mpeg");
    EXPECT_TRUE(song->Body == data.Song);
    const auto named = HttpRequest(
        server.Port(), "GET",
        "/musik/" +
            PercentEncoded("\xD0\x90\xD0\xBD\xD1\x81\xD0\xB0\xD0\xBC\xD0\xB1\xD0\xBB\xD1\x8C~"
                           "\xD0\x92\xD0\xB0\xD0\xBB\xD1\x8C\xD1\x81.mp3"));
    ASSERT_TRUE(named);
    EXPECT_EQ(named->Status, 200);
    EXPECT_EQ(named->Body, "second song");

    for (const char* path : {"/musik/unlisted.mp3",
                             "/musik/secret.txt",
                             "/musik/a_b~c_d.mp3",
                             "/musik/..%2fsecret.txt",
                             "/musik/../secret.txt",
                             "/musik/%2e%2e/secret.txt",
                             "/musik/%2E%2E%2Fsecret.txt",
                             "/musik/%252e%252e%252fsecret.txt",
                             "//secret.txt",
                             "/%2fetc%2fpasswd",
                             "/etc/passwd",
                             "/musik/A_B~C_D.mp3%00",
                             "/musik/A_B~C_D.mp3/..",
                             "/musik/",
                             "/musik",
                             "/radio/PRAIRIE/song1.mp3",
                             "/radio/NOWHERE.mp3",
                             "/radio/..%2fmusik%2funlisted.mp3",
                             "/radio/%2e%2e.mp3",
                             "/radio/prairie.mp3",
                             "/radio/SAMOVAR.mp3"}) {
        const auto refused = HttpRequest(server.Port(), "GET", path);
        ASSERT_TRUE(refused) << path;
        EXPECT_TRUE(refused->Status == 404 || refused->Status == 400)
            << path << " " << refused->Status;
        EXPECT_EQ(refused->Body.find("not"), std::string::npos) << path;
    }
}

TEST(RadioServer, TheStationListNamesThisServersStreams) {
    RadioData data;
    TLocalServer server(Options(data));
    const auto list = HttpRequest(server.Port(), "GET", "/downloads/progr/cards/ZazOdizo.rad", {},
                                  "Host: radio.example.org:8091\r\n");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Status, 200);
    // Only the station with songs is on the air.
    EXPECT_NE(list->Body.find("USA#PRAIRIE#Prairie Swing#USA#http://radio.example.org:8091/"
                              "radio/PRAIRIE.mp3#RRADIO_LOGO_PRAIRIE\r\n"),
              std::string::npos)
        << list->Body;
    EXPECT_EQ(list->Body.find("SAMOVAR"), std::string::npos);

    // The build's data folder has every station on the air.
    TLocalServer built;
    const auto all = HttpRequest(built.Port(), "GET", "/downloads/progr/cards/ZazOdizo.rad");
    ASSERT_TRUE(all);
    EXPECT_EQ(all->Status, 200);
    for (const char* id : {"SAMOVAR", "PRAIRIE", "KAMMERT", "LAVANDE", "GONDOLA", "KOLOTOC",
                           "JANGADA", "LANTERN", "TSUBAME"})
        EXPECT_NE(all->Body.find(built.Base() + "radio/" + id + ".mp3#"), std::string::npos) << id;
}

TEST(RadioServer, AStationStreamsMp3FramesAtItsBitRateWithoutEnd) {
    RadioData data;
    TLocalServer server(Options(data));
    const auto head = HttpRequest(server.Port(), "HEAD", "/radio/PRAIRIE.mp3");
    ASSERT_TRUE(head);
    EXPECT_EQ(head->Status, 200);
    EXPECT_EQ(head->Header("content-type"), "audio/mpeg");

    TListener listener(server.Port(), "radio/PRAIRIE.mp3");
    listener.ReadFor(1s);
    ASSERT_NE(listener.HeaderEnd(), std::string::npos);
    const auto response = ParseHttpResponse(listener.Received.substr(0, listener.HeaderEnd()));
    ASSERT_TRUE(response);
    EXPECT_EQ(response->Status, 200);
    EXPECT_EQ(response->Header("content-type"), "audio/mpeg");
    EXPECT_EQ(response->Header("content-length"), "");
    const std::string start = listener.Received.substr(listener.HeaderEnd());
    ASSERT_GE(start.size(), 4u);
    const auto first = ParseMp3Header(start);
    ASSERT_TRUE(first) << "the stream does not begin with a frame";
    const double bytesPerSecond = first->Kbps * 1000 / 8.0;
    // The burst: the last seconds at once.
    EXPECT_GT(static_cast<double>(start.size()), 0.8 * bytesPerSecond);

    const std::size_t atOne = listener.BodyBytes();
    listener.ReadFor(4s);
    EXPECT_FALSE(listener.Ended());
    const double rate = static_cast<double>(listener.BodyBytes() - atOne) / 4.0;
    EXPECT_GT(rate, 0.8 * bytesPerSecond);
    EXPECT_LT(rate, 1.2 * bytesPerSecond);
    // Frames follow frames, none cut but perhaps the last one still coming.
    std::string body = listener.Received.substr(listener.HeaderEnd());
    const auto frames = AudioFrames(body);
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames.front().Offset, 0u);
    body.resize(frames.back().Offset + static_cast<std::size_t>(frames.back().Header.FrameBytes));
    EXPECT_EQ(CountFrames(body), static_cast<int>(frames.size()));
}

TEST(RadioServer, FiftyListenersKeepListeningWhileOneStalls) {
    RadioData data;
    constexpr int kBuffer = 16384;
    TLocalServer server(Options(
        data, {"--connections-per-address", "100", "--radio-buffer", std::to_string(kBuffer)}));
    // One who never reads, with the smallest receive buffer the system allows.
    auto stalled = std::make_unique<TListener>(server.Port(), "radio/PRAIRIE.mp3", 1024);
    std::vector<std::unique_ptr<TListener>> listeners;
    for (int i = 0; i < 49; ++i)
        listeners.push_back(std::make_unique<TListener>(server.Port(), "radio/PRAIRIE.mp3"));
    const auto readAll = [&](std::chrono::milliseconds time) {
        const auto until = TClock::now() + time;
        while (TClock::now() < until) {
            std::vector<pollfd> fds;
            for (const auto& listener : listeners)
                fds.push_back({listener->Fd(), POLLIN, 0});
            ::poll(fds.data(), fds.size(), 20);
            for (auto& listener : listeners)
                listener->Take();
        }
    };
    readAll(1s);
    std::vector<std::size_t> atOne;
    for (const auto& listener : listeners)
        atOne.push_back(listener->BodyBytes());
    const auto started = TClock::now();
    TStationStatus status;
    long long mostWaiting = 0;
    do {
        readAll(500ms);
        status = Status(server, "PRAIRIE");
        mostWaiting = std::max(mostWaiting, status.Waiting);
    } while ((TClock::now() - started < 6s || status.Skipped <= 0) &&
             TClock::now() - started < 40s);
    const double seconds = std::chrono::duration<double>(TClock::now() - started).count();
    EXPECT_GT(status.Skipped, 0) << "the stalled listener was never cut short";
    EXPECT_LE(mostWaiting, kBuffer);
    EXPECT_GE(status.Listeners, 49);

    const double bytesPerSecond = 8000; // the build's 64 kbit/s
    for (std::size_t i = 0; i < listeners.size(); ++i) {
        EXPECT_FALSE(listeners[i]->Ended()) << i;
        const double rate = static_cast<double>(listeners[i]->BodyBytes() - atOne[i]) / seconds;
        EXPECT_GT(rate, 0.8 * bytesPerSecond) << "listener " << i;
    }

    // Gone when he hangs up (or already dropped for stalling).
    stalled.reset();
    const auto closed = TClock::now();
    do {
        readAll(200ms);
        status = Status(server, "PRAIRIE");
    } while (status.Listeners != 49 && TClock::now() - closed < 5s);
    EXPECT_EQ(status.Listeners, 49);
    EXPECT_FALSE(listeners.front()->Ended());
}

} // namespace
} // namespace viz::test

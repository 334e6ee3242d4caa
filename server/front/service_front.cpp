#include "server/front/service_front.h"

#include "server/core/request_head.h"
#include "server/core/request_log.h"
#include "server/public_address/client_address.h"
#include "server/static_files/static_path.h"

#include <QFile>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QPointer>
#include <QTcpSocket>
#include <chrono>
#include <cmath>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace viz::server {
namespace {

using TMethod = QHttpServerRequest::Method;

// Connections accepted by the system that the server has not taken yet.
constexpr int ListenBacklog = 1024;

std::string MethodName(TMethod method) {
    switch (method) {
    case TMethod::Get:
        return "GET";
    case TMethod::Post:
        return "POST";
    case TMethod::Head:
        return "HEAD";
    case TMethod::Put:
        return "PUT";
    case TMethod::Delete:
        return "DELETE";
    case TMethod::Options:
        return "OPTIONS";
    case TMethod::Patch:
        return "PATCH";
    case TMethod::Connect:
        return "CONNECT";
    case TMethod::Trace:
        return "TRACE";
    default:
        return "OTHER";
    }
}

// Every value of the header `name` (case-insensitive), joined by ",".
QByteArray HeaderValues(const QHttpServerRequest& request, const QByteArray& name) {
    QByteArray joined;
    for (const auto& [key, value] : request.headers()) {
        if (key.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        if (!joined.isEmpty())
            joined += ',';
        joined += value;
    }
    return joined;
}

struct THeader {
    QByteArray Name;
    QByteArray Value;
};

void WriteReply(QHttpServerResponder& responder, int status, const std::string& contentType,
                const std::string& body, bool head, const std::vector<THeader>& extra = {}) {
    responder.writeStatusLine(static_cast<QHttpServerResponder::StatusCode>(status));
    responder.writeHeader("Content-Type", QByteArray::fromStdString(contentType));
    responder.writeHeader("Content-Length",
                          QByteArray::number(static_cast<qsizetype>(body.size())));
    for (const auto& header : extra)
        responder.writeHeader(header.Name, header.Value);
    if (head)
        responder.writeBody(QByteArray());
    else
        responder.writeBody(body.data(), static_cast<qint64>(body.size()));
}

} // namespace

TServiceFront::TServiceFront(const TRouteTable& routes, TFrontOptions options, QObject* parent)
    : QAbstractHttpServer(parent), routes_(routes), options_(std::move(options)),
      guard_(options_.Limits), writes_(options_.WriteRatePerSecond, options_.WriteBurst) {}

TServiceFront::~TServiceFront() {
    // The listening servers and their sockets refer to the guard.
    const auto servers = this->servers();
    qDeleteAll(servers);
}

std::optional<quint16> TServiceFront::Listen(const QHostAddress& address, quint16 port,
                                             const std::optional<QSslConfiguration>& tls,
                                             QString& error) {
    QTcpServer* server = nullptr;
    if (tls) {
        auto* sslServer = new TGuardedSslServer(guard_, this);
        sslServer->setSslConfiguration(*tls);
        sslServer->setHandshakeTimeout(static_cast<int>(options_.Limits.RequestTimeout.count()));
        server = sslServer;
    } else {
        server = new TGuardedTcpServer(guard_, this);
    }
    // A burst of clients waits in the queue instead of having its connection
    // attempts dropped (and retried by their systems a second or more later).
    server->setListenBacklogSize(ListenBacklog);
    if (!server->listen(address, port)) {
        error = server->errorString();
        delete server;
        return std::nullopt;
    }
    bind(server);
    return server->serverPort();
}

void TServiceFront::StopListening() {
    for (auto* server : servers())
        server->close();
}

namespace {

// Whether the request's Content-Length headers give one plain number (or
// none): otherwise a proxy in front and this server could split the
// connection's bytes into different requests.
bool BodyLengthValid(const QHttpServerRequest& request) {
    std::vector<QByteArray> values;
    for (const auto& [key, value] : request.headers()) {
        if (key.compare("Content-Length", Qt::CaseInsensitive) == 0)
            values.push_back(value);
    }
    std::vector<std::string_view> views;
    for (const auto& value : values)
        views.emplace_back(value.constData(), static_cast<std::size_t>(value.size()));
    return ParseContentLength(views).Valid;
}

} // namespace

bool TServiceFront::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    if (guard_.IsRefused(socket))
        return true; // already answered by the guard
    if (!BodyLengthValid(request)) {
        // What follows on the connection cannot be trusted: answer and close.
        auto responder = makeResponder(request, socket);
        const auto reply = TServiceReply::Error(400, "bad request");
        WriteReply(responder, reply.Status, reply.ContentType, reply.Body, false);
        guard_.RequestHandled(socket);
        socket->disconnectFromHost();
        return true;
    }
    const QByteArray encoded = request.url().path(QUrl::FullyEncoded).toLatin1();
    const std::string path =
        encoded.startsWith('/') ? encoded.mid(1).toStdString() : encoded.toStdString();
    const std::string peer = ClientAddress(socket->peerAddress().toString().toStdString(),
                                           HeaderValues(request, "X-Forwarded-For").toStdString(),
                                           options_.TrustedProxies);
    if (TakeOver(request, socket, path, peer))
        return true;
    const auto answer = Answer(request, socket, path, peer);
    if (options_.Log) {
        options_.Log(FormatRequestLog(
            std::chrono::system_clock::now(), peer, MethodName(request.method()),
            PercentDecode(path).value_or(path), answer.Status,
            static_cast<std::uint64_t>(answer.Bytes), guard_.RequestMilliseconds(socket)));
    }
    guard_.RequestHandled(socket);

    const QByteArray connection = HeaderValues(request, "Connection").toLower();
    const bool close = connection.contains("close") ||
                       (guard_.IsHttp10(socket) && !connection.contains("keep-alive"));
    if (close) {
        // After the whole reply: a streamed body closes when its file is done.
        if (answer.Stream)
            connect(answer.Stream, &QObject::destroyed, socket,
                    [socket] { socket->disconnectFromHost(); });
        else
            socket->disconnectFromHost();
    }
    return true;
}

bool TServiceFront::TakeOver(const QHttpServerRequest& request, QTcpSocket* socket,
                             const std::string& path, const std::string& peer) {
    const auto method = request.method();
    if (!options_.TakeOver || (method != TMethod::Get && method != TMethod::Head))
        return false;
    const auto decoded = PercentDecode(path);
    if (!decoded || routes_.Find(*decoded) ||
        !options_.TakeOver(*decoded, method == TMethod::Head, socket))
        return false;
    // The connection carries this reply to its end: no further request of it
    // goes to the parser, and what the client sends more is let go.
    QObject::disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
    connect(socket, &QTcpSocket::readyRead, socket, [socket] { socket->readAll(); });
    if (options_.Log)
        options_.Log(FormatRequestLog(std::chrono::system_clock::now(), peer, MethodName(method),
                                      *decoded, 200, 0, guard_.RequestMilliseconds(socket)));
    guard_.RequestHandled(socket);
    return true;
}

void TServiceFront::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) {
    // handleRequest answers every request; this is only reached if it did not.
    auto responder = makeResponder(request, socket);
    const auto reply = TServiceReply::Error(404, "not found");
    WriteReply(responder, reply.Status, reply.ContentType, reply.Body, false);
}

TServiceFront::TAnswer TServiceFront::Answer(const QHttpServerRequest& request, QTcpSocket* socket,
                                             const std::string& path, const std::string& peer) {
    const auto method = request.method();
    const bool head = method == TMethod::Head;
    auto responder = makeResponder(request, socket);
    const auto refuse = [&](int status, std::string_view why, std::vector<THeader> extra = {}) {
        const auto reply = TServiceReply::Error(status, why);
        WriteReply(responder, reply.Status, reply.ContentType, reply.Body, head, extra);
        return TAnswer{status, head ? 0 : static_cast<qint64>(reply.Body.size())};
    };

    const auto decoded = PercentDecode(path);
    if (!decoded)
        return refuse(400, "malformed path");

    if (const auto* route = routes_.Find(*decoded)) {
        const bool mayWrite = route->RouteKind != TRouteTable::Kind::Read;
        const bool allowed = method == TMethod::Get || method == TMethod::Post ||
                             (method == TMethod::Head && !mayWrite);
        if (!allowed)
            return refuse(405, "method not allowed",
                          {{"Allow", mayWrite ? "GET, POST" : "GET, HEAD, POST"}});
        if (request.body().size() > static_cast<qsizetype>(options_.MaxBodyBytes))
            return refuse(413, "request too large");
        TServiceRequest serviceRequest;
        serviceRequest.Method = MethodName(method);
        serviceRequest.Path = *decoded;
        serviceRequest.Body = request.body().toStdString();
        serviceRequest.Peer = peer;
        serviceRequest.Host = HeaderValues(request, "Host").toStdString();
        if (route->Writes(serviceRequest)) {
            const auto now = TRateLimiter::TClock::now();
            if (!writes_.Allow(peer, now)) {
                const auto wait = std::max(1.0, std::ceil(writes_.SecondsUntilAllowed(peer, now)));
                return refuse(429, "too many requests",
                              {{"Retry-After", QByteArray::number(static_cast<int>(wait))}});
            }
        }
        TServiceReply reply;
        try {
            reply = route->Handler(serviceRequest);
        } catch (...) {
            reply = TServiceReply::Error(500, "internal error");
        }
        WriteReply(responder, reply.Status, reply.ContentType, reply.Body, head);
        return {reply.Status, head ? 0 : static_cast<qint64>(reply.Body.size())};
    }

    const auto relative = StaticRelativePath(path);
    if (!relative)
        return refuse(404, "not found");
    if (method != TMethod::Get && method != TMethod::Head)
        return refuse(405, "method not allowed", {{"Allow", "GET, HEAD"}});
    // A picture is looked up by the file name of its nick in the pictures folder.
    const bool isPicture = relative->starts_with("pictures/");
    const auto picture = isPicture ? PictureFileOfPath(*relative) : std::nullopt;
    const auto picturesDir =
        options_.PicturesDir.empty() ? options_.DataDir / "pictures" : options_.PicturesDir;
    const auto file = !isPicture ? ResolveStaticFile(options_.DataDir, *relative)
                      : picture  ? ResolveStaticFile(picturesDir, *picture)
                                 : std::nullopt;
    if (!file || (options_.MayServe && !options_.MayServe(*relative)))
        return refuse(404, "not found");

    // Opened by its bytes: picture names hold Windows-1251 nicks, which a
    // QString file name cannot carry.
    const int descriptor = ::open(file->c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    struct stat status {};
    if (descriptor < 0 || ::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        if (descriptor >= 0)
            ::close(descriptor);
        return refuse(404, "not found");
    }
    auto* device = new QFile;
    if (!device->open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        delete device;
        return refuse(500, "file not readable");
    }
    const QByteArray type = QByteArray::fromStdString(ContentTypeFor(*relative));
    const qint64 size = device->size();
    if (head) {
        delete device;
        responder.writeStatusLine(QHttpServerResponder::StatusCode::Ok);
        responder.writeHeader("Content-Type", type);
        responder.writeHeader("Content-Length", QByteArray::number(size));
        responder.writeBody(QByteArray());
        return {200, 0};
    }
    // Streamed in pieces as the socket takes them; the responder owns the file.
    QPointer<QFile> stream = device;
    responder.write(device, {{"Content-Type", type}}, QHttpServerResponder::StatusCode::Ok);
    return {200, size, stream.data()};
}

} // namespace viz::server

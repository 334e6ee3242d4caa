// vizovu3-server: the game's online services over HTTP. Runs in the
// foreground until SIGTERM or SIGINT; prints one line to stdout once it
// serves, and one log line per request to stderr.

#include "server/admin/admin_arguments.h"
#include "server/admin/admin_commands.h"
#include "server/core/route_table.h"
#include "server/core/server_config.h"
#include "server/front/command_line.h"
#include "server/front/file_limit.h"
#include "server/front/service_front.h"
#include "server/front/stop_signals.h"
#include "server/radio/radio_broadcast.h"
#include "server/radio/radio_routes.h"
#include "server/routes/service_routes.h"
#include "server/storage/migrations.h"
#include "server/tour_game/tour_game_servers.h"
#include "server/tournament/tournament_results.h"
#include "server/tournament/tournament_store.h"
#include "storage/safe_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSslCertificate>
#include <QSslKey>
#include <QStandardPaths>
#include <QTextStream>
#include <QTimer>
#include <array>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <unistd.h>

namespace {

using namespace viz::server;

// How long open connections may take to receive their replies at a stop.
constexpr int DrainMs = 5000;

[[noreturn]] void Fail(int code, const std::string& message) {
    std::fprintf(stderr, "vizovu3-server: %s\n", message.c_str());
    std::exit(code);
}

TServerConfig LoadConfig(const TCommandLine& commandLine) {
    std::vector<TSetting> fileSettings;
    if (!commandLine.ConfigFile.empty()) {
        const auto text = viz::storage::ReadWholeFile(commandLine.ConfigFile);
        if (!text)
            Fail(2, "cannot read the configuration file " + commandLine.ConfigFile);
        auto parsed = ParseSettingsText(*text);
        for (const auto& error : parsed.Errors)
            std::fprintf(stderr, "vizovu3-server: %s: %s\n", commandLine.ConfigFile.c_str(),
                         error.c_str());
        if (!parsed.Errors.empty())
            std::exit(2);
        fileSettings = std::move(parsed.Settings);
    }
    TServerConfig config;
    const auto errors = ApplySettings(config, fileSettings, commandLine.Settings);
    for (const auto& error : errors)
        std::fprintf(stderr, "vizovu3-server: %s\n", error.c_str());
    if (!errors.empty())
        std::exit(2);
    if (config.TlsCert.empty() != config.TlsKey.empty())
        Fail(2, "--tls-cert and --tls-key go together");
    return config;
}

std::string DefaultDatabaseUrl() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return "sqlite:" + (folder + "/vizovu3/vizovu3-server.sqlite").toStdString();
}

// The installed data folder beside the program (relative, so a moved prefix
// works), else the build's data folder, else "data" beside the program.
std::string DefaultDataDir() {
    const QString installed =
        QDir::cleanPath(QCoreApplication::applicationDirPath() + "/" +
                        QStringLiteral(VIZ_SERVER_INSTALLED_DATA_FROM_BIN));
    if (QDir(installed).exists())
        return installed.toStdString();
    const QString built = QStringLiteral(VIZ_SERVER_DEFAULT_DATA);
    if (QDir(built).exists())
        return built.toStdString();
    return (QCoreApplication::applicationDirPath() + "/data").toStdString();
}

// Members' pictures: the configured folder, else the data folder's
// "pictures" when the server may write there, else one in the user's data
// folder.
std::filesystem::path PicturesFolder(const TServerConfig& config) {
    if (!config.PicturesDir.empty())
        return config.PicturesDir;
    const auto inData = std::filesystem::path(config.DataDir) / "pictures";
    std::error_code error;
    std::filesystem::create_directories(inData, error);
    if (!error && ::access(inData.c_str(), W_OK | X_OK) == 0)
        return inData;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return (folder + "/vizovu3/pictures").toStdString();
}

std::optional<QSslConfiguration> LoadTls(const TServerConfig& config) {
    if (config.TlsCert.empty())
        return std::nullopt;
    QFile certFile(QString::fromStdString(config.TlsCert));
    QFile keyFile(QString::fromStdString(config.TlsKey));
    if (!certFile.open(QIODevice::ReadOnly))
        Fail(1, "cannot read the certificate " + config.TlsCert);
    if (!keyFile.open(QIODevice::ReadOnly))
        Fail(1, "cannot read the private key " + config.TlsKey);
    const auto chain = QSslCertificate::fromData(certFile.readAll(), QSsl::Pem);
    const QByteArray keyBytes = keyFile.readAll();
    QSslKey key(keyBytes, QSsl::Rsa, QSsl::Pem);
    if (key.isNull())
        key = QSslKey(keyBytes, QSsl::Ec, QSsl::Pem);
    if (chain.isEmpty())
        Fail(1, "no certificate in " + config.TlsCert);
    if (key.isNull())
        Fail(1, "no usable private key in " + config.TlsKey);
    auto tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificateChain(chain);
    tls.setPrivateKey(key);
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    return tls;
}

void WriteLogLine(const std::string& line) {
    const std::string withEnd = line + '\n';
    std::fwrite(withEnd.data(), 1, withEnd.size(), stderr);
}

} // namespace

int main(int argc, char** argv) {
    BlockStopSignals();
    // A closed stdout or a client gone mid-reply must not end the server.
    std::signal(SIGPIPE, SIG_IGN);
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("vizovu3-server");
    QCoreApplication::setApplicationVersion(VIZ_SERVER_VERSION);

    // "[options] admin <command> ...": a maintenance command on the database.
    QStringList serverArguments;
    QStringList adminWords;
    const bool adminCommand =
        admin::SplitAdminArguments(QCoreApplication::arguments(), serverArguments, adminWords);
    TServerConfig config = LoadConfig(ParseCommandLine(serverArguments));
    if (config.DatabaseUrl.empty())
        config.DatabaseUrl = DefaultDatabaseUrl();
    if (config.DataDir.empty())
        config.DataDir = DefaultDataDir();

    std::string error;
    auto database = storage::OpenServerDatabase(config.DatabaseUrl, error);
    if (!database)
        Fail(1, "database: " + error);
    if (adminCommand) {
        QTextStream out(stdout);
        return admin::RunAdminCommand(adminWords, *database, out, config.DataDir);
    }

    const auto tls = LoadTls(config);
    TRouteTable routes;
    const auto picturesDir = PicturesFolder(config);

    TFrontOptions options;
    options.Limits.MaxRequestBytes = config.MaxBodyBytes + config.MaxHeaderBytes;
    options.Limits.RequestTimeout = std::chrono::seconds(config.RequestTimeoutSeconds);
    options.Limits.IdleTimeout = std::chrono::seconds(config.IdleTimeoutSeconds);
    options.Limits.ConnectionsPerAddress = config.ConnectionsPerAddress;
    options.Limits.MaxHeaderBytes = config.MaxHeaderBytes;
    options.Limits.MaxConnections = ConnectionsWithin(RaiseOpenFileLimit());
    for (const auto& proxy : config.TrustedProxies) {
        options.Limits.Uncapped.emplace_back(QString::fromStdString(proxy));
        options.TrustedProxies.push_back(*TIpAddress::Parse(proxy));
    }
    options.MaxBodyBytes = config.MaxBodyBytes;
    options.WriteRatePerSecond = config.WriteRatePerSecond;
    options.WriteBurst = config.WriteBurst;
    options.DataDir = config.DataDir;
    options.PicturesDir = picturesDir;
    options.Log = WriteLogLine;

    // The radio stations' streams and the song list's songs.
    radio::TRadioOptions radioOptions;
    radioOptions.DataDir = config.DataDir;
    radioOptions.ListenerBufferBytes = config.RadioBufferBytes;
    radio::TRadioBroadcast radioStations(radioOptions);
    options.TakeOver = [&radioStations](std::string_view path, bool head, QTcpSocket* socket) {
        return radioStations.TakeOver(path, head, socket);
    };
    options.MayServe = [dataDir = std::filesystem::path(config.DataDir)](std::string_view relative) {
        return radio::MayServeStaticFile(dataDir, relative);
    };

    {
        TServiceFront front(routes, options);
        QString listenError;
        const auto port = front.Listen(QHostAddress(QString::fromStdString(config.ListenHost)),
                                       config.ListenPort, tls, listenError);
        if (!port)
            Fail(1, "cannot listen on " + config.ListenHost + ":" +
                        std::to_string(config.ListenPort) + ": " + listenError.toStdString());
        // Registered once the port is bound: the directory and the station
        // list name it. No request is read before the event loop runs.
        TServiceRouteSettings routeSettings;
        routeSettings.Config = config;
        routeSettings.Tls = tls.has_value();
        routeSettings.ListenPort = *port;
        routeSettings.PicturesDir = picturesDir;
        const auto tournamentTables =
            RegisterServiceRoutes(routes, *database, radioStations, routeSettings);

        // The tournament's game links, for the first game the tables serve.
        tournament::TTournamentStore standings(*database);
        std::unique_ptr<tour_game::TTourGameServers> tourGames;
        if (!tournamentTables.empty()) {
            const auto& [gid, tables] = *tournamentTables.begin();
            tour_game::TTableGameOptions tableOptions;
            tableOptions.ComputerSeats = std::chrono::seconds(config.ComputerSeatsSeconds);
            tableOptions.Log = WriteLogLine;
            tableOptions.Record = [&standings, gid = gid,
                                   tables = tables](int table, const std::array<int, 3>& results) {
                const auto recorded =
                    tournament::RecordGame(*tables, standings, gid, table, results);
                if (recorded != tournament::TRecordResult::Recorded)
                    WriteLogLine("tournament table " + std::to_string(table) +
                                 ": the game's results were not recorded");
            };
            tourGames = std::make_unique<tour_game::TTourGameServers>(tables, tableOptions);
            for (const auto& failure :
                 tourGames->Listen(QHostAddress(QString::fromStdString(config.TournamentAddress)),
                                   config.TournamentPort))
                WriteLogLine("vizovu3-server: " + failure);
        }

        TStopSignals stop;
        if (!stop.IsValid())
            Fail(1, "cannot watch for stop signals");
        QElapsedTimer draining;
        QTimer drain;
        drain.setInterval(20);
        QObject::connect(&drain, &QTimer::timeout, [&] {
            if (!front.HasPendingReplies() || draining.elapsed() > DrainMs)
                QCoreApplication::quit();
        });
        QObject::connect(&stop, &TStopSignals::StopRequested, [&](int) {
            if (drain.isActive())
                return;
            front.StopListening();
            radioStations.CloseAll();
            draining.start();
            drain.start();
        });

        const bool ipv6 = config.ListenHost.find(':') != std::string::npos;
        std::printf("vizovu3-server: serving %s://%s:%u/\n", tls ? "https" : "http",
                    (ipv6 ? "[" + config.ListenHost + "]" : config.ListenHost).c_str(),
                    static_cast<unsigned>(*port));
        std::fflush(stdout);
        QCoreApplication::exec();
    }
    // The routes go before the database they use (reverse order of declaration).
    return 0;
}

#include "server/storage/database.h"

#include <QDir>
#include <QFileInfo>
#include <QObject>
#include <QSqlDriver>
#include <QSqlError>
#include <QUrl>
#include <QUrlQuery>
#include <atomic>
#include <utility>

namespace viz::server::storage {
namespace {

// How long SQLite waits for another writer, and PostgreSQL for a server that
// does not answer, before a request fails instead of hanging.
constexpr int kSqliteBusyTimeoutMs = 5000;
constexpr int kPostgresConnectTimeoutS = 5;

QString ToQt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string FromQt(const QString& text) {
    return text.toUtf8().toStdString();
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// A libpq option value we can pass through Qt's "key=value;key=value" form.
bool IsPlainOptionValue(const QString& value) {
    for (const QChar c : value) {
        if (c.isSpace() || c == u';' || c == u'\'' || c == u'\\') {
            return false;
        }
    }
    return !value.isEmpty();
}

std::optional<TDatabaseUrl> ParsePostgresUrl(std::string_view url, std::string& error) {
    TDatabaseUrl parsed;
    parsed.Kind = TDatabaseKind::PostgreSQL;
    const std::size_t colon = url.find(':');
    std::string_view rest = url.substr(colon + 1);
    if (rest.empty()) {
        return parsed; // everything from the PG* variables
    }
    if (!StartsWith(rest, "//")) {
        error = "a PostgreSQL URL reads postgresql://user:password@host:port/name";
        return std::nullopt;
    }
    const QUrl qurl(ToQt(url), QUrl::StrictMode);
    if (!qurl.isValid()) {
        error = "bad PostgreSQL URL: " + FromQt(qurl.errorString());
        return std::nullopt;
    }
    parsed.User = FromQt(qurl.userName(QUrl::FullyDecoded));
    parsed.Password = FromQt(qurl.password(QUrl::FullyDecoded));
    parsed.Host = FromQt(qurl.host(QUrl::FullyDecoded));
    parsed.Port = qurl.port(0);
    QString name = qurl.path(QUrl::FullyDecoded);
    if (name.startsWith(u'/')) {
        name.remove(0, 1);
    }
    if (name.contains(u'/')) {
        error = "bad PostgreSQL URL: the database name holds a \"/\"";
        return std::nullopt;
    }
    parsed.Name = FromQt(name);
    QStringList options;
    const QUrlQuery query(qurl);
    for (const auto& [key, value] : query.queryItems(QUrl::FullyDecoded)) {
        if (key == u"host") {
            parsed.Host = FromQt(value);
        } else if (key == u"port") {
            bool ok = false;
            parsed.Port = value.toInt(&ok);
            if (!ok || parsed.Port <= 0 || parsed.Port > 65535) {
                error = "bad PostgreSQL URL: the port is not a number";
                return std::nullopt;
            }
        } else if (key == u"user") {
            parsed.User = FromQt(value);
        } else if (key == u"password") {
            parsed.Password = FromQt(value);
        } else if (key == u"dbname") {
            parsed.Name = FromQt(value);
        } else {
            bool keyOk = !key.isEmpty();
            for (const QChar c : key) {
                keyOk = keyOk && (c.isLetterOrNumber() || c == u'_') && c.unicode() < 128;
            }
            if (!keyOk || !IsPlainOptionValue(value)) {
                error = "bad PostgreSQL URL option: " + FromQt(key);
                return std::nullopt;
            }
            options << key + u'=' + value;
        }
    }
    if (parsed.Port < 0 || parsed.Port > 65535) {
        error = "bad PostgreSQL URL: the port is out of range";
        return std::nullopt;
    }
    parsed.Options = FromQt(options.join(u';'));
    return parsed;
}

QString NextConnectionName() {
    static std::atomic<int> counter{0};
    return QStringLiteral("viz-server-db-%1").arg(++counter);
}

} // namespace

std::optional<TDatabaseUrl> ParseDatabaseUrl(std::string_view url, std::string& error) {
    if (StartsWith(url, "sqlite:")) {
        std::string_view path = url.substr(7);
        if (StartsWith(path, "//")) {
            path.remove_prefix(2);
        }
        if (path.empty()) {
            error = "a SQLite URL reads sqlite:PATH";
            return std::nullopt;
        }
        if (path.find('\0') != std::string_view::npos) {
            error = "bad SQLite path";
            return std::nullopt;
        }
        TDatabaseUrl parsed;
        parsed.Kind = TDatabaseKind::SQLite;
        parsed.Path = std::string(path);
        return parsed;
    }
    if (StartsWith(url, "postgresql:") || StartsWith(url, "postgres:")) {
        return ParsePostgresUrl(url, error);
    }
    error = "unknown database URL (use sqlite:PATH or postgresql://user:password@host:port/name)";
    return std::nullopt;
}

TDatabase::TDatabase(TDatabaseUrl url)
    : url_(std::move(url)), connectionName_(NextConnectionName()),
      listenContext_(std::make_unique<QObject>()) {}

TDatabase::~TDatabase() {
    prepared_.clear();
    listenContext_.reset();
    if (db_.isValid()) {
        db_.close();
    }
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(connectionName_);
}

std::unique_ptr<TDatabase> TDatabase::Open(std::string_view url, std::string& error) {
    std::optional<TDatabaseUrl> parsed = ParseDatabaseUrl(url, error);
    if (!parsed) {
        return nullptr;
    }
    std::unique_ptr<TDatabase> database(new TDatabase(std::move(*parsed)));
    if (!database->Connect(error)) {
        return nullptr;
    }
    return database;
}

bool TDatabase::Connect(std::string& error) {
    const bool sqlite = url_.Kind == TDatabaseKind::SQLite;
    const QString driver = sqlite ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL");
    if (!QSqlDatabase::isDriverAvailable(driver)) {
        error = "the Qt SQL driver " + FromQt(driver) + " is not installed";
        return false;
    }
    if (!db_.isValid()) {
        db_ = QSqlDatabase::addDatabase(driver, connectionName_);
    }
    if (sqlite) {
        const QString path = ToQt(url_.Path);
        if (path != u":memory:") {
            const QString folder = QFileInfo(path).absolutePath();
            if (!QDir().mkpath(folder)) {
                error = "cannot create the folder " + FromQt(folder);
                return false;
            }
        }
        db_.setDatabaseName(path);
        db_.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kSqliteBusyTimeoutMs));
    } else {
        db_.setHostName(ToQt(url_.Host));
        db_.setPort(url_.Port > 0 ? url_.Port : -1);
        db_.setUserName(ToQt(url_.User));
        db_.setPassword(ToQt(url_.Password));
        db_.setDatabaseName(ToQt(url_.Name));
        QString options = ToQt(url_.Options);
        if (!options.contains(QStringLiteral("connect_timeout="))) {
            options += (options.isEmpty() ? QString() : QStringLiteral(";")) +
                       QStringLiteral("connect_timeout=%1").arg(kPostgresConnectTimeoutS);
        }
        db_.setConnectOptions(options);
    }
    if (!db_.open()) {
        error = std::string(sqlite ? "cannot open the SQLite database " + url_.Path
                                   : std::string("cannot connect to PostgreSQL")) +
                ": " + FromQt(db_.lastError().text());
        return false;
    }
    const auto setUp = [&](std::string_view sql) {
        if (!Execute(sql)) {
            error = (sqlite ? "cannot use the SQLite database " + url_.Path
                            : std::string("cannot use the PostgreSQL database")) +
                    ": " + lastError_;
            db_.close();
            return false;
        }
        return true;
    };
    if (sqlite) {
        // Write-ahead logging lets readers go on while one request writes;
        // NORMAL sync is safe with it (a crash loses at most the last commits,
        // never the file).
        return setUp("PRAGMA journal_mode=WAL") && setUp("PRAGMA synchronous=NORMAL") &&
               setUp("PRAGMA foreign_keys=ON") && setUp("SELECT count(*) FROM sqlite_master");
    }
    return setUp("SET client_min_messages TO WARNING");
}

bool TDatabase::Reconnect() {
    prepared_.clear();
    db_.close();
    std::string error;
    if (!Connect(error)) {
        lastError_ = error;
        return false;
    }
    for (const auto& [id, listener] : listeners_) {
        Subscribe(listener.Channel);
    }
    // What others wrote while we were away was never announced to us.
    Deliver(std::string(), std::string());
    return true;
}

void TDatabase::SetError(std::string_view what, const QString& detail) {
    transactionFailed_ = transactionFailed_ || inTransaction_;
    lastError_ = std::string(what) + ": " + FromQt(detail);
}

QSqlQuery* TDatabase::Query(std::string_view sql) {
    const auto found = prepared_.find(sql);
    if (found != prepared_.end()) {
        return found->second.get();
    }
    auto query = std::make_unique<QSqlQuery>(db_);
    // PostgreSQL reads forward-only results row by row and leaves the
    // connection busy until the next query drains it; notifications that
    // arrive meanwhile are not read, so a ready board reply would outlive
    // another process's write. Our results are a few rows: read them whole.
    query->setForwardOnly(!IsPostgreSQL());
    if (!query->prepare(ToQt(sql))) {
        SetError("cannot prepare a query", query->lastError().text());
        return nullptr;
    }
    QSqlQuery* result = query.get();
    prepared_.emplace(std::string(sql), std::move(query));
    return result;
}

bool TDatabase::Run(std::string_view sql, std::initializer_list<QVariant> values,
                    QSqlQuery** result) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        QSqlQuery* query = Query(sql);
        if (query != nullptr) {
            int index = 0;
            for (const QVariant& value : values) {
                query->bindValue(index++, value);
            }
            if (query->exec()) {
                lastError_.clear();
                if (result != nullptr) {
                    *result = query;
                } else {
                    query->finish();
                }
                return true;
            }
            SetError("query failed", query->lastError().text());
            query->finish();
        }
        // A PostgreSQL server that restarted drops our connection; one new
        // connection is tried when even a trivial statement fails. Inside a
        // transaction the caller's earlier statements are lost, so it fails.
        if (attempt > 0 || !IsPostgreSQL() || inTransaction_) {
            return false;
        }
        const std::string failure = lastError_;
        if (Execute("SELECT 1") || !Reconnect()) {
            lastError_ = failure;
            return false;
        }
    }
    return false;
}

bool TDatabase::Execute(std::string_view sql) {
    QSqlQuery query(db_);
    if (!query.exec(ToQt(sql))) {
        SetError("statement failed", query.lastError().text());
        return false;
    }
    lastError_.clear();
    return true;
}

std::optional<QVariant> TDatabase::Scalar(std::string_view sql,
                                          std::initializer_list<QVariant> values) {
    QSqlQuery* query = nullptr;
    if (!Run(sql, values, &query)) {
        return std::nullopt;
    }
    std::optional<QVariant> value;
    if (query->next()) {
        value = query->value(0);
    }
    query->finish();
    return value;
}

void TDatabase::Deliver(const std::string& channel, const std::string& payload) {
    // A handler may add or remove listeners: call a copy of the matching ones.
    std::vector<std::function<void(const std::string&)>> handlers;
    for (const auto& [id, listener] : listeners_) {
        if (channel.empty() || listener.Channel == channel) {
            handlers.push_back(listener.Handler);
        }
    }
    for (const auto& handler : handlers) {
        handler(payload);
    }
}

bool TDatabase::Subscribe(const std::string& channel) {
    if (!IsPostgreSQL() || db_.driver()->subscribedToNotifications().contains(ToQt(channel))) {
        return true;
    }
    if (!notificationsConnected_) {
        notificationsConnected_ = true;
        QObject::connect(
            db_.driver(), &QSqlDriver::notification, listenContext_.get(),
            [this](const QString& name, QSqlDriver::NotificationSource, const QVariant& payload) {
                Deliver(FromQt(name), FromQt(payload.toString()));
            });
    }
    if (!db_.driver()->subscribeToNotification(ToQt(channel))) {
        SetError("cannot listen for changes", db_.driver()->lastError().text());
        return false;
    }
    return true;
}

int TDatabase::Listen(const std::string& channel, std::function<void(const std::string&)> handler) {
    if (!Subscribe(channel)) {
        return 0;
    }
    listeners_[++lastListener_] = TListener{channel, std::move(handler)};
    return lastListener_;
}

void TDatabase::Unlisten(int listener) {
    const auto found = listeners_.find(listener);
    if (found == listeners_.end()) {
        return;
    }
    const std::string channel = found->second.Channel;
    listeners_.erase(found);
    for (const auto& [id, other] : listeners_) {
        if (other.Channel == channel) {
            return;
        }
    }
    if (IsPostgreSQL() && db_.isOpen()) {
        db_.driver()->unsubscribeFromNotification(ToQt(channel));
    }
}

bool TDatabase::Notify(std::string_view channel, std::string_view payload) {
    if (IsPostgreSQL() && !Run("SELECT pg_notify(?, ?)", {ToQt(channel), ToQt(payload)})) {
        return false;
    }
    if (inTransaction_) {
        pending_.emplace_back(channel, payload);
    } else {
        Deliver(std::string(channel), std::string(payload));
    }
    return true;
}

std::optional<long long> TDatabase::DataVersion() {
    if (IsPostgreSQL()) {
        return std::nullopt;
    }
    const std::optional<QVariant> value = Scalar("PRAGMA data_version", {});
    if (!value) {
        return std::nullopt;
    }
    bool ok = false;
    const long long version = value->toLongLong(&ok);
    return ok ? std::optional<long long>(version) : std::nullopt;
}

} // namespace viz::server::storage

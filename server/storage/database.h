#pragma once
// The service server's database: one connection to SQLite or PostgreSQL,
// opened from a URL, with its prepared queries kept for reuse. The server
// runs on one thread, so one connection serves every request.
//
// URLs:
//  - "sqlite:PATH" (the folders of PATH are created);
//  - "postgresql://user:password@host:port/name?option=value..." where every
//    part may be left out and then comes from the PG* environment variables
//    (PGHOST may be a socket folder; "?host=/socket/dir" says the same).
//    "postgres://" is read the same way.

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QObject;

namespace viz::server::storage {

enum class TDatabaseKind { SQLite, PostgreSQL };

struct TDatabaseUrl {
    TDatabaseKind Kind = TDatabaseKind::SQLite;
    std::string Path; // SQLite: the file
    // PostgreSQL: empty parts (port 0) are left to the PG* variables.
    std::string Host;
    int Port = 0;
    std::string User;
    std::string Password;
    std::string Name;
    std::string Options; // libpq key=value options, ";"-separated for Qt
};

// The parts of a database URL; nullopt with a message in `error` when the URL
// is not one of the forms above.
std::optional<TDatabaseUrl> ParseDatabaseUrl(std::string_view url, std::string& error);

class TDatabase {
public:
    // Opens and checks the connection. null with a message in `error` when the
    // URL is bad or the database cannot be reached or used.
    static std::unique_ptr<TDatabase> Open(std::string_view url, std::string& error);

    ~TDatabase();
    TDatabase(const TDatabase&) = delete;
    TDatabase& operator=(const TDatabase&) = delete;

    TDatabaseKind Kind() const { return url_.Kind; }
    bool IsPostgreSQL() const { return url_.Kind == TDatabaseKind::PostgreSQL; }

    // The query for `sql` ("?" placeholders), prepared on first use and kept.
    // null when it does not prepare (LastError says why). The pointer stays
    // valid until the connection is reopened; look it up for each use.
    QSqlQuery* Query(std::string_view sql);

    // Runs a prepared query with `values` bound to its placeholders in order.
    // Outside a transaction a PostgreSQL statement that fails on a lost
    // connection is tried once more on a new connection.
    bool Run(std::string_view sql, std::initializer_list<QVariant> values,
             QSqlQuery** result = nullptr);

    // Runs one statement without keeping it prepared (schema changes,
    // transaction control).
    bool Execute(std::string_view sql);

    // The first column of the first row of a query, or nullopt (no row or a
    // failure; LastError is empty for "no row").
    std::optional<QVariant> Scalar(std::string_view sql, std::initializer_list<QVariant> values);

    const std::string& LastError() const { return lastError_; }

    bool InTransaction() const { return inTransaction_; }

    // Announcements of changes. `handler` is called with the payload of every
    // Notify on `channel`: those of this connection when their transaction
    // commits (or at once outside a transaction), and on PostgreSQL those of
    // every other process too (LISTEN, delivered by the event loop; our own
    // come back that way as well). After a lost connection every handler is
    // called with an empty payload, as anything may have changed meanwhile.
    // Returns the listener's number, 0 when PostgreSQL refused to listen.
    int Listen(const std::string& channel, std::function<void(const std::string&)> handler);
    // Stops calling a listener.
    void Unlisten(int listener);
    // Announces a change on `channel` (PostgreSQL: NOTIFY, sent at commit).
    bool Notify(std::string_view channel, std::string_view payload);
    // SQLite: a number that changes when another connection commits; nullopt
    // on PostgreSQL or on a failure.
    std::optional<long long> DataVersion();

private:
    friend class TTransaction;
    explicit TDatabase(TDatabaseUrl url);
    bool Connect(std::string& error);
    bool Reconnect();
    void SetError(std::string_view what, const QString& detail);
    void SetInTransaction(bool on) {
        inTransaction_ = on;
        transactionFailed_ = false;
        pending_.clear();
    }
    // Calls the listeners of `channel` (of every channel when it is empty).
    void Deliver(const std::string& channel, const std::string& payload);
    bool Subscribe(const std::string& channel);

    TDatabaseUrl url_;
    QString connectionName_;
    QSqlDatabase db_;
    std::map<std::string, std::unique_ptr<QSqlQuery>, std::less<>> prepared_;
    struct TListener {
        std::string Channel;
        std::function<void(const std::string&)> Handler;
    };
    std::map<int, TListener> listeners_;
    int lastListener_ = 0;
    std::unique_ptr<QObject> listenContext_;
    std::vector<std::pair<std::string, std::string>> pending_;
    std::string lastError_;
    bool inTransaction_ = false;
    // A statement of the open transaction failed: it must not commit
    // (PostgreSQL would answer COMMIT of a failed transaction by rolling back).
    bool transactionFailed_ = false;
    bool notificationsConnected_ = false;
};

} // namespace viz::server::storage

/*
 * Runs one transaction on a TDatabase. The constructor begins it and marks the database as in a
 * transaction, Commit ends it, and the destructor rolls back anything not committed. The
 * database's last error, failed-statement flag and queued announcements are state shared with it
 * and read here.
 */
#include "server/storage/transaction.h"

#include <string>
#include <utility>
#include <vector>

namespace viz::server::storage {

TTransaction::TTransaction(TDatabase& database) : database_(database) {
    if (database_.InTransaction()) {
        database_.lastError_ = "a transaction is already open";
        return;
    }
    // On SQLite, BEGIN IMMEDIATE takes the write lock now. A failed begin leaves open_ false, so
    // Ok() reports it and the destructor sends no ROLLBACK.
    open_ = database_.Execute(database_.IsPostgreSQL() ? "BEGIN" : "BEGIN IMMEDIATE");
    database_.SetInTransaction(open_);
}

TTransaction::~TTransaction() {
    if (open_) {
        const std::string error = database_.LastError();
        database_.Execute("ROLLBACK");
        database_.lastError_ = error; // the failure that led here says more
        database_.SetInTransaction(false);
    }
}

bool TTransaction::Commit() {
    if (!open_) {
        return false;
    }
    // A statement that failed inside the transaction forbids the commit even when COMMIT itself
    // would succeed.
    const bool committed = !database_.transactionFailed_ && database_.Execute("COMMIT");
    if (!committed) {
        const std::string error =
            database_.transactionFailed_
                ? "a statement of the transaction failed: " + database_.LastError()
                : database_.LastError();
        database_.Execute("ROLLBACK");
        database_.lastError_ = error;
    }
    // Cleared on both paths, so the destructor never rolls back a second time.
    open_ = false;
    // The committed changes are announced once the transaction is over, so
    // listeners may use the database.
    std::vector<std::pair<std::string, std::string>> announced;
    if (committed) {
        announced.swap(database_.pending_);
    }
    database_.SetInTransaction(false);
    for (const auto& [channel, payload] : announced) {
        database_.Deliver(channel, payload);
    }
    return committed;
}

} // namespace viz::server::storage

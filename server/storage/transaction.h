#pragma once
// One database transaction, rolled back unless committed: writes that belong
// together either all happen or none does.

#include "server/storage/database.h"

namespace viz::server::storage {

class TTransaction {
public:
    // Begins the transaction. SQLite takes its write lock at once (so two
    // writers never dead-lock upgrading a read); nested transactions are not
    // supported and leave Ok() false.
    explicit TTransaction(TDatabase& database);
    ~TTransaction();
    TTransaction(const TTransaction&) = delete;
    TTransaction& operator=(const TTransaction&) = delete;

    // The transaction began and is still open.
    bool Ok() const { return open_; }

    // Commits; false (and everything rolled back) when the commit fails or the
    // transaction did not begin.
    bool Commit();

private:
    TDatabase& database_;
    bool open_ = false;
};

} // namespace viz::server::storage

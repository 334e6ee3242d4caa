#pragma once
// The process's limit of open files: raised as far as the system allows, so
// that a busy server is not cut short by a low default, and how many client
// connections fit under it with room left for the database, the files being
// sent and the tournament's links.

#include <cstddef>

namespace viz::server {

// Raises the soft limit of open files to the hard limit; the soft limit now
// in force (0 when it is unlimited or cannot be read).
std::size_t RaiseOpenFileLimit();

// Client connections to admit under `fileLimit` open files (0: no cap).
std::size_t ConnectionsWithin(std::size_t fileLimit);

} // namespace viz::server

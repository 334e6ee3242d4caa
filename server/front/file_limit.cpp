#include "server/front/file_limit.h"

#include <algorithm>
#include <sys/resource.h>

namespace viz::server {

std::size_t RaiseOpenFileLimit() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return 0;
    if (limit.rlim_cur < limit.rlim_max) {
        rlimit raised = limit;
        raised.rlim_cur = limit.rlim_max;
        if (::setrlimit(RLIMIT_NOFILE, &raised) == 0)
            limit = raised;
    }
    return limit.rlim_cur == RLIM_INFINITY ? 0 : static_cast<std::size_t>(limit.rlim_cur);
}

std::size_t ConnectionsWithin(std::size_t fileLimit) {
    if (fileLimit == 0)
        return 0;
    // A quarter, and at least 128, stays for everything that is not a client
    // connection; a tiny limit still admits a few clients.
    const std::size_t reserve = std::max<std::size_t>(128, fileLimit / 4);
    return fileLimit > reserve + 16 ? fileLimit - reserve : std::max<std::size_t>(fileLimit / 2, 1);
}

} // namespace viz::server

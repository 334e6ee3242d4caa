#include "table/missing_pack_notices.h"

#include <algorithm>

namespace viz::table {

TMissingPackNotices::TMissingPackNotices(Show show) : show_(std::move(show)) {
    timer_.setSingleShot(true);
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Flush(); });
}

void TMissingPackNotices::Report(Kind kind, const std::string& packFile) {
    const TNotice notice{kind, packFile};
    if (std::find(pending_.begin(), pending_.end(), notice) == pending_.end()) {
        pending_.push_back(notice);
    }
    timer_.start();
}

void TMissingPackNotices::Flush() {
    timer_.stop();
    // The boxes are modal: notices reported while one is open wait for the
    // next round instead of changing the list being shown.
    const std::vector<TNotice> shown = std::exchange(pending_, {});
    for (const TNotice& notice : shown) {
        if (show_) {
            show_(notice.Type, notice.Pack);
        }
    }
}

} // namespace viz::table

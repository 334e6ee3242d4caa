#include "app/options/language_broadcast.h"

#include <algorithm>

namespace viz::options {

TLanguageBroadcast& TLanguageBroadcast::Instance() {
    static TLanguageBroadcast broadcast;
    return broadcast;
}

void TLanguageBroadcast::Subscribe(QObject* owner, Relabel relabel) {
    if (owner == nullptr || !relabel) {
        return;
    }
    entries_.push_back({QPointer<QObject>(owner), std::move(relabel)});
}

void TLanguageBroadcast::Unsubscribe(const QObject* owner) {
    std::erase_if(entries_,
                  [owner](const Entry& e) { return e.Owner.isNull() || e.Owner == owner; });
}

void TLanguageBroadcast::Broadcast(i18n::Language language) {
    std::erase_if(entries_, [](const Entry& e) { return e.Owner.isNull(); });
    // A window may open or close another one while it re-labels itself:
    // work on a copy and skip owners that died meanwhile.
    const std::vector<Entry> current = entries_;
    for (const Entry& entry : current) {
        if (!entry.Owner.isNull()) {
            entry.Function(language);
        }
    }
}

int TLanguageBroadcast::Count() const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                          [](const Entry& e) { return !e.Owner.isNull(); }));
}

} // namespace viz::options

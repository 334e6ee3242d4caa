#pragma once
// Open windows re-label themselves when the language changes: each window
// subscribes with a re-labelling function while it lives; the Options window
// broadcasts the new language to all of them.

#include "i18n/language.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

namespace viz::options {

class TLanguageBroadcast {
public:
    using Relabel = std::function<void(i18n::Language)>;

    // The one broadcast of the program.
    static TLanguageBroadcast& Instance();

    // Calls `relabel` on every broadcast until `owner` is destroyed (or
    // unsubscribes). An owner may hold several subscriptions.
    void Subscribe(QObject* owner, Relabel relabel);
    void Unsubscribe(const QObject* owner);
    // Re-labels every live subscriber, in subscription order.
    void Broadcast(i18n::Language language);
    // Live subscriptions.
    int Count() const;

private:
    struct Entry {
        QPointer<QObject> Owner;
        Relabel Function;
    };
    std::vector<Entry> entries_;
};

} // namespace viz::options

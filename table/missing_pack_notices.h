#pragma once
// Gathers the loaders' reports of missing or damaged packs and shows each
// one once: one action (a start, a window-size change, a choice in the
// Options window) often runs several loaders that fall back for the same
// file, and the user should see one box per file, not one per loader.

#include <QObject>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

namespace viz::table {

class TMissingPackNotices {
public:
    enum class Kind { MissingFile, DamagedFile };
    using Show = std::function<void(Kind kind, const std::string& packFile)>;

    explicit TMissingPackNotices(Show show);

    // Queues a notice unless the same one already waits; the queue is shown
    // once control is back in the event loop (or at Flush).
    void Report(Kind kind, const std::string& packFile);
    // Shows the waiting notices now, in the order reported.
    void Flush();
    bool Pending() const { return !pending_.empty(); }

private:
    struct TNotice {
        Kind Type;
        std::string Pack;
        bool operator==(const TNotice&) const = default;
    };
    Show show_;
    std::vector<TNotice> pending_;
    QTimer timer_;
};

} // namespace viz::table

#pragma once
// Whether the tournament server is on and the information text the lobbies
// show, as the administrator set them (admin tournament-on, tournament-off,
// tournament-info). Kept in the database so that a running server sees a
// change made by the admin command at its next request: the state is read
// for every request that needs it (one row by its key).

#include "server/storage/database.h"

#include <optional>
#include <string>
#include <string_view>

namespace viz::server::tournament {

// The longest information text kept, in bytes.
inline constexpr std::size_t kInfoTextLength = 80;

struct TServerState {
    bool On = true;
    std::string Info = "Welcome to the online tournament!"; // Windows-1251
};

class TServerStateStore {
public:
    explicit TServerStateStore(storage::TDatabase& database) : database_(database) {}

    // The state of a game's tournament (the defaults above until an
    // administrator changes them). nullopt when the database fails.
    std::optional<TServerState> Read(int gid);
    // Switches the server on or off, keeping the text. False on a failure.
    bool SetOn(int gid, bool on);
    // Replaces the text (cut to kInfoTextLength), keeping the state.
    bool SetInfo(int gid, std::string_view info);

private:
    bool Write(int gid, const TServerState& state);

    storage::TDatabase& database_;
};

} // namespace viz::server::tournament

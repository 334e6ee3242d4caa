#pragma once

namespace viz::storage {

// Identifies this game in the club and history files and in the data sent to
// the services.
inline constexpr int GameId = 91;

} // namespace viz::storage

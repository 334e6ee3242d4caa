#pragma once
// The administrator's hold on the chat board: barred nicks, whose posts are
// refused, and deleting a message by its number.

#include "server/storage/database.h"

#include <optional>
#include <string_view>

namespace viz::server::world {

// Whether `nick` (Windows-1251 bytes as posted) is barred, in any case of its
// letters. nullopt when the database fails.
std::optional<bool> IsBarredNick(storage::TDatabase& database, std::string_view nick);

// Bars `nick`; barring a barred nick again changes nothing. False when the
// database fails.
bool BarNick(storage::TDatabase& database, std::string_view nick);

// Deletes the chat message `number` and announces the changed board. True
// when there was one; nullopt when the database fails.
std::optional<bool> DeleteChatMessage(storage::TDatabase& database, long long number);

} // namespace viz::server::world

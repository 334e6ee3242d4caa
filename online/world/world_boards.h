#pragma once
// The numbers of the World Top Ten boards of this game.

#include "storage/game_id.h"

namespace viz::online::world {

// A game code above 80 is moved up by 720 to give the game's board base.
constexpr int WorldBoardBase(int gameId) {
    return gameId > 80 ? gameId + 720 : gameId;
}

// Score per game cycle, filled by the send-result window of this program.
inline constexpr int kWindowsBoard = WorldBoardBase(storage::GameId);
// Score per game cycle of the Android version.
inline constexpr int kAndroidBoard = kWindowsBoard + 100;
// Score per game cycle of rated account games.
inline constexpr int kAccountBoard = kWindowsBoard + 300;

// The Dide a rated cycle's result earns by the place it takes on the account
// board; the service credits it with the post.
constexpr int AccountBoardBonus(int place) {
    return place == 1 ? 25 : (place >= 2 && place <= 10 ? 10 : 0);
}

static_assert(kWindowsBoard == 811 && kAndroidBoard == 911 && kAccountBoard == 1111);

} // namespace viz::online::world

#pragma once
// The shared online-window set-up with the two club files in the program
// folder, a fake World Top Ten board, the world state and a recording
// account hook.

#include "app/world/world_context.h"
#include "tests/support/online_window_fixture.h"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace viz::world::test {

// Boards kept in memory; a post puts the result on its board by score and
// answers with its place.
class FakeWorldBoard : public online::world::WorldBoardService {
public:
    std::optional<online::TBoardRows> ReadBoardTopTen(int board) override;
    std::optional<int> ReadBoardSize(int board) override;
    std::optional<online::TBoardRows>
    ReadBoardAround(int board, const online::world::TWorldPlayer& player) override;
    std::optional<int> PostResult(const online::world::TWorldResult& result) override;

    // Adds a row below those already on the board.
    void Add(int board, const std::string& nick, const std::string& country,
             const std::string& city, int score);

    std::map<int, std::vector<online::TWxlRecord>> boards;
    std::vector<int> topReads;
    std::vector<std::pair<int, online::world::TWorldPlayer>> aroundReads;
    std::vector<online::world::TWorldResult> posts;
};

using viz::test::PaintTestFlag;
using viz::test::TDrawnFlag;

class WorldFixture : public viz::test::OnlineWindowFixture {
protected:
    WorldFixture() : OnlineWindowFixture("viz-world-") {}

    // The shared set-up and the two club files.
    void SetUp() override;

    // Writes VizIZerov1.dll with the windows' purple artwork and, as the
    // only category picture, "GifC".
    void WriteArtPack();
    // Writes a club file whose local top ten starts with `names` (scores
    // counting down from 500).
    void WriteClubFile(bool net, const std::vector<std::string>& names);
    // Fourteen rows on the Windows board, Ivan of Moscow in 12th place, and
    // three on the account board.
    void FillBoards();

    TWorldContext Context(online::world::WorldBoardService& boards);

    online::world::TWorldState state_;
    FakeWorldBoard board_;
    online::world::UnreachableWorldBoardService unreachable_;
    std::optional<online::world::TWorldPlayer> account_;
};

} // namespace viz::world::test

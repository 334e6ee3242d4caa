#pragma once
// A program folder with the two club files, the built-in resources, a
// recording sound output, a fake World Top Ten board and recording hooks.

#include "app/world/world_context.h"
#include "table/sound.h"

#include <QPoint>
#include <QString>
#include <gtest/gtest.h>
#include <map>
#include <memory>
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

struct TDrawnFlag {
    QPoint At;
    std::string Country;
};

class WorldFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes VizIZerov1.dll with the windows' purple artwork and, as the
    // only category picture, "GifC".
    void WriteArtPack();
    // Writes a club file whose local top ten starts with `names` (scores
    // counting down from 500).
    void WriteClubFile(bool net, const std::vector<std::string>& names);
    // Fourteen rows on the Windows board, Ivan of Moscow in 12th place, and
    // three on the account board.
    void FillBoards();
    // The names of the program's sounds played so far.
    std::vector<std::string> PlayedSounds() const;

    TWorldContext Context(online::world::WorldBoardService& boards);

    std::filesystem::path root_;
    std::filesystem::path programDir_;
    storage::TSettings settings_;
    std::unique_ptr<table::TResources> resources_;
    table::TRecordingSoundOutput sound_;
    std::vector<std::string> missing_;
    std::unique_ptr<windows::TWindowContext> window_;
    online::world::TWorldState state_;
    FakeWorldBoard board_;
    online::world::UnreachableWorldBoardService unreachable_;
    bool passportValid_ = true;
    int passportOpened_ = 0;
    std::function<void()> onPassport_;
    std::optional<online::world::TWorldPlayer> account_;
    std::vector<TDrawnFlag> flags_;
    std::vector<QString> messages_;
    std::vector<QString> attentions_;
};

// A stand-in flag painter: a coloured 14 x 12 box per continent digit.
void PaintTestFlag(QPainter& p, QPoint at, const std::string& country);

} // namespace viz::world::test

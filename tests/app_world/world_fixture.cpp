/*
 * Provides the in-memory World Top Ten board and the set-up helpers behind the world tests.
 * FakeWorldBoard keeps each board in `boards` as a vector in descending score order. Its read and
 * post methods log their arguments in topReads, aroundReads and posts, so tests can check which
 * calls the code under test made. Its reads cut windows out of a board with Rows and renumber the
 * places. WorldFixture::SetUp writes both club files after the shared set-up, while FillBoards and
 * WriteArtPack are for tests to call. Context wires the window, state, the chosen board service
 * and the hooks into one TWorldContext.
 */
#include "world_fixture.h"

#include "online/world/world_boards.h"
#include "storage/club_format.h"
#include "table/pe/pack_writer.h"
#include "tests/support/board_row.h"

#include <QImage>
#include <algorithm>
#include <fstream>
#include <span>
#include <utility>

namespace viz::world::test {
namespace {

// Copies as many rows as EmptyBoardRows provides, starting at `first`, and stops early when the
// board runs out, so the slots left over stay empty. Place is the row's 1-based position on the
// whole board: with first = 7, the first copied row gets Place 8.
online::TBoardRows Rows(int board, const std::vector<online::TWxlRecord>& rows, std::size_t first) {
    online::TBoardRows out = online::EmptyBoardRows(board);
    for (std::size_t i = 0; i < out.size() && first + i < rows.size(); ++i) {
        out[i] = rows[first + i];
        out[i].Place = static_cast<int>(first + i) + 1;
    }
    return out;
}

} // namespace

// std::map::operator[] creates an empty board for an unknown number, so an unknown board yields a
// table of empty rows rather than nullopt.
std::optional<online::TBoardRows> FakeWorldBoard::ReadBoardTopTen(int board) {
    topReads.push_back(board);
    return Rows(board, boards[board], 0);
}

// This never returns nullopt; an unknown board counts as size 0 and is created as a side effect.
std::optional<int> FakeWorldBoard::ReadBoardSize(int board) {
    return static_cast<int>(boards[board].size());
}

std::optional<online::TBoardRows>
FakeWorldBoard::ReadBoardAround(int board, const online::world::TWorldPlayer& player) {
    // The call is logged before the lookup, so it is recorded even when the player is absent.
    aroundReads.emplace_back(board, player);
    const std::vector<online::TWxlRecord>& rows = boards[board];
    // A player is matched by Nick and City only; country and score play no part.
    const auto own = std::find_if(rows.begin(), rows.end(), [&](const online::TWxlRecord& row) {
        return row.Nick == player.Nick && row.City == player.City;
    });
    // A player who is not on the board gets a table of empty rows, not nullopt.
    if (own == rows.end()) {
        return online::EmptyBoardRows(board);
    }
    const auto index = static_cast<std::size_t>(own - rows.begin());
    // The window starts four rows above the player, or at the top. Ivan at index 11 (12th place)
    // gives rows from index 7, places 8 onward, while a player at index 2 gives rows from the top.
    return Rows(board, rows, index > 4 ? index - 4 : 0);
}

// The post is logged even though the board itself also changes.
std::optional<int> FakeWorldBoard::PostResult(const online::world::TWorldResult& result) {
    posts.push_back(result);
    online::TWxlRecord row =
        viz::test::BoardRow(result.Board, result.Score, result.Nick, result.Country, result.City);
    row.R07 = result.Sex;
    std::vector<online::TWxlRecord>& rows = boards[result.Board];
    // The new row goes before the first row with a strictly lower score, so it lands below any
    // equal scores. Posting 870 to 910, 870, 640 stops at index 2 and answers place 3.
    const auto at = std::find_if(rows.begin(), rows.end(), [&](const online::TWxlRecord& other) {
        return other.Score < result.Score;
    });
    const auto place = static_cast<int>(at - rows.begin()) + 1;
    rows.insert(at, row);
    return place;
}

void FakeWorldBoard::Add(int board, const std::string& nick, const std::string& country,
                         const std::string& city, int score) {
    // The row is appended without sorting, so callers must add in descending score for
    // PostResult's insertion point and the places to be right.
    boards[board].push_back(viz::test::BoardRow(board, score, nick, country, city));
}

void WorldFixture::SetUp() {
    OnlineWindowFixture::SetUp();
    // The local club file gets three names and the net file gets two, so tests can tell the two
    // files apart.
    WriteClubFile(false, {"Alexander", "Bob", "Cy"});
    WriteClubFile(true, {"Lan Larry", "Net Nina"});
}

TWorldContext WorldFixture::Context(online::world::WorldBoardService& boards) {
    // The account hook captures `this` and reads account_ on each call, so a test can change
    // account_ after building the context.
    return TWorldContext{*window_,
                         state_,
                         boards,
                         PassportValidHook(),
                         OpenPassportHook(),
                         DrawFlagHook(),
                         [this] { return account_; },
                         {},
                         {},
                         MessageHook(),
                         AttentionHook()};
}

void WorldFixture::WriteClubFile(bool net, const std::vector<std::string>& names) {
    std::vector<std::string> lines = storage::DeliveredClubLines("XXX");
    for (std::size_t i = 0; i < names.size() && i < 10; ++i) {
        lines[5 + i] = storage::BuildTopTenLine(names[i], 500 - 70 * static_cast<long long>(i));
    }
    // Checksums are stamped after the names are written, so they cover the edited lines.
    storage::StampClubChecksums(lines);
    // Binary mode keeps the "\r\n" endings exactly as written, with no newline translation.
    std::ofstream out(programDir_ / std::string(storage::ClubFileNameFor(net)), std::ios::binary);
    for (const std::string& line : lines) {
        out << line << "\r\n";
    }
}

void WorldFixture::FillBoards() {
    using online::world::kAccountBoard;
    using online::world::kWindowsBoard;
    const char* const countries[] = {"1-014", "2-011", "3-002", "1-030", "4-003", "6-010"};
    // Scores fall by 20 from 480 to 220. Row i = 11 is Ivan with 260, the twelfth row, and the
    // other rows cycle through the six country codes.
    for (int i = 0; i < 14; ++i) {
        if (i == 11) {
            board_.Add(kWindowsBoard, "Ivan", "1-001", "Moscow", 480 - i * 20);
        } else {
            board_.Add(kWindowsBoard, "Player" + std::to_string(i + 1), countries[i % 6],
                       "City" + std::to_string(i + 1), 480 - i * 20);
        }
    }
    // Added in descending score, as Add requires.
    board_.Add(kAccountBoard, "Olga", "Russia", "Kazan", 910);
    board_.Add(kAccountBoard, "Hans", "Germany", "Bonn", 870);
    board_.Add(kAccountBoard, "Joe", "United_States", "Austin", 640);
}

void WorldFixture::WriteArtPack() {
    using viz::test::EncodeImage;
    std::vector<pe::PackResource> list;
    // Each of the two windows gets a JPEG background, a PNG title named with an "Eng" suffix and a
    // PNG 48-pixel icon.
    for (const char* window : {"ServerRead", "ServerWrite"}) {
        const QImage background = viz::test::PurpleBackground(QSize(640, 740));
        const QImage icon = viz::test::RoundIcon48(QColor(250, 200, 60), QColor(255, 240, 160));
        const QImage title = viz::test::TitlePicture("World Top Ten", QSize(320, 50), 28);
        const std::string w(window);
        list.push_back(
            {pe::JpegType(), pe::ResourceId::Named("GForm" + w), EncodeImage(background, "JPG")});
        list.push_back({pe::RcDataType(), pe::ResourceId::Named("GForm" + w + "Eng"),
                        EncodeImage(title, "PNG")});
        list.push_back(
            {pe::RcDataType(), pe::ResourceId::Named("GIcon48" + w), EncodeImage(icon, "PNG")});
    }
    // The artwork's "GifC" is the program's "GClubE" under another name.
    std::span<const std::uint8_t> gif;
    pe::ModuleOpenResult keep;
    // ASSERT_TRUE returns from this void function on failure, so no pack is written when the
    // picture is not found.
    ASSERT_TRUE(resources_->findBytes(pe::GifType(), "GClubE", "", gif, keep).ok());
    // The span's bytes are copied into the resource's own vector here.
    list.push_back({pe::GifType(), pe::ResourceId::Named("GifC"), {gif.begin(), gif.end()}});
    WritePack(std::move(list));
}

} // namespace viz::world::test

/*
 * Implements the in-memory chat board and the chat fixture's helpers. The board keeps messages
 * newest first: PostChatMessage puts a post in front, AddOlder appends behind, and ReadChatBoard
 * copies them into an empty board with places counted from 1. The fixture builds the chat context
 * from its own state, a fixed clock and hooks, fills the board with four messages, reads the chat
 * file back and writes an artwork pack.
 */
#include "chat_fixture.h"

#include "online/chat/chat_file.h"
#include "storage/safe_file.h"
#include "table/pe/pack_writer.h"
#include "tests/support/board_row.h"

#include <QImage>
#include <utility>

namespace viz::chat::test {
namespace {

// A message as the board keeps it.
online::TWxlRecord ChatRow(int board, int number, const std::string& nick,
                           const std::string& country, const std::string& city,
                           const std::string& sex, const std::string& stamp,
                           const std::string& text) {
    // BoardRow fills the shared columns; R07 to R10 add the sex, the chat program version, the
    // stamp and the text.
    online::TWxlRecord row = viz::test::BoardRow(board, number, nick, country, city);
    row.R07 = sex;
    row.R08 = online::kChatProgramVersion;
    row.R09 = stamp;
    row.R10 = text;
    return row;
}

} // namespace

std::optional<online::TBoardRows> FakeChatBoard::ReadChatBoard() {
    ++reads;
    // Messages beyond the board's row count are dropped; unused rows stay as EmptyBoardRows made
    // them.
    online::TBoardRows rows = online::EmptyBoardRows(online::kChatBoard);
    for (std::size_t i = 0; i < messages.size() && i < rows.size(); ++i) {
        rows[i] = messages[i];
        rows[i].Place = static_cast<int>(i) + 1;
    }
    return rows;
}

std::optional<int> FakeChatBoard::PostChatMessage(const online::TChatPost& post) {
    posts.push_back(post);
    // The post's Score becomes the message number, and the row goes in front as the newest.
    messages.insert(messages.begin(), ChatRow(post.Board, post.Score, post.Nick, post.Country,
                                              post.City, post.Sex, post.Stamp, post.Text));
    // Returns 1 for every post.
    return 1;
}

void FakeChatBoard::AddOlder(int number, const std::string& nick, const std::string& country,
                             const std::string& city, const std::string& sex,
                             const std::string& stamp, const std::string& text) {
    messages.push_back(ChatRow(online::kChatBoard, number, nick, country, city, sex, stamp, text));
}

TChatContext ChatFixture::Context(online::ChatBoardService& board) {
    // The clock always gives the same time so stamps are predictable; the indicator hook only
    // counts its calls in indicatorOff_.
    return TChatContext{*window_,
                        state_,
                        board,
                        [] {
                            return online::TChatTime{"14:05", "12.12.2026"};
                        },
                        PassportValidHook(),
                        OpenPassportHook(),
                        DrawFlagHook(),
                        [this] { ++indicatorOff_; },
                        MessageHook(),
                        AttentionHook()};
}

void ChatFixture::FillBoard() {
    board_.AddOlder(57, "Ivan", "1-001", "Moscow", "M", "14_01_12.12.2026_Dorizi-Zizoro",
                    "Who_is_up_for_a_game_tonight_");
    board_.AddOlder(56, "Anna", "1-014", "\xD2\xF3\xEB\xE0", "F", "13_58_12.12.2026_Dorizi-Zizoro",
                    "\xCF\xF0\xE8\xE2\xE5\xF2,_\xE2\xF1\xE5\xEC!"); // Тула, "Привет, всем!"
    board_.AddOlder(55, "Bob_77", "3-002", "Boston", "M", "9_12_12.12.2026_Dorizi-Zizoro",
                    "Zizovi_three_times_in_a_row!");
    board_.AddOlder(54, "Mei", "2-011", "Shanghai", "F", "8_00_12.12.2026_Dorizi-Zizoro",
                    "Good_morning_(from_the_east)");
}

std::string ChatFixture::ChatFileBytes() const {
    // An unreadable file yields "<missing>", which no expected content equals.
    return storage::ReadWholeFile(root_ / "DarEdivWxl.ini").value_or("<missing>");
}

void ChatFixture::WriteArtPack() {
    using viz::test::EncodeImage;
    // The title picture serves both English resources; the background has the chat window's 710 by
    // 725 size.
    const QImage title = viz::test::TitlePicture("Wxl Chat", QSize(300, 50), 30);
    std::vector<pe::PackResource> list;
    list.push_back({pe::JpegType(), pe::ResourceId::Named("GFormChat"),
                    EncodeImage(viz::test::PurpleBackground(QSize(710, 725)), "JPG")});
    list.push_back(
        {pe::RcDataType(), pe::ResourceId::Named("GFormChatEng"), EncodeImage(title, "PNG")});
    list.push_back({pe::RcDataType(), pe::ResourceId::Named("ChatEng"), EncodeImage(title, "PNG")});
    list.push_back(
        {pe::RcDataType(), pe::ResourceId::Named("GIcon48Chat"),
         EncodeImage(viz::test::RoundIcon48(QColor(200, 60, 200), QColor(255, 215, 90)), "PNG")});
    WritePack(std::move(list));
}

} // namespace viz::chat::test

// Posting a message: the body on the wire and the numbering.

#include "online/chat/chat_send.h"

#include <gtest/gtest.h>
#include <limits>

namespace viz::online {
namespace {

// A fake board that counts reads and records every post. readable off makes reads fail, newest
// becomes the first row's score, and postReply is what each post returns.
class RecordingBoard : public ChatBoardService {
public:
    std::optional<TBoardRows> ReadChatBoard() override {
        ++reads;
        if (!readable) {
            return std::nullopt;
        }
        TBoardRows rows = EmptyBoardRows(kChatBoard);
        rows[0].Nick = "Anna";
        rows[0].Score = newest;
        return rows;
    }
    std::optional<int> PostChatMessage(const TChatPost& post) override {
        posts.push_back(post);
        return postReply;
    }
    bool readable = true;
    int newest = 17;
    std::optional<int> postReply = 3;
    int reads = 0;
    std::vector<TChatPost> posts;
};

const TChatPoster kPoster{"Ivan", "\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0", "1-001",
                          "M"}; // city Москва in UTF-8

TEST(ChatPost, TheBodyCarriesEveryFieldInOrder) {
    // The number 18 is passed in directly. The body keeps the field order gid, nick, city,
    // country, score, R7 to R10. The UTF-8 city arrives as single-byte text, the message becomes
    // R9 with its blank and "?" turned into "_", and the stamp becomes R10, closed by "*".
    const TChatPost post = MakeChatPost(kPoster, "Hello all?", {"14:05", "12.12.2026"}, 18);
    EXPECT_EQ(RawPostBody(ChatPostFields(post)),
              "gid=100&nick=Ivan&city=\xCC\xEE\xF1\xEA\xE2\xE0&country=1-001&score=18&R7=M&"
              "R8=5.7f&R9=Hello_all_&R10=14_05_12.12.2026_Dorizi-Zizoro*");
}

// Letters are converted to one byte each and the comma is kept; each blank becomes "_", and so
// does the smiley as a whole, giving the two "_" at the end.
TEST(ChatPost, CyrillicTextIsKeptAndOtherCharactersReplaced) {
    // "Привет, мир ☺" in UTF-8: the smiley has no Windows-1251 code.
    const TChatPost post = MakeChatPost(
        kPoster,
        "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82, \xD0\xBC\xD0\xB8\xD1\x80 \xE2\x98\xBA",
        {"9:00", "1.1.2027"}, 1);
    EXPECT_EQ(post.Text, "\xCF\xF0\xE8\xE2\xE5\xF2,_\xEC\xE8\xF0__");
    EXPECT_EQ(post.Stamp, "9_00_1.1.2027_Dorizi-Zizoro");
}

// The posted number is the board's newest (17) plus one. SendChatMessage returns that 18, not the
// 3 the fake post answers with.
TEST(SendChatMessage, PostsWithTheNextNumber) {
    RecordingBoard board;
    EXPECT_EQ(SendChatMessage(board, kPoster, "Hi", {"14:05", "12.12.2026"}), 18);
    ASSERT_EQ(board.posts.size(), 1u);
    EXPECT_EQ(board.posts[0].Score, 18);
    EXPECT_EQ(board.posts[0].Board, 100);
}

// Each failure gives nullopt: an unreadable board, a refused post, no next number after INT_MAX,
// and a board that cannot be reached at all.
TEST(SendChatMessage, FailsWhenTheReadOrThePostFails) {
    RecordingBoard unreadable;
    unreadable.readable = false;
    EXPECT_FALSE(SendChatMessage(unreadable, kPoster, "Hi", {"14:05", "12.12.2026"}));
    EXPECT_TRUE(unreadable.posts.empty()) << "nothing is posted without a number";

    RecordingBoard refusing;
    refusing.postReply = std::nullopt;
    EXPECT_FALSE(SendChatMessage(refusing, kPoster, "Hi", {"14:05", "12.12.2026"}));

    RecordingBoard full;
    // At INT_MAX there is no next number, and the test checks that nothing is posted at all.
    full.newest = std::numeric_limits<int>::max();
    EXPECT_FALSE(SendChatMessage(full, kPoster, "Hi", {"14:05", "12.12.2026"}));
    EXPECT_TRUE(full.posts.empty());

    UnreachableChatBoardService unreachable;
    EXPECT_FALSE(SendChatMessage(unreachable, kPoster, "Hi", {"14:05", "12.12.2026"}));
}

} // namespace
} // namespace viz::online

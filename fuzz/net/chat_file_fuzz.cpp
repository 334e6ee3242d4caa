// Feeds bytes to the chat readers: the chat marker file and the chat board's
// replies (the board list and the number a post is answered with). Checks
// that the file reads back from its own writing and that the board rows,
// written again as a reply, read the same.

#include "online/chat/chat_file.h"
#include "online/chat/chat_state.h"
#include "online/chat/chat_text.h"
#include "online/chat/wxl_record.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace {

using namespace viz::online;

void Check(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

void CheckChatFile(std::string_view bytes) {
    const TChatFile file = ParseChatFile(bytes);
    const std::string written = FormatChatFile(file);
    const TChatFile again = ParseChatFile(written);
    Check(again.Seen == file.Seen && again.LastAtBottom == file.LastAtBottom &&
          again.OpenOnNew == file.OpenOnNew);
    Check(FormatChatFile(again) == written);

    TChatState state;
    state.ChatSeen = file.Seen;
    state.ChatCurrent = NumberAfterLastDollar(bytes).value_or(0);
    Check(ChatFileValues(state).Seen >= state.ChatSeen);
}

// A board row the way the board writes it: "$", ten blank-separated fields
// (place, the row id, score, nick, country, city, R07 .. R10) and "*".
std::string BoardRecord(const TWxlRecord& row) {
    return "$" + std::to_string(row.Place) + " " + std::to_string(row.RID) + " " +
           std::to_string(row.Score) + " " + row.Nick + " " + row.Country + " " + row.City + " " +
           row.R07 + " " + row.R08 + " " + row.R09 + " " + row.R10 + "*";
}

void CheckBoard(std::string_view reply) {
    const auto rows = ParseBoardList(reply, kChatBoard);
    if (!rows) {
        return;
    }
    // Rows read from records come first; a record's field never holds the
    // record end, so an unread row still has its "#*".
    std::size_t read = 0;
    while (read < rows->size() && (*rows)[read].R10 != "#*") {
        ++read;
    }
    std::string written;
    for (std::size_t i = 0; i < rows->size(); ++i) {
        const TWxlRecord& row = (*rows)[i];
        Check(row.GID == kChatBoard);
        if (i >= read) {
            Check(row.Empty() && row.R10 == "#*");
            continue;
        }
        for (const std::string* field :
             {&row.Nick, &row.Country, &row.City, &row.R07, &row.R08, &row.R09, &row.R10}) {
            Check(field->find_first_of(" *") == std::string::npos);
        }
        (void)ShownChatText(row.R09);
        const std::string sanitised = SanitiseChatText(row.R09);
        Check(sanitised.size() == row.R09.size());
        Check(SanitiseChatText(sanitised) == sanitised);
        written += BoardRecord(row);
    }
    const auto again = ParseBoardList(written, kChatBoard);
    Check(again.has_value());
    for (std::size_t i = 0; i < rows->size(); ++i) {
        const TWxlRecord& a = (*rows)[i];
        const TWxlRecord& b = (*again)[i];
        Check(a.Place == b.Place && a.Score == b.Score && a.Nick == b.Nick &&
              a.Country == b.Country && a.City == b.City && a.R07 == b.R07 && a.R08 == b.R08 &&
              a.R09 == b.R09 && a.R10 == b.R10);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 1 << 16) {
        return 0;
    }
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CheckChatFile(bytes);
    CheckBoard(bytes);
    if (const auto number = NumberAfterLastDollar(bytes)) {
        Check(*number >= 0);
    }
    return 0;
}

#pragma once
// A program folder inside a parent folder (where the chat file lies), the
// built-in resources, a recording sound output, a fake chat board, a fixed
// clock and recording hooks.

#include "app/chat/chat_context.h"
#include "table/sound.h"

#include <QColor>
#include <QPoint>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace viz::chat::test {

// A board kept in memory, newest message first; a post becomes the newest
// row with the stamp shown in the header and the text in the text band.
class FakeChatBoard : public online::ChatBoardService {
public:
    std::optional<online::TBoardRows> ReadChatBoard() override;
    std::optional<int> PostChatMessage(const online::TChatPost& post) override;

    // Adds a message below the ones already there (older).
    void AddOlder(int number, const std::string& nick, const std::string& country,
                  const std::string& city, const std::string& sex, const std::string& stamp,
                  const std::string& text);

    std::vector<online::TWxlRecord> messages;
    std::vector<online::TChatPost> posts;
    int reads = 0;
};

struct TDrawnFlag {
    QPoint At;
    std::string Country;
};

class ChatFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes VizIZerov1.dll with the chat window's artwork into the folder.
    void WriteArtPack();
    // Four messages, newest (number 57) first.
    void FillBoard();
    std::string ChatFileBytes() const;
    // The names of the program's sounds played so far.
    std::vector<std::string> PlayedSounds() const;

    std::filesystem::path root_;
    std::filesystem::path programDir_;
    storage::TSettings settings_;
    std::unique_ptr<table::TResources> resources_;
    table::TRecordingSoundOutput sound_;
    std::vector<std::string> missing_;
    std::unique_ptr<windows::TWindowContext> window_;
    online::TChatState state_;
    FakeChatBoard board_;
    online::UnreachableChatBoardService unreachable_;
    bool passportValid_ = true;
    int passportOpened_ = 0;
    std::vector<TDrawnFlag> flags_;
    std::vector<QString> messages_;
    std::vector<QString> attentions_;
    int indicatorOff_ = 0;

    TChatContext Context(online::ChatBoardService& board);
};

// A stand-in flag painter: a coloured 14 x 12 box per continent digit.
void PaintTestFlag(QPainter& p, QPoint at, const std::string& country);

} // namespace viz::chat::test

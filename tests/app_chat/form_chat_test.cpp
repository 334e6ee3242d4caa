// The chat window: the board picture, posting, the options and the chat line.

#include "app/chat/chat_board_picture.h"
#include "app/chat/form_chat.h"
#include "chat_fixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace viz::chat {
namespace {

using test::ChatFixture;

// The bounding box of the pixels that are not white.
QRect InkBox(const QImage& image, const QRect& area) {
    // Scans every pixel of area, bounds included, and grows box by each non-white one; an
    // all-white area leaves an empty rect.
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixelColor(x, y) != QColor(255, 255, 255)) {
                box = box.united(QRect(x, y, 1, 1));
            }
        }
    }
    return box;
}

class FormChatTest : public ChatFixture {};

TEST_F(FormChatTest, AnUnreachableBoardShowsNoConnectCentredAtTheTop) {
    // A number already set, to show that a failed read keeps it.
    state_.ChatCurrent = 12;
    TChatContext context = Context(unreachable_);
    TFormChat window(context);
    window.show();
    const QImage& board = window.BoardPicture();
    ASSERT_EQ(board.size(), QSize(700, 500));
    const QRect ink = InkBox(board, board.rect());
    ASSERT_FALSE(ink.isEmpty()) << "the text is there";
    EXPECT_LT(ink.bottom(), 50) << "at the top";
    // Left plus right near 700 puts the text's centre near x 350, the middle of the 700-wide
    // board.
    EXPECT_NEAR(ink.left() + ink.right(), 700, 4) << "centred";
    EXPECT_GT(ink.width(), 60);
    // No flags are painted when no row could be read.
    EXPECT_TRUE(flags_.empty());
    EXPECT_EQ(state_.ChatCurrent, 12) << "a failed read does not lower the newest number";
}

TEST_F(FormChatTest, SendingWithoutServiceSaysUnableToSendAndKeepsTheLine) {
    TChatContext context = Context(unreachable_);
    TFormChat window(context);
    window.show();
    ASSERT_TRUE(window.Edit1()->isEnabled());
    window.Edit1()->setText("Hello");
    QTest::keyClick(window.Edit1(), Qt::Key_Return);
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0].toStdString(), "Unable to send a message!");
    EXPECT_EQ(window.Edit1()->text().toStdString(), "Hello");
    EXPECT_TRUE(window.Edit1()->isEnabled());
    EXPECT_EQ(PlayedSounds(), std::vector<std::string>{"WWrongs"});
}

TEST_F(FormChatTest, TheNewestMessageTakesTheLastSlotWhenLastIsAtTheBottom) {
    FillBoard();
    state_.ChatLastAtBottom = true;
    TChatContext context = Context(board_);
    TFormChat window(context);
    window.show();
    ASSERT_EQ(flags_.size(), 4u) << "empty rows draw nothing";
    // Four messages give four flags; slots are 50 px high from y 6, so slot 10 is 6 + 9 × 50 = 456
    // and slot 9 is 406.
    EXPECT_EQ(flags_[0].Country, "1-001");
    EXPECT_EQ(flags_[0].At, QPoint(60, 456)) << "slot 10";
    EXPECT_EQ(flags_[1].At, QPoint(60, 406)) << "slot 9";
    EXPECT_TRUE(window.CheckBox1()->isChecked());
    // Reading the board raises ChatCurrent to the newest number, 57.
    EXPECT_EQ(state_.ChatCurrent, 57);

    // Unticking the option redraws with the newest at the top, stores the
    // option and rests the box until the next tick.
    flags_.clear();
    window.CheckBox1()->click();
    EXPECT_FALSE(state_.ChatLastAtBottom);
    ASSERT_EQ(flags_.size(), 4u);
    EXPECT_EQ(flags_[0].At, QPoint(60, 6)) << "slot 1";
    EXPECT_FALSE(window.CheckBox1()->isEnabled());
    // The chat file holds three lines: the message number, then the last-at-bottom and open-on-new
    // options as 0 or 1.
    EXPECT_EQ(ChatFileBytes(), "57\r\n0\r\n0\r\n");
    // Called directly so the test need not wait for the timer.
    window.Timer1Timer();
    EXPECT_TRUE(window.CheckBox1()->isEnabled());

    window.CheckBox2()->click();
    EXPECT_TRUE(state_.ChatOpenOnNew);
    EXPECT_EQ(ChatFileBytes(), "57\r\n0\r\n1\r\n");
}

TEST_F(FormChatTest, MessagesNewerThanTheSeenOneCarryTheNewMark) {
    FillBoard();
    const std::optional<online::TBoardRows> rows = board_.ReadChatBoard();
    TChatBoardLook look;
    look.New = QImage(40, 16, QImage::Format_ARGB32);
    look.New.fill(QColor(0, 200, 0));
    // Seen up to 55 with the newest at the top: 57 and 56 fill slots 1 and 2 and count as new.
    const QImage seenTo55 = DrawChatBoard(rows, 55, false, look);
    // Each slot has two 25 px bands and the probe sits at x 660, 8 px into a band; slot 3's second
    // band is y 100 + 8 + 25 = 133.
    const auto marked = [&](int slot, int band) {
        return seenTo55.pixelColor(660, 50 * (slot - 1) + 8 + 25 * band) == QColor(0, 200, 0);
    };
    EXPECT_TRUE(marked(1, 0) && marked(1, 1)) << "57";
    EXPECT_TRUE(marked(2, 0) && marked(2, 1)) << "56";
    EXPECT_FALSE(marked(3, 0) || marked(3, 1)) << "55 was seen";
    EXPECT_FALSE(marked(5, 0)) << "an empty slot";
}

TEST_F(FormChatTest, TheHeaderAndTextShowUnderscoresAsBlanks) {
    FillBoard();
    EXPECT_EQ(ChatHeaderText(board_.messages[0]).toStdString(),
              "Moscow : 14 01 12.12.2026 Dorizi-Zizoro 5.7f : Ivan");
    EXPECT_EQ(ChatHeaderText(board_.messages[1]).toStdString(),
              "\xD0\xA2\xD1\x83\xD0\xBB\xD0\xB0 : 13 58 12.12.2026 Dorizi-Zizoro 5.7f : Anna");
    // Row 0 is slot 1 with the newest at the top and slot 10 with it at the bottom; reversed, row
    // 9 is slot 1.
    EXPECT_EQ(ChatSlotOf(0, false), 1);
    EXPECT_EQ(ChatSlotOf(0, true), 10);
    EXPECT_EQ(ChatSlotOf(9, true), 1);
}

TEST_F(FormChatTest, APostSendsTheSanitisedTextAsTheNextNumber) {
    FillBoard();
    state_.ChatSeen = 55;
    state_.ChatCurrent = 57;
    TChatContext context = Context(board_);
    TFormChat window(context);
    window.show();
    window.Edit1()->setText(
        QString::fromUtf8("Hello world? \xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82"));
    window.Button3()->click();

    ASSERT_EQ(board_.posts.size(), 1u);
    const online::TChatPost& post = board_.posts[0];
    // Board 100 and number 58, one above ChatCurrent 57; the blank and the question mark both
    // become underscores.
    EXPECT_EQ(post.Board, 100);
    EXPECT_EQ(post.Score, 58);
    EXPECT_EQ(post.Text, "Hello_world__\xCF\xF0\xE8\xE2\xE5\xF2");
    EXPECT_EQ(post.Stamp, "14_05_12.12.2026_Dorizi-Zizoro");
    EXPECT_EQ(post.Nick, "Ivan");
    EXPECT_EQ(post.City, "Moscow");
    EXPECT_EQ(post.Country, "1-001");
    EXPECT_EQ(post.Sex, "M");
    EXPECT_TRUE(messages_.empty());

    // Seen and newest both move to the posted number, so the new message carries no new mark.
    EXPECT_EQ(state_.ChatSeen, 58);
    EXPECT_EQ(state_.ChatCurrent, 58);
    EXPECT_EQ(ChatFileBytes(), "58\r\n0\r\n0\r\n");
    EXPECT_TRUE(window.Edit1()->text().isEmpty());
    EXPECT_FALSE(window.Edit1()->isEnabled());
    EXPECT_FALSE(window.Button3()->isEnabled());
    EXPECT_TRUE(window.Image3()->isHidden());
    // flags_ is not cleared, so it holds the first drawing's 4 flags and the redraw's 5.
    EXPECT_EQ(flags_.size(), 4u + 5u) << "redrawn with the new message";

    // Passport changes do not shorten the rest after a post.
    window.Button2Click();
    EXPECT_FALSE(window.Edit1()->isEnabled());
    window.Timer1Timer();
    EXPECT_TRUE(window.Edit1()->isEnabled());
    EXPECT_FALSE(window.Image3()->isHidden());
}

TEST_F(FormChatTest, AnEmptyLineSendsNothing) {
    FillBoard();
    TChatContext context = Context(board_);
    TFormChat window(context);
    window.show();
    // Taken after the window's own read, so only a read caused by the click would change it.
    const int reads = board_.reads;
    window.Button3()->click();
    EXPECT_TRUE(board_.posts.empty());
    EXPECT_EQ(board_.reads, reads);
}

TEST_F(FormChatTest, TheChatLineIsOffWhileThePassportIsNotValid) {
    FillBoard();
    passportValid_ = false;
    TChatContext context = Context(board_);
    TFormChat window(context);
    window.show();
    EXPECT_FALSE(window.Edit1()->isEnabled());
    EXPECT_FALSE(window.Button3()->isEnabled());
    // The timer tick does not enable the line while the passport check fails.
    window.Timer1Timer();
    EXPECT_FALSE(window.Edit1()->isEnabled());

    // The passport window makes it valid.
    passportValid_ = true;
    // passportValid_ is set first, so the recheck after the passport window finds it valid.
    window.Button2()->click();
    EXPECT_EQ(passportOpened_, 1);
    EXPECT_TRUE(window.Edit1()->isEnabled());
    EXPECT_EQ(PlayedSounds(), std::vector<std::string>{"WOpenFo"});
}

TEST_F(FormChatTest, TheRefreshPictureRereadsTheBoardAndHides) {
    FillBoard();
    TChatContext context = Context(board_);
    TFormChat window(context);
    window.show();
    const int reads = board_.reads;
    board_.AddOlder(53, "Late", "4-001", "Lima", "M", "s", "t");
    // The click reads the board once and hides the picture until the next timer tick; the timer
    // runs every 15000 ms.
    QTest::mouseClick(window.Image3(), Qt::LeftButton);
    EXPECT_EQ(board_.reads, reads + 1);
    EXPECT_TRUE(window.Image3()->isHidden());
    window.Timer1Timer();
    EXPECT_FALSE(window.Image3()->isHidden());
    EXPECT_EQ(window.Timer1()->interval(), 15000);
}

TEST_F(FormChatTest, ClosingCountsTheShownMessagesAsSeen) {
    FillBoard();
    state_.ChatSeen = 50;
    TChatContext context = Context(board_);
    {
        TFormChat window(context);
        window.show();
        EXPECT_TRUE(TFormChat::IsOpen());
        EXPECT_EQ(state_.ChatSeen, 50) << "the marks stay while the window is open";
        // Escape hides the window; by the time it is destroyed, the seen number has been raised to
        // the newest shown, 57.
        QTest::keyClick(&window, Qt::Key_Escape);
        EXPECT_FALSE(window.isVisible());
    }
    EXPECT_FALSE(TFormChat::IsOpen());
    EXPECT_EQ(state_.ChatSeen, 57);
    EXPECT_EQ(ChatFileBytes(), "57\r\n0\r\n0\r\n");
}

TEST_F(FormChatTest, WithoutTheArtworkPackThePurpleDesignFallsBackToGrey2) {
    // Design 3 with purple dialogs needs the artwork pack, which is absent here, so both settings
    // fall back and the pack's name is reported once.
    settings_.PurpleDialogs = true;
    settings_.DialogDesign = 3;
    TChatContext context = Context(unreachable_);
    TFormChat window(context);
    EXPECT_FALSE(settings_.PurpleDialogs);
    EXPECT_EQ(settings_.DialogDesign, 2);
    EXPECT_EQ(missing_, std::vector<std::string>{"VizIZerov1.dll"});
    EXPECT_EQ(window.windowTitle().toStdString(), "Wxl Games Chat");
    EXPECT_EQ(window.size(), QSize(710, 725));
    EXPECT_EQ(window.Edit1()->maxLength(), 80);
}

TEST_F(FormChatTest, WithTheArtworkPackThePurpleDesignStays) {
    // The pack is written before the window is built, since the fallback happens while the window
    // is built.
    WriteArtPack();
    settings_.PurpleDialogs = true;
    TChatContext context = Context(unreachable_);
    TFormChat window(context);
    EXPECT_TRUE(window.Purple());
    EXPECT_TRUE(missing_.empty());
}

} // namespace
} // namespace viz::chat

// The statistics window: the figures in their cells, a failed read, and the
// like with its nick, its failures and what it remembers.

#include "app/stats/form_stat.h"
#include "app/stats/open_stat.h"
#include "stat_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace viz::stats {
namespace {

using test::StatFixture;

// Each test starts with the like not yet given, so the Like button is enabled unless a test sets
// Liked itself.
class FormStatTest : public StatFixture {
protected:
    void SetUp() override {
        StatFixture::SetUp();
        settings_.Liked = false;
    }

    // Reads one column of the window's kStatLineCount rows as std::strings; column 0 holds the
    // labels and column 1 the values.
    static std::vector<std::string> Column(const TFStat& window, int column) {
        std::vector<std::string> cells;
        for (int row = 0; row < kStatLineCount; ++row) {
            cells.push_back(window.Cell(column, row).toStdString());
        }
        return cells;
    }
};

TEST_F(FormStatTest, TheFiguresStandBesideTheirLabels) {
    FillStatistics();
    TStatContext context = Context(statistics_);
    TFStat window(context);
    window.show();
    EXPECT_EQ(window.windowTitle().toStdString(), "Statistics");
    // The labels come in a fixed order: the four server figures first, then the six game sums.
    EXPECT_EQ(Column(window, 0),
              (std::vector<std::string>{
                  "Number of starts", "Number of unique starts", "Likes", "Last Like",
                  "Games played with PC", "Cycles played with PC", "Winning people (game with PC)",
                  "Loss of people (game with PC)", "Games played Net", "Games played Online"}));
    // Rows 0 to 3 show Stat1 to Stat4 and rows 4 to 9 the first six StatX entries from
    // FillStatistics; the six trailing zeros of StatX have no row.
    EXPECT_EQ(Column(window, 1), (std::vector<std::string>{"1520", "310", "42", "Anna", "900", "45",
                                                           "12000", "3400", "77", "6"}));
    // Opening the window reads the statistics exactly once, which later tests rely on to show that
    // a like updates the cells without a new read.
    EXPECT_EQ(statistics_.reads, 1);
    EXPECT_TRUE(window.ButtonLike()->isEnabled());
    EXPECT_EQ(window.ButtonLike()->text().toStdString(), "I like this game!");
}

TEST_F(FormStatTest, TheLastLikerIsShownInTheProgramsTextAndNoNickLeavesTheCellEmpty) {
    struct Case {
        std::string stored; // as the service lists it, Windows-1251
        std::string shown;
    };
    // Three cases: a nick stored as Windows-1251 bytes must come out as the program's own text,
    // while "#" and an empty string both stand for no liker and leave the cell blank.
    for (const Case& c : {Case{"\xC2\xE0\xF1\xFF", "Вася"}, Case{"#", ""}, Case{"", ""}}) {
        SCOPED_TRACE(c.shown);
        FillStatistics();
        statistics_.stat.Stat4 = c.stored;
        TStatContext context = Context(statistics_);
        TFStat window(context);
        window.show();
        EXPECT_EQ(window.Cell(1, 3).toStdString(), c.shown);
    }
}

// On a failed read only the first value cell carries the notice and the other nine stay empty,
// while the labels remain.
TEST_F(FormStatTest, AFailedReadShowsNoConnectInTheFirstValueOnly) {
    TStatContext context = Context(unreachable_);
    TFStat window(context);
    window.show();
    std::vector<std::string> expected(kStatLineCount);
    expected[0] = "No Connect";
    EXPECT_EQ(Column(window, 1), expected);
    EXPECT_EQ(window.Cell(0, 0).toStdString(), "Number of starts");
    EXPECT_TRUE(window.ButtonLike()->isEnabled()) << "the like may still get through";
}

// The passport nick "Ivan" is sent without opening the nick box. The window then raises the likes
// cell itself from 42 to 43 and writes the liker's name, marks the settings as liked and saves
// them once.
TEST_F(FormStatTest, ALikeWithTheNickOfThePassportCountsAndIsRemembered) {
    FillStatistics();
    TStatContext context = Context(statistics_);
    TFStat window(context);
    window.show();
    window.ButtonLike()->click();
    EXPECT_TRUE(nickOffers_.empty()) << "the passport has a nick";
    EXPECT_EQ(statistics_.likes, std::vector<std::string>{"Ivan"});
    EXPECT_FALSE(window.ButtonLike()->isEnabled());
    EXPECT_EQ(window.Cell(1, 2).toStdString(), "43");
    EXPECT_EQ(window.Cell(1, 3).toStdString(), "Ivan");
    EXPECT_EQ(window.Cell(1, 0).toStdString(), "1520") << "the other figures stay";
    EXPECT_EQ(statistics_.reads, 1) << "the figures are not read again";
    EXPECT_TRUE(settings_.Liked);
    EXPECT_EQ(saves_, 1);
    EXPECT_TRUE(messages_.empty());

    // Once is enough: a second click sends nothing.
    window.ButtonLike()->click();
    EXPECT_EQ(statistics_.likes.size(), 1u);
    EXPECT_EQ(saves_, 1);
}

// The button is off, and even a direct call of the click handler sends nothing, so the handler
// checks the Liked setting itself rather than relying on the button being disabled.
TEST_F(FormStatTest, APlayerWhoLikedTheGameFindsTheButtonOff) {
    FillStatistics();
    settings_.Liked = true;
    TStatContext context = Context(statistics_);
    TFStat window(context);
    window.show();
    EXPECT_FALSE(window.ButtonLike()->isEnabled());
    window.ButtonLike()->click();
    window.ButtonLikeClick();
    EXPECT_TRUE(statistics_.likes.empty());
    EXPECT_EQ(saves_, 0);
}

// "Incognito" counts as having no nick, so the box is asked. The first five answers are refused,
// each playing WWrongs; "Thirteen_1234" is one character longer than the box's twelve. The sixth,
// "  Petr_1 ", is accepted after trimming and becomes the passport nick.
TEST_F(FormStatTest, AnIncognitoPlayerIsAskedForANickUntilAValidOneComes) {
    FillStatistics();
    settings_.TopNick = "Incognito";
    nickAnswers_ = {QString("A"),    QString("Bad nick"),      QString("Incognito"),
                    QString("Вася"), QString("Thirteen_1234"), QString("  Petr_1 ")};
    TStatContext context = Context(statistics_);
    TFStat window(context);
    window.show();
    window.ButtonLike()->click();
    // The first offer is empty rather than "Incognito"; every later offer repeats the answer that
    // was just refused.
    EXPECT_EQ(nickOffers_,
              (std::vector<QString>{"", "A", "Bad nick", "Incognito", "Вася", "Thirteen_1234"}))
        << "each box offers what was typed before";
    EXPECT_EQ(settings_.TopNick, "Petr_1") << "the passport keeps the nick";
    EXPECT_EQ(statistics_.likes, std::vector<std::string>{"Petr_1"});
    EXPECT_EQ(window.Cell(1, 3).toStdString(), "Petr_1");
    EXPECT_EQ(PlayedSounds(), std::vector<std::string>(5, "WWrongs"));
    EXPECT_TRUE(settings_.Liked);
    EXPECT_EQ(saves_, 1);
}

// Both an "Incognito" and an empty passport nick open the box. The refused "x" leads to a second
// asking, which cancels, so nothing is sent, saved or changed.
TEST_F(FormStatTest, CancellingTheNickBoxSendsNothing) {
    FillStatistics();
    for (const std::string& nick : {std::string("Incognito"), std::string("")}) {
        SCOPED_TRACE(nick);
        settings_.TopNick = nick;
        nickOffers_.clear();
        nickAnswers_ = {QString("x"), std::nullopt};
        TStatContext context = Context(statistics_);
        TFStat window(context);
        window.show();
        window.ButtonLike()->click();
        EXPECT_EQ(nickOffers_.size(), 2u);
        EXPECT_EQ(settings_.TopNick, nick);
        EXPECT_TRUE(statistics_.likes.empty());
        EXPECT_TRUE(window.ButtonLike()->isEnabled());
        EXPECT_EQ(window.Cell(1, 2).toStdString(), "42");
        EXPECT_FALSE(settings_.Liked);
        EXPECT_EQ(saves_, 0);
    }
}

// With AskNick cleared, the window falls back to a real QInputDialog, which the test must answer
// from inside its modal loop.
TEST_F(FormStatTest, WithoutAScriptTheNickBoxIsTitledNickAndTakesTwelveCharacters) {
    FillStatistics();
    settings_.TopNick = "Incognito";
    TStatContext context = Context(statistics_);
    context.AskNick = nullptr;
    TFStat window(context);
    window.show();
    std::vector<std::string> titles;
    int maxLength = 0;
    QTimer answer;
    // The click blocks in the dialog's event loop, so this timer is the only code that can run
    // meanwhile. It ignores ticks when no input dialog is the active modal widget.
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = dynamic_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        titles.push_back(box->windowTitle().toStdString());
        auto* line = box->findChild<QLineEdit*>();
        // A failing ASSERT here only returns from the lambda, not from the test.
        ASSERT_NE(line, nullptr);
        maxLength = line->maxLength();
        // A blank is refused first; the second box gets a good nick.
        line->setText(titles.size() == 1 ? "Olga K" : "Olga_K");
        box->accept();
    });
    // The timer has to be running before the click, because the click does not return until the
    // dialog has been answered.
    answer.start(5);
    window.ButtonLike()->click();
    answer.stop();
    EXPECT_EQ(titles, (std::vector<std::string>{"Nick", "Nick"}));
    EXPECT_EQ(maxLength, 12);
    EXPECT_EQ(settings_.TopNick, "Olga_K");
    EXPECT_EQ(statistics_.likes, std::vector<std::string>{"Olga_K"});
}

// A failed like shows one message, plays WWrongs and leaves the figures, the button and the
// settings untouched, so it can be tried again.
TEST_F(FormStatTest, AFailedLikeSaysSoAndMayBeTriedAgain) {
    FillStatistics();
    statistics_.likeFails = true;
    TStatContext context = Context(statistics_);
    TFStat window(context);
    window.show();
    window.ButtonLike()->click();
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0].toStdString(), "Could not connect to server!");
    EXPECT_EQ(PlayedSounds(), std::vector<std::string>{"WWrongs"});
    EXPECT_TRUE(window.ButtonLike()->isEnabled());
    EXPECT_EQ(window.Cell(1, 2).toStdString(), "42");
    EXPECT_EQ(window.Cell(1, 3).toStdString(), "Anna");
    EXPECT_FALSE(settings_.Liked);
    EXPECT_EQ(saves_, 0);

    statistics_.likeFails = false;
    window.ButtonLike()->click();
    // The fake records the nick before it checks likeFails, so the failed attempt and the retry
    // both appear here.
    EXPECT_EQ(statistics_.likes, (std::vector<std::string>{"Ivan", "Ivan"}));
    EXPECT_EQ(window.Cell(1, 2).toStdString(), "43");
    EXPECT_FALSE(window.ButtonLike()->isEnabled());
    EXPECT_TRUE(settings_.Liked);
    EXPECT_EQ(saves_, 1);
}

// With no figures read, the likes cell stays empty rather than showing a count made up from
// nothing, yet the liker's name is still shown.
TEST_F(FormStatTest, ALikeAfterAFailedReadNamesTheLikerAndInventsNoFigures) {
    statistics_.readFails = true;
    TStatContext context = Context(statistics_);
    TFStat window(context);
    window.show();
    window.ButtonLike()->click();
    EXPECT_EQ(statistics_.likes, std::vector<std::string>{"Ivan"});
    EXPECT_EQ(window.Cell(1, 0).toStdString(), "No Connect");
    EXPECT_EQ(window.Cell(1, 2).toStdString(), "");
    EXPECT_EQ(window.Cell(1, 3).toStdString(), "Ivan");
    EXPECT_TRUE(settings_.Liked);
}

// Escape hides the window; the Close button hides it with an Accepted result. Neither path sends a
// like.
TEST_F(FormStatTest, EscapeAndCloseCloseTheWindow) {
    FillStatistics();
    TStatContext context = Context(statistics_);
    {
        TFStat window(context);
        window.show();
        QTest::keyClick(&window, Qt::Key_Escape);
        EXPECT_FALSE(window.isVisible());
    }
    {
        TFStat window(context);
        window.show();
        window.ButtonClose()->click();
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(window.result(), QDialog::Accepted);
    }
    EXPECT_TRUE(statistics_.likes.empty());
}

// OpenStatistics shows the window modally and returns only when it closes, so this zero-delay
// timer runs inside the modal loop. It reads the first value, likes and closes the window. Opening
// plays the WOpenFo sound.
TEST_F(FormStatTest, OpeningPlaysTheSoundAndShowsTheWindowModally) {
    FillStatistics();
    TStatContext context = Context(statistics_);
    std::string firstValue;
    QTimer::singleShot(0, [&] {
        if (auto* window = dynamic_cast<TFStat*>(QApplication::activeModalWidget())) {
            firstValue = window->Cell(1, 0).toStdString();
            window->ButtonLike()->click();
            window->close();
        }
    });
    OpenStatistics(nullptr, context);
    EXPECT_EQ(firstValue, "1520");
    EXPECT_EQ(statistics_.likes, std::vector<std::string>{"Ivan"});
    EXPECT_EQ(PlayedSounds(), std::vector<std::string>{"WOpenFo"});
}

} // namespace
} // namespace viz::stats

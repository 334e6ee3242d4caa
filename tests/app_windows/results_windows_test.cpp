// The end-of-cycle, general score and local top ten windows.

#include "app/windows/count_window.h"
#include "app/windows/end_game_window.h"
#include "app/windows/top_ten_window.h"
#include "windows_fixture.h"

namespace viz::windows {
namespace {

using test::WindowsFixture;

// Collects the text of each row, in order, for a compact comparison.
std::vector<std::string> Texts(const TEndLayout& layout) {
    std::vector<std::string> out;
    for (const TEndTextRow& row : layout.Rows) {
        out.push_back(row.Text.toStdString());
    }
    return out;
}

TEST(EndLayout, ClubPlayerFourthInTheLocalTopTen) {
    // The first argument holds the place, result, bonus and player kind with level. The next
    // arguments are the purple flag and the language.
    const TEndLayout l = MakeEndLayout({4, 312, 0, {TPlayerKind::Club, 1}}, false, i18n::kEnglish);
    // Place 4 for a Club player of level 1 falls in the top ten but is not first, which gives the
    // Good case.
    EXPECT_EQ(l.Case, TEndCase::Good);
    EXPECT_EQ(Texts(l),
              (std::vector<std::string>{"CONGRATULATIONS!!!", "Good result!", "Result: 312",
                                        "You have hitted in top ten players!"}));
    EXPECT_TRUE(l.Medal);
    // The place goes into the picture name as two digits, so 4 becomes GPlace04.
    EXPECT_EQ(l.PlacePicture, "GPlace04");
    EXPECT_EQ(l.MedalY, 370);
    EXPECT_EQ(l.Sound, "WFiGood");
    EXPECT_EQ(l.Animation, "GEndGood");
    // The still frame depends on the case: 24 for Good, 3 for Bad and 25 for Best.
    EXPECT_EQ(l.StillFrame, 24);
    EXPECT_EQ(l.Rows[0].Y, 100);
    // In the grey design without a bonus, the four rows run from y 100 to y 325.
    EXPECT_EQ(l.Rows[3].Y, 325);
    EXPECT_EQ(l.Rows[0].Colour, QColor(128, 0, 0));
    EXPECT_EQ(l.Rows[2].Colour, QColor(0, 128, 0));
    EXPECT_EQ(l.Emblem, "GClubF");
    EXPECT_FALSE(l.Bonus);
}

TEST(EndLayout, AccountPlayer37thInTheWorldTopTen) {
    const TEndLayout l =
        MakeEndLayout({37, 150, 0, {TPlayerKind::Account, 3}}, false, i18n::kEnglish);
    // Place 37 is outside the top ten, so the result row also states the place.
    EXPECT_EQ(l.Case, TEndCase::Bad);
    EXPECT_EQ(Texts(l),
              (std::vector<std::string>{"Our regrets...", "Your result keeps to wish best",
                                        "Result: 150 ; Place: 37",
                                        "You have not hitted in ten best players..."}));
    EXPECT_FALSE(l.Medal);
    EXPECT_EQ(l.Sound, "WFiBads");
    EXPECT_EQ(l.StillFrame, 3);
    EXPECT_EQ(l.StopAt, -1) << "the bad animation loops";
    EXPECT_TRUE(l.AccountPicture);
    EXPECT_EQ(l.Rows[0].Colour, QColor(0, 0, 128));

    // Place 0 with a default player also gives the Bad case. Here the purple flag is set.
    const TEndLayout none = MakeEndLayout({0, -40, 0, {}}, true, i18n::kEnglish);
    EXPECT_EQ(none.Rows[2].Text.toStdString(), "Result: -40");
    EXPECT_EQ(none.Rows[2].Colour, QColor(255, 0, 0)) << "purple: R3 in red for the bad case";
}

TEST(EndLayout, AccountPlayerFirstWithTheBonus) {
    // The Best case is checked in both designs, because their positions and colours differ.
    for (bool purple : {false, true}) {
        const TEndLayout l =
            MakeEndLayout({1, 555, 25, {TPlayerKind::Account, 3}}, purple, i18n::kEnglish);
        EXPECT_EQ(l.Case, TEndCase::Best);
        EXPECT_EQ(Texts(l), (std::vector<std::string>{"CONGRATULATIONS!!!",
                                                      "Your result - the best!", "Result: 555",
                                                      "You become the Vice-Zizovi of the order!"}));
        ASSERT_TRUE(l.Bonus);
        EXPECT_EQ(l.BonusLine.Text.toStdString(), "You get 25 Dide!!!");
        EXPECT_EQ(l.BonusLine.Colour, QColor(255, 0, 0));
        EXPECT_EQ(l.PlacePicture, "GPlace01");
        EXPECT_EQ(l.StillFrame, 25);
        if (purple) {
            EXPECT_EQ(l.Rows[0].Y, 40);
            EXPECT_EQ(l.BonusLine.Y, 300);
            EXPECT_EQ(l.Rows[0].Colour, QColor(255, 255, 0));
            EXPECT_EQ(l.Emblem, "GifB");
        } else {
            // In the grey design with a bonus, the rows step by 40 from 80, followed by the medal
            // at 240 and the bonus line at 360.
            EXPECT_EQ((std::vector<int>{l.Rows[0].Y, l.Rows[1].Y, l.Rows[2].Y, l.Rows[3].Y}),
                      (std::vector<int>{80, 120, 160, 200}));
            EXPECT_EQ(l.MedalY, 240);
            EXPECT_EQ(l.BonusLine.Y, 360);
            EXPECT_EQ(l.Rows[0].Colour, QColor(128, 0, 128));
        }
    }
    // A bonus that could not be granted keeps the ordinary rows.
    const TEndLayout failed =
        MakeEndLayout({1, 555, -1, {TPlayerKind::Account, 3}}, false, i18n::kEnglish);
    EXPECT_FALSE(failed.Bonus);
    EXPECT_EQ(failed.Rows[0].Y, 100);
}

TEST(EndLayout, FourthRowOfTheBestCaseByPlayerKind) {
    const struct {
        TPlayerInfo player;
        const char* r4;
    } cases[] = {{{TPlayerKind::Club, 1}, "You become a Master of the Order!"},
                 {{TPlayerKind::Lan, 1}, "You become a Bachelor of the Order!"},
                 {{TPlayerKind::Club, 2}, nullptr}};
    for (const auto& c : cases) {
        const TEndLayout l = MakeEndLayout({1, 99, 0, c.player}, false, i18n::kEnglish);
        if (c.r4) {
            ASSERT_EQ(l.Rows.size(), 4u);
            EXPECT_EQ(l.Rows[3].Text.toStdString(), c.r4);
        } else {
            EXPECT_EQ(l.Rows.size(), 3u);
        }
    }
}

class ResultsWindows : public WindowsFixture {};

TEST_F(ResultsWindows, EndGamePlaysTheCaseSoundAndStandsStillWithoutAnimation) {
    // With GifAnimation off, the animation object still exists but stays on the case's still
    // frame.
    settings_.GifAnimation = false;
    TFormEndGame window(*context_, {4, 312, 0, {TPlayerKind::Club, 1}});
    EXPECT_EQ(window.windowTitle().toStdString(), "The completion of game");
    EXPECT_EQ(window.size(), QSize(560, 705));
    ASSERT_NE(window.Animation(), nullptr);
    EXPECT_EQ(window.Animation()->CurrentFrame(), 24);
    // The sound named by the layout is played through the fixture's player. PlayedSounds returns
    // the names it recorded.
    table::PlaySoundResource(*resources_, sound_, window.Layout().Sound, false, true);
    EXPECT_EQ(PlayedSounds(), std::vector<std::string>{"WFiGood"});

    // Design 3 makes the window 55 pixels taller. The default player with place 0 is the Bad case,
    // so its still frame is 3.
    settings_.DialogDesign = 3;
    TFormEndGame tall(*context_, {0, 10, 0, {}});
    EXPECT_EQ(tall.size(), QSize(560, 760));
    EXPECT_EQ(tall.Animation()->CurrentFrame(), 3);
}

TEST(GeneralScore, SevenRowsInOrderAndTheLamp) {
    // The seven count strings appear as rows 0 to 6 in the same order. Only the label rows are not
    // sequential.
    TCount count{"41", "1", "0", "12", "12", "  1,50", "  1,62"};
    const auto rows = GeneralScoreRows(count);
    EXPECT_EQ(rows[0].LabelRow, 84);
    EXPECT_EQ(rows[0].Value, "41");
    EXPECT_EQ(rows[3].LabelRow, 81);
    EXPECT_EQ(rows[6].Value, "  1,62");
    // The lamp picture depends on the kind and level: Club level 1 and Club level 2 get different
    // lamps.
    EXPECT_EQ(CountLamp({TPlayerKind::Club, 1}), "LampR24");
    EXPECT_EQ(CountLamp({TPlayerKind::Club, 2}), "LampY24");
    EXPECT_EQ(CountLamp({TPlayerKind::Account, 3}), "LampG24");
    // The grey design shows two emblems. The purple design uses one and leaves the second empty.
    EXPECT_EQ(CountEmblems({TPlayerKind::Account, 3}, false),
              (std::array<std::string, 2>{"GClubA", "GClubB"}));
    EXPECT_EQ(CountEmblems({TPlayerKind::Lan, 1}, true), (std::array<std::string, 2>{"GifG", ""}));
}

TEST_F(ResultsWindows, GeneralScoreCaptionAndSize) {
    TFormCount window(*context_, TCount{"1", "1", "0", "0", "0", "  0,00", "  0,00"}, "Mr.X",
                      {TPlayerKind::Club, 1});
    // The caption is "Player:" followed by two spaces and the nick.
    EXPECT_EQ(window.windowTitle().toStdString(), "Player:  Mr.X");
    EXPECT_EQ(window.size(), QSize(325, 525));
}

TEST_F(ResultsWindows, TopTenReadsTheClubFileOfTheMode) {
    // false writes the local club file and true writes the net club file, which is removed at 488.
    WriteClubFile(false, {{"Alexander", 420}, {"Bob", 300}, {"Cy", -15}});
    WriteClubFile(true, {{"Lan Larry", 77}});
    {
        TFormTopTen window(*context_);
        EXPECT_EQ(window.size(), QSize(460, 700));
        // Names are padded, so only the first nine characters are compared.
        EXPECT_EQ(window.Rows()[0].Name.substr(0, 9), "Alexander");
        // Scores are right-aligned to six characters, including the minus sign.
        EXPECT_EQ(window.Rows()[0].Score, "   420");
        EXPECT_EQ(window.Rows()[2].Score, "   -15");
    }
    // NetGame makes the window read the net club file.
    settings_.NetGame = true;
    TFormTopTen net(*context_);
    EXPECT_EQ(net.Rows()[0].Name.substr(0, 9), "Lan Larry");

    // A club file that has gone shows an empty list.
    std::filesystem::remove(dir_ / "Vizovu3.net");
    TFormTopTen gone(*context_);
    // A missing club file leaves the rows empty instead of failing.
    EXPECT_TRUE(gone.Rows()[0].Name.empty());
}

} // namespace
} // namespace viz::windows

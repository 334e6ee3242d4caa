// The send-result window: "Send" and the passport, the post and its place,
// and a post that fails.

#include "app/world/form_server_write.h"
#include "online/profile/passport.h"
#include "online/world/world_boards.h"
#include "world_fixture.h"

#include <QAbstractButton>

namespace viz::world {
namespace {

using test::WorldFixture;

class FormServerWriteTest : public WorldFixture {};

TEST_F(FormServerWriteTest, SendPostsThePassportWithTheScoreAndShowsThePlace) {
    FillBoards();
    settings_.TopNick = "Bob_77";
    settings_.TopCity = "Тула";
    settings_.TopCountry = "3-002";
    settings_.TopSex = "W";
    TWorldContext context = Context(board_);
    TFormServerWrite window(context, 350);
    window.show();
    ASSERT_TRUE(window.ButtonSend()->isEnabled());
    EXPECT_FALSE(window.Place());
    window.ButtonSend()->click();
    ASSERT_EQ(board_.posts.size(), 1u);
    const online::world::TWorldResult expected{
        online::world::kWindowsBoard, "Bob_77", "\xD2\xF3\xEB\xE0", "3-002", "F", 350};
    EXPECT_EQ(board_.posts[0], expected);
    EXPECT_EQ(window.Place(), 8) << "350 lies between the 7th (360) and the 8th (340) row";
    EXPECT_FALSE(window.ButtonSend()->isEnabled()) << "one result per window";
    window.ButtonSend()->click();
    EXPECT_EQ(board_.posts.size(), 1u);
    EXPECT_TRUE(messages_.empty());

    // The passport does not turn sending on again.
    window.ButtonPassport()->click();
    EXPECT_FALSE(window.ButtonSend()->isEnabled());
}

TEST_F(FormServerWriteTest, AFailedPostSaysSoAndLeavesSendOn) {
    TWorldContext context = Context(unreachable_);
    TFormServerWrite window(context, 120);
    window.show();
    window.ButtonSend()->click();
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0].toStdString(), "Unable to write the result of the game!");
    EXPECT_EQ(PlayedSounds(), std::vector<std::string>{"WWrongs"});
    EXPECT_FALSE(window.Place());
    EXPECT_TRUE(window.ButtonSend()->isEnabled()) << "the player may try again";
}

TEST_F(FormServerWriteTest, AnInvalidPassportKeepsSendOffUntilThePassportIsMended) {
    passportValid_ = false;
    TWorldContext context = Context(board_);
    TFormServerWrite window(context, 90);
    window.show();
    EXPECT_FALSE(window.ButtonSend()->isEnabled());
    window.ButtonSend()->click();
    EXPECT_TRUE(board_.posts.empty());

    onPassport_ = [this] { passportValid_ = true; };
    window.ButtonPassport()->click();
    EXPECT_EQ(passportOpened_, 1);
    EXPECT_EQ(PlayedSounds(), std::vector<std::string>{"WOpenFo"});
    EXPECT_TRUE(window.ButtonSend()->isEnabled());

    context.PassportAllowsPosting = {};
    context.OpenPassport = {};
    TFormServerWrite bare(context, 90);
    EXPECT_FALSE(bare.ButtonSend()->isEnabled()) << "no passport check, no sending";
    EXPECT_FALSE(bare.ButtonPassport()->isEnabled());
}

TEST_F(FormServerWriteTest, ThePassportRulesDecideWhetherSendIsOn) {
    struct Case {
        const char* Nick;
        const char* City;
        bool Send;
    };
    const Case cases[] = {
        {"Ivan", "Moscow", true},
        {"Ivan Petrov", "Moscow", false},   // a blank
        {"ThirteenChar1", "Moscow", false}, // longer than 12
        {"TwelveChars1", "Moscow", true},
        {"Ivan", "Тула", true}, // a yellow city
        {"Ivan", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Nick);
        settings_.TopNick = c.Nick;
        settings_.TopCity = c.City;
        TWorldContext context = Context(board_);
        context.PassportAllowsPosting = [this] {
            return online::profile::PassportAllowsPosting(settings_);
        };
        TFormServerWrite window(context, 10);
        EXPECT_EQ(window.ButtonSend()->isEnabled(), c.Send);
    }
}

} // namespace
} // namespace viz::world

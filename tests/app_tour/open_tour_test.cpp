// Opening the lobby: only for a signed-in account, with the opening sound.

#include "app/tour/form_tour3.h"
#include "app/tour/open_tour.h"
#include "tour_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>

namespace viz::tour {
namespace {

class OpenTourTest : public test::TourFixture {};

// The false argument makes the call refuse, yet the opening sound still plays and the table
// service is never read.
TEST_F(OpenTourTest, WithoutAnAccountTheLobbyAsksToLogIn) {
    TTourContext context = Context();
    EXPECT_FALSE(OpenTournamentLobby(nullptr, context, false));
    EXPECT_EQ(attentions_, std::vector<QString>{"Log in to your account!"});
    EXPECT_EQ(PlayedSounds(), std::vector<std::string>{"WOpenFo"});
    EXPECT_EQ(service_.tableReads, 0);
}

TEST_F(OpenTourTest, ASignedInPlayerGetsTheLobby) {
    TTourContext context = Context();
    bool shown = false;
    // A zero-delay timer fires only once an event loop runs, here the modal lobby's own, so it can
    // find the lobby as the active modal widget and close it with OK.
    QTimer::singleShot(0, [&] {
        auto* lobby = dynamic_cast<TFTour3*>(QApplication::activeModalWidget());
        shown = lobby != nullptr;
        if (lobby) {
            lobby->ButtonOk()->click();
        }
    });
    EXPECT_TRUE(OpenTournamentLobby(nullptr, context, true));
    EXPECT_TRUE(shown);
    EXPECT_TRUE(attentions_.empty());
    // Opening the lobby reads the tables exactly once.
    EXPECT_EQ(service_.tableReads, 1);
}

} // namespace
} // namespace viz::tour

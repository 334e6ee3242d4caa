// Pictures of the tournament lobby and the tournament top ten in a grey
// design and the purple design, kept under the build folder for review.

#include "app/tour/form_tour3.h"
#include "app/tour/form_tour_top10.h"
#include "tour_fixture.h"

#include <QAbstractButton>
#include <QDir>

namespace viz::tour {
namespace {

// The bool parameter picks the design: true for purple, false for grey.
class TourScreenshots : public test::TourFixture, public ::testing::WithParamInterface<bool> {
protected:
    void Save(QWidget& window, const QString& name) {
        const QString dir = VIZ_SCREENSHOT_DIR;
        QDir().mkpath(dir);
        // The design suffix gives names such as "tour-lobby-purple.png" or "tour-lobby-grey2.png";
        // mkpath above succeeds also when the folder already exists.
        const QString file = dir + "/" + name + (GetParam() ? "-purple" : "-grey2") + ".png";
        EXPECT_TRUE(window.grab().save(file)) << file.toStdString();
    }
    void SetUp() override {
        TourFixture::SetUp();
        // The art pack is written before any window is built, so the lobby can find its artwork.
        WriteArtPack();
        settings_.PurpleDialogs = GetParam();
        // Six players spread over tables 1, 2 and 6; table 6 is full, and table 2 has only seat 1
        // taken.
        service_.Sit(1, 1, "Olga", 120);
        service_.Sit(1, 2, "Hans", 75);
        service_.Sit(2, 1, "Joe", 310);
        service_.Sit(6, 1, "Marie", 42);
        service_.Sit(6, 2, "Pavel", 18);
        service_.Sit(6, 3, "Chen", 230);
        service_.standing = online::tournament::TStanding{340, 17, 1510};
        service_.place = 12;
    }
};

TEST_P(TourScreenshots, Lobby) {
    TTourContext context = Context();
    TFTour3 window(context);
    // This checks that the PurpleDialogs setting reached the window before the picture is taken.
    ASSERT_EQ(window.Purple(), GetParam());
    window.show();
    // Seat 2 of table 2 is free, so the click sends a seat request before the picture.
    window.SeatButtonAt(2, 2)->click();
    Save(window, "tour-lobby");
}

TEST_P(TourScreenshots, TopTen) {
    online::TBoardRows rows = online::EmptyBoardRows(91);
    const char* const nicks[] = {"Olga", "Hans", "Joe", "Marie", "Pavel", "Chen", "Ivan"};
    const char* const countries[] = {"Russia",         "Germany", "United_States", "France",
                                     "Czech_Republic", "China",   "Russia"};
    for (std::size_t i = 0; i < 7; ++i) {
        rows[i].Place = static_cast<int>(i) + 1;
        rows[i].Nick = nicks[i];
        rows[i].City = "City" + std::to_string(i + 1);
        rows[i].Country = countries[i];
        // Even rows get "F" and odd rows "M"; the scores fall by 70, from 900 to 480.
        rows[i].R07 = i % 2 ? "M" : "F";
        rows[i].Score = 900 - 70 * static_cast<int>(i);
    }
    service_.topTen = rows;
    service_.place = 7;
    TTourContext context = Context();
    TFormTourTop10 window(context);
    window.show();
    Save(window, "tour-top-ten");
    service_.place = 12;
    // Reload reads again after the place moves from 7 to 12, so the second picture shows a number
    // instead of a medal.
    window.Reload();
    Save(window, "tour-top-ten-place-12");
}

TEST_P(TourScreenshots, ServerOff) {
    service_.online = false;
    TTourContext context = Context();
    TFTour3 window(context);
    window.show();
    Save(window, "tour-lobby-server-off");
}

// Bool() runs each test twice, once per design, giving two pictures per name.
INSTANTIATE_TEST_SUITE_P(Designs, TourScreenshots, ::testing::Bool());

} // namespace
} // namespace viz::tour

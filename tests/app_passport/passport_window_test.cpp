// The passport window offscreen: the lists write the country code, the edits
// write the settings, and the window stays open while a field is invalid.

#include "app/passport/passport_window.h"
#include "tests/support/online_window_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTimer>
#include <gtest/gtest.h>

namespace viz::passport {
namespace {

using online::profile::TLamp;

class PassportWindow : public viz::test::OnlineWindowFixture {
protected:
    PassportWindow() : OnlineWindowFixture("viz-passport-") {}

    void SetUp() override {
        OnlineWindowFixture::SetUp();
        settings_.TopNick = "Incognito";
    }
};

TEST_F(PassportWindow, OpensOnTheStoredCountry) {
    settings_.TopCountry = "6-054";
    settings_.TopSex = "W";
    TFormServerInfo window(*window_);
    EXPECT_EQ(window.windowTitle(), "My Passport");
    EXPECT_EQ(window.ComboContinent()->count(), 6);
    EXPECT_EQ(window.ComboContinent()->currentIndex(), 5);
    EXPECT_EQ(window.ComboCountry()->count(), 55);
    EXPECT_EQ(window.ComboCountry()->currentIndex(), 54);
    EXPECT_EQ(window.ComboSex()->currentIndex(), 1);
    EXPECT_EQ(window.EditNick()->maxLength(), 12);
    EXPECT_EQ(window.EditCity()->maxLength(), 15);
    EXPECT_FALSE(window.Changed());
}

TEST_F(PassportWindow, ContinentAndCountryWriteTheCode) {
    TFormServerInfo window(*window_);
    window.ComboContinent()->setCurrentIndex(5);
    EXPECT_EQ(settings_.TopCountry, "6-000");
    EXPECT_EQ(window.ComboCountry()->count(), 55);
    EXPECT_EQ(window.ComboCountry()->currentIndex(), 0);
    window.ComboCountry()->setCurrentIndex(54);
    EXPECT_EQ(settings_.TopCountry, "6-054");
    window.ComboContinent()->setCurrentIndex(3);
    EXPECT_EQ(settings_.TopCountry, "4-000");
    EXPECT_EQ(window.ComboCountry()->count(), 15);
    window.ComboCountry()->setCurrentIndex(7);
    EXPECT_EQ(settings_.TopCountry, "4-007");
    EXPECT_EQ(window.ComboCountry()->currentText(), "Falkland Islands");
    EXPECT_TRUE(window.Changed());
}

TEST_F(PassportWindow, EditsWriteTheSettingsAndLightTheLamps) {
    TFormServerInfo window(*window_);
    EXPECT_EQ(window.NickLamp(), TLamp::Green);
    window.EditCity()->setText("Москва");
    EXPECT_EQ(settings_.TopCity, "Москва");
    EXPECT_EQ(window.CityLamp(), TLamp::Yellow);
    window.EditNick()->setText("Zizovi_1");
    EXPECT_EQ(settings_.TopNick, "Zizovi_1");
    window.ComboSex()->setCurrentIndex(1);
    EXPECT_EQ(settings_.TopSex, "W");
    window.ComboSex()->setCurrentIndex(0);
    EXPECT_EQ(settings_.TopSex, "M");
}

TEST_F(PassportWindow, ClosingIsRefusedWhileNickOrCityIsRed) {
    TFormServerInfo window(*window_);
    window.show();
    window.EditCity()->setFocus();
    window.EditNick()->setText("Mr X");
    window.EditCity()->setText("X");
    ASSERT_EQ(window.NickLamp(), TLamp::Red);
    ASSERT_EQ(window.CityLamp(), TLamp::Red);

    window.OkButton()->click();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.focusWidget(), window.EditNick()) << "the nick is mended first";
    EXPECT_FALSE(sound_.played.empty()) << "the refusal sounds";

    window.EditNick()->setText("Mr.X");
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.focusWidget(), window.EditCity());

    window.EditCity()->setText("Kyiv");
    window.reject();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(settings_.TopNick, "Mr.X");
    EXPECT_EQ(settings_.TopCity, "Kyiv");
}

TEST_F(PassportWindow, ShowPassportReportsAChange) {
    const auto closeWith = [](const QString& nick) {
        QTimer::singleShot(0, [nick] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* window = dynamic_cast<TFormServerInfo*>(widget);
                    window && window->isVisible()) {
                    window->EditNick()->setText(nick);
                    window->OkButton()->click();
                }
            }
        });
    };
    closeWith("Incognito");
    EXPECT_FALSE(ShowPassport(nullptr, *window_));
    closeWith("Zizovi");
    EXPECT_TRUE(ShowPassport(nullptr, *window_));
    EXPECT_EQ(settings_.TopNick, "Zizovi");
}

TEST_F(PassportWindow, EmptyFieldsOpenWithTheDefaults) {
    settings_.TopNick.clear();
    settings_.TopCountry.clear();
    settings_.TopCity.clear();
    settings_.TopSex.clear();
    TFormServerInfo window(*window_);
    EXPECT_EQ(window.EditNick()->text(), "Incognito");
    EXPECT_EQ(window.EditCity()->text(), "Moscow");
    EXPECT_EQ(settings_.TopCountry, "1-001");
    EXPECT_EQ(window.ComboCountry()->currentText(), "Russia");
    EXPECT_EQ(settings_.TopSex, "M");
    EXPECT_TRUE(window.Changed());
}

TEST_F(PassportWindow, RussianShowsRussianNames) {
    settings_.Language = 1;
    TFormServerInfo window(*window_);
    EXPECT_EQ(window.windowTitle(), "Мой паспорт");
    EXPECT_EQ(window.ComboCountry()->currentText(), "Россия");
    EXPECT_EQ(window.ComboContinent()->itemText(0), "Европа");
}

TEST_F(PassportWindow, Screenshots) {
    const QString dir = VIZ_SCREENSHOT_DIR;
    QDir().mkpath(dir);
    const struct {
        int Design;
        int Language;
        const char* Country;
        const char* City;
        const char* Name;
    } shots[] = {{2, 0, "1-001", "Moscow", "passport-grey2"},
                 {3, 0, "4-007", "Stanley", "passport-grey3"},
                 {2, 1, "2-046", "Москва", "passport-grey2-rus"}};
    for (const auto& shot : shots) {
        settings_.DialogDesign = static_cast<std::uint8_t>(shot.Design);
        settings_.Language = static_cast<std::uint8_t>(shot.Language);
        settings_.TopCountry = shot.Country;
        settings_.TopCity = shot.City;
        TFormServerInfo window(*window_);
        window.show();
        const QString file = dir + "/" + shot.Name + ".png";
        EXPECT_TRUE(window.grab().save(file)) << file.toStdString();
    }
}

} // namespace
} // namespace viz::passport

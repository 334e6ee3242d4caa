// The station list as the radio window reads it, and the radio's state file.

#include "i18n/cp1251.h"
#include "online/radio/radio_countries.h"
#include "online/radio/radio_resources.h"
#include "online/radio/radio_state.h"
#include "online/radio/station_catalogue.h"
#include "online/radio/station_list.h"
#include "storage/safe_file.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace viz::online::radio {
namespace {

namespace fs = std::filesystem;

const char* const kBase = "http://127.0.0.1:8091/";

// A station list with comments, a commented-out station, short and broken
// lines, a missing logo field, an empty logo field and a Cyrillic name.
std::string Fixture() {
    return i18n::Utf8ToCp1251(
        "# Stations, one a line\r\n"
        "#UK0#COMMENT#Commented out#United Kingdom#http://x/c.mp3#RRADIO_LOGO_C\r\n"
        "UK0#BRITONE#Radio Brit One#United Kingdom#http://h/b1.mp3#RRADIO_LOGO_B1\r\n"
        "RUS#MOSKVA1#Радио Москва#Russian Federation#http://h/m.mp3#RRADIO_LOGO_M\r\n"
        "UK0#BRITTWO#Brit Two#United Kingdom#http://h/b2.mp3\r\n"
        "UK0#BRITTRE#Brit Three#United Kingdom#http://h/b3.mp3#\n"
        "UK0\r\n"
        "UK0#SHORT\r\n"
        "UK0#TOOLONGID#Too long#United Kingdom#http://h/t.mp3#L\r\n"
        "UK0#NOSTRM1#No stream#United Kingdom\r\n"
        "UK0#NONAME1##United Kingdom#http://h/n.mp3#L\r\n"
        "\r\n"
        "USA#PRAIRI1#Prairie#USA#http://h/p.mp3#RRADIO_LOGO_P#extra#fields\r\n"
        "UK0#LASTONE#Last One#United Kingdom#http://h/last.mp3#RRADIO_LOGO_L");
}

std::vector<std::string> Identifiers(const std::vector<TStationEntry>& stations) {
    std::vector<std::string> ids;
    for (const auto& station : stations)
        ids.push_back(station.Identifier);
    return ids;
}

TEST(StationListFile, UnitedKingdomKeepsOnlyItsWholeLines) {
    // Country list item 14 is country number 15.
    ASSERT_EQ(CountryCode(14 + 1), "UK0");
    const auto stations = ParseStationList(Fixture(), 14 + 1);
    EXPECT_EQ(Identifiers(stations),
              (std::vector<std::string>{"BRITONE", "BRITTWO", "BRITTRE", "LASTONE"}));
}

TEST(StationListFile, FieldsAndLogoDefaults) {
    const auto stations = ParseStationList(Fixture(), 0);
    EXPECT_EQ(Identifiers(stations), (std::vector<std::string>{"BRITONE", "MOSKVA1", "BRITTWO",
                                                               "BRITTRE", "PRAIRI1", "LASTONE"}));
    const TStationEntry* one = FindStationEntry(stations, "BRITONE");
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->CountryCode, "UK0");
    EXPECT_EQ(one->Name, "Radio Brit One");
    EXPECT_EQ(one->Country, "United Kingdom");
    EXPECT_EQ(one->Url, "http://h/b1.mp3");
    EXPECT_EQ(one->Logo, "RRADIO_LOGO_B1");
    // A missing or an empty logo field gives the radio's own logo.
    EXPECT_EQ(FindStationEntry(stations, "BRITTWO")->Logo, kDefaultLogo);
    EXPECT_EQ(FindStationEntry(stations, "BRITTRE")->Logo, kDefaultLogo);
    // Windows-1251 names come out as UTF-8.
    EXPECT_EQ(FindStationEntry(stations, "MOSKVA1")->Name, "Радио Москва");
    // Fields after the logo are ignored.
    EXPECT_EQ(FindStationEntry(stations, "PRAIRI1")->Logo, "RRADIO_LOGO_P");
    EXPECT_EQ(FindStationEntry(stations, "NOSUCH1"), nullptr);
}

TEST(StationListFile, CountryNumbersOutsideTheTableKeepNothing) {
    for (int country : {-1, 29, 1000})
        EXPECT_TRUE(ParseStationList(Fixture(), country).empty()) << country;
    EXPECT_EQ(Identifiers(ParseStationList(Fixture(), 1)), std::vector<std::string>{"MOSKVA1"});
}

TEST(StationListFile, ArbitraryBytesNeverBreakTheReader) {
    std::string noise;
    for (int i = 0; i < 5000; ++i)
        noise += static_cast<char>((i * 7919) % 256);
    noise += "\nUK0#GOODONE#Good#United Kingdom#http://h/g.mp3#L";
    EXPECT_EQ(Identifiers(ParseStationList(noise, 15)), std::vector<std::string>{"GOODONE"});
    EXPECT_TRUE(ParseStationList(std::string(1000, '#'), 0).empty());
    EXPECT_TRUE(ParseStationList("", 0).empty());
}

TEST(StationListFile, LinesWithControlCharactersAreNoStations) {
    // A CR inside a line (only the line end's is dropped), a NUL in the
    // stream address or a DEL would reach the player or the logo look-up.
    const std::string list = std::string("UK0#CRLOGO1#Name#UK#http://h/a.mp3#LOGO\r#extra\r\n") +
                             "UK0#NULURL1#Name#UK#http://h/b" + std::string(1, '\0') +
                             "x.mp3#L\r\n" + "UK0#DELNAME#Na\x7Fme#UK#http://h/c.mp3#L\r\n" +
                             "UK0#TABBED1#Tabbed#UK#\thttp://h/t.mp3\t#\tL\r\n";
    const auto stations = ParseStationList(list, 0);
    EXPECT_EQ(Identifiers(stations), std::vector<std::string>{"TABBED1"});
    ASSERT_EQ(stations.size(), 1u);
    EXPECT_EQ(stations[0].Url, "http://h/t.mp3");
    EXPECT_EQ(stations[0].Logo, "L");
}

TEST(StationListFile, TheListOurServerOffersReadsBackWhole) {
    const auto stations = ParseStationList(StationListText(kBase), 0);
    ASSERT_EQ(stations.size(), Stations().size());
    for (std::size_t i = 0; i < stations.size(); ++i) {
        EXPECT_EQ(stations[i].Identifier, Stations()[i].Identifier);
        EXPECT_EQ(stations[i].Name, Stations()[i].Name);
        EXPECT_EQ(stations[i].Url, StreamAddress(Stations()[i], kBase));
        EXPECT_EQ(stations[i].Logo, Stations()[i].Logo);
    }
}

// ---------------------------------------------------------------- state

class RadioStateFile : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("vizovu3-radio-state-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    void Write(const std::string& bytes) const {
        std::ofstream(dir_ / "ZazOdizo.ini", std::ios::binary) << bytes;
    }
    fs::path File() const { return dir_ / "ZazOdizo.ini"; }
    fs::path dir_;
};

void ExpectDefaults(const TRadio& radio) {
    const TStation& first = Stations().front();
    EXPECT_EQ(radio.Name, first.Name);
    EXPECT_EQ(radio.URL, std::string(kBase) + std::string(first.StreamPath));
    EXPECT_EQ(radio.Country, CountryName(first.Country));
    EXPECT_EQ(radio.Resurs, first.Logo);
    EXPECT_FALSE(radio.Enabled);
    EXPECT_EQ(radio.Volume, 30);
    EXPECT_EQ(radio.KakStations, first.Country - 1);
}

TEST_F(RadioStateFile, RoundTripInWindows1251) {
    TRadio radio;
    radio.Name = "Радио Москва";
    radio.URL = "http://h/m.mp3";
    radio.Country = "Russian Federation";
    radio.Resurs = "RRADIO_LOGO_M";
    radio.Enabled = true;
    radio.Volume = 70;
    radio.KakStations = 14;
    ASSERT_TRUE(SaveRadioState(File(), radio));
    const auto bytes = storage::ReadWholeFile(File());
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes,
              i18n::Utf8ToCp1251("Радио Москва") +
                  "\r\nhttp://h/m.mp3\r\nRussian Federation\r\nRRADIO_LOGO_M\r\n1\r\n70\r\n14\r\n");
    const TRadio back = LoadRadioState(File(), kBase);
    EXPECT_EQ(back.Name, radio.Name);
    EXPECT_EQ(back.URL, radio.URL);
    EXPECT_EQ(back.Country, radio.Country);
    EXPECT_EQ(back.Resurs, radio.Resurs);
    EXPECT_TRUE(back.Enabled);
    EXPECT_EQ(back.Volume, 70);
    EXPECT_EQ(back.KakStations, 14);
}

TEST_F(RadioStateFile, MissingFileGivesOurFirstStation) {
    ExpectDefaults(LoadRadioState(File(), kBase));
}

TEST_F(RadioStateFile, AnEmptyLineAmongTheFirstFourGivesTheDefaults) {
    for (int empty = 0; empty < 4; ++empty) {
        std::vector<std::string> lines = {
            "Name", "http://h/s.mp3", "USA", "RRADIO_LOGO_X", "1", "80", "12"};
        lines[static_cast<std::size_t>(empty)].clear();
        Write(storage::JoinLinesCrLf(lines));
        SCOPED_TRACE(empty);
        ExpectDefaults(LoadRadioState(File(), kBase));
    }
    Write("Name\r\nhttp://h/s.mp3\r\nUSA\r\n"); // only three lines
    ExpectDefaults(LoadRadioState(File(), kBase));
}

TEST_F(RadioStateFile, OnlyAFifthLineOfOneSwitchesTheRadioOn) {
    const struct {
        const char* Fifth;
        bool On;
    } cases[] = {{"1", true},    {"0", false},  {"11", false},
                 {"yes", false}, {" 1", false}, {"", false}};
    for (const auto& c : cases) {
        Write(std::string("N\r\nhttp://h/s.mp3\r\nUSA\r\nL\r\n") + c.Fifth + "\r\n50\r\n3\r\n");
        EXPECT_EQ(LoadRadioState(File(), kBase).Enabled, c.On) << '"' << c.Fifth << '"';
    }
    Write("N\r\nhttp://h/s.mp3\r\nUSA\r\nL\r\n"); // no fifth line: off
    EXPECT_FALSE(LoadRadioState(File(), kBase).Enabled);
}

TEST_F(RadioStateFile, VolumeAndCountryIndexAreKeptInRange) {
    const struct {
        const char* Volume;
        const char* Index;
        int WantVolume;
        int WantIndex;
    } cases[] = {{"40", "5", 40, 5},  {"250", "99", 100, 27}, {"-5", "-1", 0, 0},
                 {"abc", "x", 30, 0}, {"", "", 30, 0},        {"99999999999", "3", 30, 3}};
    for (const auto& c : cases) {
        Write(std::string("N\r\nhttp://h/s.mp3\r\nUSA\r\nL\r\n1\r\n") + c.Volume + "\r\n" +
              c.Index + "\r\n");
        const TRadio radio = LoadRadioState(File(), kBase);
        EXPECT_EQ(radio.Volume, c.WantVolume) << c.Volume;
        EXPECT_EQ(radio.KakStations, c.WantIndex) << c.Index;
    }
}

TEST_F(RadioStateFile, ALeftoverTemporaryFileNeverReplacesTheState) {
    TRadio radio = DefaultRadio(kBase);
    radio.Volume = 60;
    ASSERT_TRUE(SaveRadioState(File(), radio));
    // A write that was cut off before its rename leaves the old state.
    radio.Volume = 90;
    EXPECT_FALSE(storage::WriteFileSafely(File(), FormatRadioState(radio),
                                          [](const fs::path&) { return false; }));
    EXPECT_EQ(LoadRadioState(File(), kBase).Volume, 60);
    for (const auto& entry : fs::directory_iterator(dir_))
        EXPECT_EQ(entry.path().filename(), "ZazOdizo.ini");
    // A state file that cannot be replaced reports so.
    EXPECT_FALSE(SaveRadioState(dir_ / "missing-folder" / "ZazOdizo.ini", radio));
}

TEST(RadioFolder, IsTheParentOfTheProgramFolder) {
    EXPECT_EQ(RadioFolder("/games/zizovi"), fs::path("/games"));
    EXPECT_EQ(RadioFolder("/games/zizovi/"), fs::path("/games"));
}

} // namespace
} // namespace viz::online::radio

/*
 * Tests the settings file: TSettings saved as 35 CRLF lines through BuildSettingsLines and
 * SaveSettings, and read back with LoadSettings. The load report tells where reading stopped and
 * which values were corrected. SettingsTest gives each test a fresh folder, a file path and a
 * FakeDirectory; the fake stands in for the service directory and counts look-ups, so tests can
 * assert when the loader asks for addresses. Cases cover round-trips of every persisted field,
 * exact line text, the flag line, early ends on short lines, range checks that keep defaults,
 * enciphered addresses and their replacement by directory replies, and saves that fail or crash
 * without harming the previous file.
 */
#include "storage/safe_file.h"
#include "storage/settings_file.h"
#include "storage/text_cipher.h"
#include "test_folder.h"

#include <gtest/gtest.h>

namespace viz::storage {
namespace {

using testing::ReadBytes;
using testing::TestFolder;

// A directory that answers with a fixed text (or fails) and counts requests.
class FakeDirectory final : public ServiceDirectory {
public:
    // Without text every look-up returns nullopt, as an unreachable directory would.
    explicit FakeDirectory(std::optional<std::string> text = std::nullopt)
        : text_(std::move(text)) {}
    // Counts each call, so tests can assert how many look-ups a load made; a complete file
    // triggers three.
    std::optional<std::string> LookUpService() override {
        ++requests;
        return text_;
    }
    int requests = 0;

private:
    std::optional<std::string> text_;
};

// The persisted fields only (the last three are set at start-up).
std::vector<std::pair<std::string, std::string>> Persisted(const TSettings& s) {
    // Trims the last three pairs, so round-trip comparisons cover only what the file stores.
    auto fields = SettingsFields(s);
    fields.resize(fields.size() - 3);
    return fields;
}

// Settings as a complete file leaves them, so every line is read back.
TSettings Complete() {
    TSettings s;
    s.WTGamesPath.SetStored(DefaultWTGamesPath);
    s.StatPath.SetStored(DefaultStatPath);
    s.TopNick = "Incognito";
    s.TopCountry = "1-001";
    s.TopCity = "Moscow";
    s.TopSex = "M";
    return s;
}

class SettingsTest : public ::testing::Test {
protected:
    // Writes raw lines through JoinLinesCrLf, bypassing SaveSettings, so tests can plant altered
    // or malformed lines.
    void WriteLines(const std::vector<std::string>& lines) {
        testing::WriteBytes(path_, JoinLinesCrLf(lines));
    }
    // Uses the shared directory_, whose look-ups all return nullopt.
    SettingsLoadReport Load(TSettings& s) { return LoadSettings(s, path_, directory_); }
    // Saves with the third argument false, which lets the save go ahead (true skips it), then
    // loads into fresh settings. Both a Saved status and a read of every line are required.
    TSettings RoundTrip(const TSettings& written) {
        EXPECT_EQ(SaveSettings(written, path_, false, folder_ / "music.mid"),
                  SaveSettingsStatus::Saved);
        TSettings read;
        const SettingsLoadReport report = Load(read);
        EXPECT_TRUE(report.Complete()) << report.EndReason;
        return read;
    }

    // folder_ must stay declared before path_, because members are initialised in declaration
    // order and path_ is built from folder_.
    TestFolder folder_;
    std::filesystem::path path_ = folder_ / "Vizovu3.ini";
    FakeDirectory directory_;
};

// Ten variants give each persisted field different values through different moduli of i, so
// neighbouring fields rarely match by chance. They also include Cyrillic names to exercise the
// single-byte text on disk. The final case uses large values such as GifDelay 5000, one below the
// 5001 the loader refuses.
TEST_F(SettingsTest, EveryPersistedFieldSurvivesARoundTrip) {
    std::vector<TSettings> cases;
    for (std::uint8_t i = 0; i < 10; ++i) {
        TSettings s = Complete();
        s.Language = i;
        s.Sound = i % 2 == 0;
        s.Music = i % 4 < 2;
        s.GifAnimation = i % 3 != 0;
        s.FlyCards = i % 3 != 1;
        s.ClubColumn = static_cast<std::uint8_t>(1 + i % 2);
        s.NetGame = i % 2 == 1;
        s.OwnCursor = i % 5 != 0;
        s.Speed = static_cast<std::uint8_t>(1 + i % 6);
        s.WindowSize = static_cast<std::uint8_t>(1 + i % 5);
        s.StatsRegistered = i % 2 == 0;
        s.Liked = i % 3 == 0;
        s.RadioFromServer = i % 4 == 0;
        s.TitleColour = static_cast<std::uint8_t>(1 + i % 7);
        s.NewButtons = i % 2 == 1;
        s.PurpleDialogs = i % 3 == 2;
        s.DialogDesign = static_cast<std::uint8_t>(1 + i % 3);
        s.MenuDesign = static_cast<std::uint8_t>(i % 2);
        s.TableDesign = static_cast<std::uint8_t>((i / 2) % 2);
        s.SaluteButtons = i % 2 == 0;
        s.SaluteCards = i % 3 == 0;
        s.CardPack = static_cast<std::uint8_t>(i * 5 + 2);
        s.Deck = static_cast<std::uint8_t>(i + 3);
        s.DeckFixed = i % 2 == 0;
        s.NoJokers = i % 2 == 1;
        s.QuickGame = i % 3 == 0;
        s.Duration = static_cast<std::uint8_t>(3 + i % 3);
        s.FontLarge = "Font L" + std::to_string(i);
        s.FontSmall = "Font S";
        s.FontSpecial1 = "DejaVu Sans Mono";
        s.FontSpecial2 = "Liberation Mono";
        s.ScaleLarge = 50 + i;
        s.ScaleSmall = 150 - i;
        s.ScaleSpecial1 = 99;
        s.ScaleSpecial2 = 101;
        s.LanAddress = "192.168.1." + std::to_string(i);
        s.LanPort = std::to_string(25000 + i);
        s.Background = 1 + i;
        s.BackgroundColour = i % 7;
        s.PlayerName = i == 1 ? "Иван Петров" : "Player " + std::to_string(i);
        // Addresses are kept enciphered with SettingsKey, so SetStored receives cipher text rather
        // than the plain URL.
        s.WTGamesPath.SetStored(Encipher("http://127.0.0.1/wt" + std::to_string(i), SettingsKey));
        s.TopNick = i == 1 ? "Ёжик" : "Nick" + std::to_string(i);
        s.TopCountry = std::to_string(1 + i % 6) + "-00" + std::to_string(i);
        s.TopCity = i == 1 ? "Москва" : "City";
        s.TopSex = i % 2 == 0 ? "M" : "W";
        s.StatPath.SetStored(Encipher("http://127.0.0.1/st", SettingsKey));
        s.SaveGif = i % 2 == 1;
        s.GifArea = static_cast<std::uint8_t>(1 + i % 2);
        s.GifDelay = 10 + 550 * i;
        cases.push_back(s);
    }
    TSettings last = Complete();
    last.Background = 10;
    last.BackgroundColour = 6;
    last.Deck = 12;
    last.GifDelay = 5000;
    cases.push_back(last);
    for (const TSettings& written : cases) {
        const auto expected = Persisted(written);
        const auto read = Persisted(RoundTrip(written));
        ASSERT_EQ(read.size(), expected.size());
        // Comparing pair by pair makes a failure name the field that differs.
        for (std::size_t i = 0; i < read.size(); ++i) {
            EXPECT_EQ(read[i], expected[i]) << "language " << int(written.Language);
        }
    }
}

// Pins the exact text of chosen lines. Several fields share a line, so any change in field order
// or formatting inside BuildSettingsLines breaks these strings.
TEST_F(SettingsTest, WritesTheSpecifiedLines) {
    TSettings s = Complete();
    s.Language = 10;
    s.Sound = false;
    s.Music = true;
    s.RadioFromServer = true;
    s.StatsRegistered = false;
    s.Liked = false;
    s.Deck = 5;
    s.DeckFixed = true;
    s.Background = 10;
    s.BackgroundColour = 6;
    s.NoJokers = true;
    s.Duration = 4;
    s.SaveGif = true;
    const auto lines = BuildSettingsLines(s);
    ASSERT_EQ(lines.size(), 35u);
    EXPECT_EQ(lines[0], "<# General>");
    EXPECT_EQ(lines[1], "a31110141##010020011");
    EXPECT_EQ(lines[5], "051");
    EXPECT_EQ(lines[7], "104###");
    EXPECT_EQ(lines[21], "106");
    EXPECT_EQ(lines[32], "\xE8");
    s.Background = 2;
    s.BackgroundColour = 0;
    s.SaveGif = false;
    EXPECT_EQ(BuildSettingsLines(s)[21], "020");
    EXPECT_EQ(BuildSettingsLines(s)[32], "\xEB");
    SaveSettings(s, path_, false, folder_ / "music.mid");
    const std::string bytes = ReadBytes(path_);
    EXPECT_EQ(bytes.substr(0, 13), "<# General>\r\n");
    EXPECT_EQ(bytes.substr(bytes.size() - 6), "1000\r\n");
}

TEST_F(SettingsTest, ReadsTheFlagString) {
    const struct {
        const char* flags;
        std::uint8_t language;
        bool sound, music;
        std::uint8_t speed;
        bool radioFromServer, statsRegistered, liked, saluteButtons;
    } cases[] = {
        {"#", 0, true, true, 4, true, true, true, true},
        {"a3", 0, false, true, 4, true, true, true, true}, // language 10 reads as English
        {"92", 9, true, false, 4, true, true, true, true},
        {"50111116", 5, false, false, 6, true, true, true, true},
        {"1x11117", 1, true, true, 4, true, true, true, true},
        {"011111111RL1", 0, true, true, 1, false, true, true, true},
        {"01111119#####0", 0, true, true, 4, false, false, false, true},
        {"111111111RL01111111x", 1, true, true, 1, true, true, true, true},
        {"11111111111111111110", 1, true, true, 1, false, false, false, true},
        {"111111111111111111x", 1, true, true, 1, false, false, false, true},
        {"1111111111111111110", 1, true, true, 1, false, false, false, false},
    };
    for (const auto& c : cases) {
        auto lines = BuildSettingsLines(Complete());
        lines[1] = c.flags;
        WriteLines(lines);
        TSettings s;
        Load(s);
        EXPECT_EQ(s.Language, c.language) << c.flags;
        EXPECT_EQ(s.Sound, c.sound) << c.flags;
        EXPECT_EQ(s.Music, c.music) << c.flags;
        EXPECT_EQ(s.Speed, c.speed) << c.flags;
        EXPECT_EQ(s.RadioFromServer, c.radioFromServer) << c.flags;
        EXPECT_EQ(s.StatsRegistered, c.statsRegistered) << c.flags;
        EXPECT_EQ(s.Liked, c.liked) << c.flags;
        EXPECT_EQ(s.SaluteButtons, c.saluteButtons) << c.flags;
    }
}

TEST_F(SettingsTest, ShortLinesEndReading) {
    const struct {
        int line;
        const char* text;
        int endedAt;
        bool worldTopTenDefaults;
    } cases[] = {
        {6, "05", 6, false},    {10, "A", 10, false},     {14, "", 14, false}, {18, "", 18, false},
        {20, "", 20, false},    {24, "", 24, false},      {26, "", 26, true},  {27, "", 27, true},
        {28, "1-01", 28, true}, {28, "1-0011", 28, true}, {29, "", 29, true},  {30, "", 30, true},
    };
    for (const auto& c : cases) {
        TSettings written = Complete();
        written.PlayerName = "Somebody";
        written.TopCity = "Paris";
        written.GifDelay = 777;
        auto lines = BuildSettingsLines(written);
        // c.line counts from 1, the vector from 0.
        lines[static_cast<std::size_t>(c.line - 1)] = c.text;
        WriteLines(lines);
        // A fresh directory per case keeps its request count at zero unless this load asks.
        FakeDirectory directory;
        TSettings s;
        const SettingsLoadReport report = LoadSettings(s, path_, directory);
        EXPECT_EQ(report.ReadEndedAtLine, c.endedAt) << c.line;
        EXPECT_EQ(report.LinesRead(), c.endedAt - 1);
        EXPECT_EQ(directory.requests, 0) << "no service look-up after reading ended";
        EXPECT_EQ(s.GifDelay, 1000) << c.line;
        EXPECT_EQ(s.PlayerName, c.line > 24 ? "Somebody" : "Mr.X") << c.line;
        const char* city = c.line > 29 ? "Paris" : c.worldTopTenDefaults ? "Moscow" : "";
        EXPECT_EQ(s.TopCity, city) << c.line;
        EXPECT_EQ(s.WTGamesPath.Stored, c.worldTopTenDefaults ? DefaultWTGamesPath : "");
        EXPECT_EQ(s.AccPath.Stored, "");
    }
}

// A country of the right shape but not accepted becomes "1-001" without ending reading: 3-035 and
// 6-054 are kept, while 3-036, 7-001 and non-digit forms are not. The nickname is cut to 12
// characters and the city to 15 ("Llanfairpwllgwy").
TEST_F(SettingsTest, TakesOnlyKnownCountries) {
    const struct {
        const char* country;
        const char* taken;
    } cases[] = {{"3-036", "1-001"}, {"3-035", "3-035"}, {"6-054", "6-054"}, {"7-001", "1-001"},
                 {"0-000", "1-001"}, {"1x001", "1-001"}, {"1-0a1", "1-001"}, {"2-000", "2-000"}};
    for (const auto& c : cases) {
        auto lines = BuildSettingsLines(Complete());
        lines[27] = c.country;
        lines[29] = "X"; // an unknown sex becomes "M"
        lines[26] = "A very long nickname";
        lines[28] = "Llanfairpwllgwyngyll";
        WriteLines(lines);
        TSettings s;
        const SettingsLoadReport report = Load(s);
        EXPECT_TRUE(report.Complete()) << c.country << report.EndReason;
        EXPECT_EQ(s.TopCountry, c.taken) << c.country;
        EXPECT_EQ(s.TopSex, "M");
        EXPECT_EQ(s.TopNick, "A very long ");
        EXPECT_EQ(s.TopCity, "Llanfairpwllgwy");
    }
}

// Only a line that is exactly the one byte \xE8 turns SaveGif on; a repeat, another byte, a digit
// or an empty line leaves it off.
TEST_F(SettingsTest, SaveGifNeedsExactlyTheSingleByteE8) {
    const struct {
        std::string line;
        bool on;
    } cases[] = {{"\xE8", true}, {"\xEB", false}, {"\xE8\xE8", false}, {"1", false}, {"", false}};
    for (const auto& c : cases) {
        auto lines = BuildSettingsLines(Complete());
        lines[32] = c.line;
        WriteLines(lines);
        TSettings s;
        Load(s);
        EXPECT_EQ(s.SaveGif, c.on) << c.line;
    }
}

TEST_F(SettingsTest, OutOfRangeAndNonNumericValuesKeepDefaults) {
    auto lines = BuildSettingsLines(Complete());
    lines[3] = "48";     // card pack
    lines[5] = "x51";    // deck
    lines[7] = "119###"; // duration
    lines[13] = "abc";   // scale
    lines[21] = "116";   // background 11, colour 6
    lines[33] = "3";     // GIF area
    lines[34] = "5001";  // GIF delay
    WriteLines(lines);
    TSettings s;
    const SettingsLoadReport report = Load(s);
    EXPECT_TRUE(report.Complete());
    const TSettings defaults;
    EXPECT_EQ(s.CardPack, defaults.CardPack);
    EXPECT_EQ(s.Deck, defaults.Deck);
    EXPECT_TRUE(s.DeckFixed);
    EXPECT_TRUE(s.NoJokers);
    EXPECT_TRUE(s.QuickGame);
    EXPECT_EQ(s.Duration, defaults.Duration);
    EXPECT_EQ(s.ScaleLarge, defaults.ScaleLarge);
    EXPECT_EQ(s.Background, defaults.Background);
    EXPECT_EQ(s.BackgroundColour, 6);
    EXPECT_EQ(s.GifArea, defaults.GifArea);
    EXPECT_EQ(s.GifDelay, defaults.GifDelay);
    EXPECT_EQ(report.Notes.size(), 7u);
}

TEST_F(SettingsTest, FirstRunsFillTheFileStepByStep) {
    FakeDirectory directory;
    TSettings s;
    SettingsLoadReport report = LoadSettings(s, path_, directory);
    EXPECT_FALSE(report.FileRead);
    EXPECT_EQ(directory.requests, 0);
    EXPECT_EQ(s.TopNick, "");
    EXPECT_EQ(s.AccPath.Stored, "");
    ASSERT_EQ(SaveSettings(s, path_, false, folder_ / "music.mid"), SaveSettingsStatus::Saved);
    EXPECT_EQ(BuildSettingsLines(s)[25], "");

    report = LoadSettings(s, path_, directory);
    EXPECT_EQ(report.ReadEndedAtLine, 26);
    EXPECT_EQ(s.TopNick, "Incognito");
    EXPECT_EQ(directory.requests, 0);
    SaveSettings(s, path_, false, folder_ / "music.mid");

    report = LoadSettings(s, path_, directory);
    EXPECT_TRUE(report.Complete());
    EXPECT_EQ(directory.requests, 3);
    EXPECT_EQ(s.AccPath.Stored, DefaultAccPath);
    EXPECT_TRUE(s.WTAvailable);
    EXPECT_TRUE(s.ChatAvailable);
}

TEST_F(SettingsTest, BuiltInAddressesOfAnotherServerAreTheDefaults) {
    TBuiltInAddresses builtIn;
    builtIn.WTGamesPath = Encipher("http://games.example/wtgames.php", SettingsKey);
    builtIn.StatPath = Encipher("http://games.example/stat.php", SettingsKey);
    builtIn.AccPath = Encipher("http://games.example/account.php", SettingsKey);
    // A file that ends where the World Top Ten section begins takes its
    // defaults; a complete file keeps its own addresses but the account's.
    std::vector<std::string> lines = BuildSettingsLines(Complete());
    lines.resize(25);
    WriteLines(lines);
    // With every look-up returning nullopt, the values that appear come from the file or from
    // builtIn, not from the directory.
    FakeDirectory unreachable;
    TSettings s;
    LoadSettings(s, path_, unreachable, builtIn);
    EXPECT_EQ(s.WTGamesPath.Plain, "http://games.example/wtgames.php");
    EXPECT_EQ(s.StatPath.Plain, "http://games.example/stat.php");

    WriteLines(BuildSettingsLines(Complete()));
    LoadSettings(s, path_, unreachable, builtIn);
    // A complete file keeps its own stored WTGames address; AccPath still takes the builtIn value.
    EXPECT_EQ(s.WTGamesPath.Stored, Complete().WTGamesPath.Stored);
    EXPECT_EQ(s.AccPath.Plain, "http://games.example/account.php");
}

TEST_F(SettingsTest, TheDeliveredFileIsCompleteAndCountsTheFirstStartAndTheFirstLike) {
    ASSERT_EQ(SaveSettings(DeliveredSettings(), path_, false, folder_ / "music.mid"),
              SaveSettingsStatus::Saved);
    FakeDirectory directory;
    TSettings s;
    // The delivered file reads to the end, so all three look-ups happen, and it carries the
    // default addresses and nickname.
    const SettingsLoadReport report = LoadSettings(s, path_, directory);
    EXPECT_TRUE(report.Complete()) << report.EndReason;
    EXPECT_EQ(directory.requests, 3);
    EXPECT_FALSE(s.StatsRegistered);
    EXPECT_FALSE(s.Liked) << "the like button is on in a new installation";
    EXPECT_EQ(s.WTGamesPath.Stored, DefaultWTGamesPath);
    EXPECT_EQ(s.StatPath.Stored, DefaultStatPath);
    EXPECT_EQ(s.TopNick, "Incognito");
}

// Replies are "#"-separated Name=value entries. No reply keeps the defaults, and a full reply
// replaces all three addresses. WTGamesPause and CTGamesPause clear both availability flags, and
// the WTGamesPatt entry then leaves the address unchanged. An empty StatPath value keeps the
// default, while AccPath is taken even without a trailing "#".
TEST_F(SettingsTest, ServiceDirectoryRepliesReplaceAddresses) {
    const std::string wt = Encipher("http://127.0.0.1:9/wt", SettingsKey);
    const std::string stat = Encipher("http://127.0.0.1:9/stat", SettingsKey);
    const std::string acc = Encipher("http://127.0.0.1:9/acc", SettingsKey);
    const struct {
        std::optional<std::string> reply;
        std::string wtPath, statPath, accPath;
        bool wtAvailable, chatAvailable;
    } cases[] = {
        {std::nullopt, DefaultWTGamesPath, DefaultStatPath, DefaultAccPath, true, true},
        {"WTGamesPatt=" + wt + "#StatPath=" + stat + "#AccPath=" + acc + "#", wt, stat, acc, true,
         true},
        {"WTGamesPause#CTGamesPause#WTGamesPatt=" + wt + "#", DefaultWTGamesPath, DefaultStatPath,
         DefaultAccPath, false, false},
        {"StatPath=#AccPath=" + acc, DefaultWTGamesPath, DefaultStatPath, acc, true, true},
    };
    WriteLines(BuildSettingsLines(Complete()));
    for (const auto& c : cases) {
        FakeDirectory directory(c.reply);
        TSettings s;
        LoadSettings(s, path_, directory);
        EXPECT_EQ(s.WTGamesPath.Stored, c.wtPath);
        EXPECT_EQ(s.StatPath.Stored, c.statPath);
        EXPECT_EQ(s.AccPath.Stored, c.accPath);
        EXPECT_EQ(s.WTAvailable, c.wtAvailable);
        EXPECT_EQ(s.ChatAvailable, c.chatAvailable);
    }
    // The name is found anywhere in the reply, even after another character. A name with nothing
    // after it gives an empty value, and an absent name gives nullopt.
    EXPECT_EQ(DirectoryValue("xAccPath=abc", "AccPath"), "abc");
    EXPECT_EQ(DirectoryValue("AccPath", "AccPath"), "");
    EXPECT_EQ(DirectoryValue("none", "AccPath"), std::nullopt);
}

// Every compiled address, the directory's included, must decipher with SettingsKey to a loopback
// URL on port 8091. Text that is not valid cipher leaves Plain empty instead of failing.
TEST(SettingsDefaults, AddressesDecipherToOurLocalServices) {
    for (const char* stored :
         {DefaultWTGamesPath, DefaultStatPath, DefaultAccPath, ServiceDirectoryAddress}) {
        const auto plain = TryDecipher(stored, SettingsKey);
        ASSERT_TRUE(plain);
        EXPECT_EQ(plain->rfind("http://127.0.0.1:8091/", 0), 0u) << *plain;
    }
    EncipheredAddress address;
    address.SetStored("not base64!");
    EXPECT_EQ(address.Plain, "");
}

// With the third argument true the save is Skipped and writes no file, yet the music file is still
// deleted. TemporaryMusicFilePath uses the same file name as this test.
TEST_F(SettingsTest, SavingDeletesMusicAndHonoursTheClubCheck) {
    const auto music = folder_ / "temp91_25.mid";
    testing::WriteBytes(music, "MThd");
    EXPECT_EQ(SaveSettings(Complete(), path_, true, music), SaveSettingsStatus::Skipped);
    EXPECT_FALSE(std::filesystem::exists(music));
    EXPECT_FALSE(std::filesystem::exists(path_));
    EXPECT_EQ(SaveSettings(Complete(), path_, false, music), SaveSettingsStatus::Saved);
    EXPECT_EQ(TemporaryMusicFilePath().filename(), "temp91_25.mid");
}

// A read-only target makes the save report Failed and keep the earlier bytes.
TEST_F(SettingsTest, FailedSaveKeepsTheOldFile) {
    TSettings s = Complete();
    ASSERT_EQ(SaveSettings(s, path_, false, folder_ / "m"), SaveSettingsStatus::Saved);
    const std::string before = ReadBytes(path_);
    testing::MakeReadOnly(path_);
    s.PlayerName = "Changed";
    EXPECT_EQ(SaveSettings(s, path_, false, folder_ / "m"), SaveSettingsStatus::Failed);
    EXPECT_EQ(ReadBytes(path_), before);
}

// The child dies after writing the temporary; the parent still loads the complete earlier file, so
// the leftover does not disturb loading.
TEST_F(SettingsTest, CrashBeforeRenameLeavesTheOldFileReadable) {
    TSettings s = Complete();
    s.PlayerName = "Before";
    SaveSettings(s, path_, false, folder_ / "m");
    s.PlayerName = "After";
    EXPECT_EXIT(WriteFileSafely(path_, JoinLinesCrLf(BuildSettingsLines(s)),
                                [](const std::filesystem::path&) -> bool { ::_exit(7); }),
                ::testing::ExitedWithCode(7), "");
    TSettings read;
    EXPECT_TRUE(Load(read).Complete());
    EXPECT_EQ(read.PlayerName, "Before");
}

// CR and LF inside values are stored as spaces, one space per byte ("Ann\r\nBob" becomes "Ann
// Bob"), so the file keeps exactly 35 lines.
TEST_F(SettingsTest, LineEndsInValuesDoNotShiftTheLines) {
    TSettings s = Complete();
    s.PlayerName = "Ann\r\nBob";
    s.TopCity = "X\nY";
    SaveSettings(s, path_, false, folder_ / "m");
    EXPECT_EQ(SplitLines(ReadBytes(path_)).size(), 35u);
    TSettings read;
    EXPECT_TRUE(Load(read).Complete());
    EXPECT_EQ(read.PlayerName, "Ann  Bob");
    EXPECT_EQ(read.TopCity, "X Y");
}

// Cyrillic text is stored one byte per letter, so the four-letter name takes four bytes between
// its CRLFs.
TEST_F(SettingsTest, TextIsSingleByteOnDisk) {
    TSettings s = Complete();
    s.PlayerName = "Иван";
    SaveSettings(s, path_, false, folder_ / "m");
    EXPECT_NE(ReadBytes(path_).find("\r\n\xC8\xE2\xE0\xED\r\n"), std::string::npos);
}

} // namespace
} // namespace viz::storage

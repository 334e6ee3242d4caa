#include "settings_file.h"

#include "field_text.h"
#include "i18n/cp1251.h"
#include "safe_file.h"
#include "text_cipher.h"

#include <system_error>

namespace viz::storage {

// These feed the defaults of TBuiltInAddresses and stay enciphered, as the settings file holds
// them; only SetStored deciphers them.
const char* const DefaultWTGamesPath = "D8/EAByOXShQ9K7WKdQzt6fCZM6ML0nlUxXOI4jX5Ddr";
const char* const DefaultStatPath = "D8/EAByOXShQ9K7WKdQzt6fCZM6MLk3hecFhF0mq";
const char* const DefaultAccPath = "D8/EAByOXShQ9K7WKdQzt6fCZM6MLsm0VxGnU1beGD8k";
const char* const ServiceDirectoryAddress = "D8/EAByOXShQ9K7WKdQzt6fCZM6MLknlP28Y5EuNjYdSsC";

// Deciphers before `stored` is moved into Stored. A text that does not decipher leaves Plain empty
// while Stored keeps the text as given, so it is written back unchanged.
void EncipheredAddress::SetStored(std::string stored) {
    Plain = Decipher(stored, SettingsKey);
    Stored = std::move(stored);
}

namespace {

constexpr char kSaveGifOn = '\xE8';
constexpr char kSaveGifOff = '\xEB';

// Upper bounds of the country numbers of the six regions.
constexpr int kRegionLastCountry[] = {48, 51, 35, 14, 23, 54};

std::string FromFile(std::string_view bytes) {
    return i18n::Cp1251ToUtf8(bytes);
}

std::string ToFile(std::string_view text) {
    return SingleLine(i18n::Utf8ToCp1251(text));
}

// Interprets the lines of the settings file in order; reading ends at the
// first mandatory line that is missing or too short.
class LineReader {
public:
    // The report is held by reference, so it must outlive the reader; every note and end reason
    // goes straight into it.
    LineReader(std::vector<std::string> lines, SettingsLoadReport& report)
        : lines_(std::move(lines)), report_(report) {}

    // Lines are numbered from 1. A number past the end reads as the shared empty string, so
    // callers need no bounds check and a missing line behaves like an empty one.
    const std::string& Line(int number) const {
        static const std::string empty;
        const auto index = static_cast<std::size_t>(number - 1);
        return index < lines_.size() ? lines_[index] : empty;
    }

    // False (and reading ends) when line `number` is shorter than `minimum`.
    bool Require(int number, std::size_t minimum, std::string_view what) {
        if (Line(number).size() >= minimum) {
            return true;
        }
        End(number, what);
        return false;
    }

    // This only records where and why reading stopped; the caller must return false itself for
    // reading to end.
    void End(int number, std::string_view why) {
        report_.ReadEndedAtLine = number;
        report_.EndReason = std::string(why);
    }

    void Note(int number, std::string text) {
        report_.Notes.push_back("line " + std::to_string(number) + ": " + std::move(text));
    }

    // A number within [low, high] from `text`; otherwise the field keeps its
    // value and a note says why.
    template <typename T>
    void Number(int number, std::string_view text, T& field, long long low, long long high,
                std::string_view name) {
        // The range check runs on the long long before the cast, so a large value cannot wrap into
        // range. For example, card pack "60" parses as 60, which is above 47, so CardPack keeps 0
        // and a note is added.
        const auto value = ParseDecimal(text);
        if (!value) {
            Note(number, std::string(name) + " \"" + FromFile(text) + "\" is not a number");
        } else if (*value < low || *value > high) {
            Note(number, std::string(name) + " " + std::to_string(*value) + " is outside " +
                             std::to_string(low) + ".." + std::to_string(high));
        } else {
            field = static_cast<T>(*value);
        }
    }

private:
    std::vector<std::string> lines_;
    SettingsLoadReport& report_;
};

// A single digit "low".."high" as its value, or nullopt.
std::optional<std::uint8_t> DigitIn(char c, char low, char high) {
    // For example, DigitIn('4', '1', '6') gives 4, and '7' gives nullopt.
    if (c < low || c > high) {
        return std::nullopt;
    }
    return static_cast<std::uint8_t>(c - '0');
}

void ReadFlagString(LineReader& reader, TSettings& s) {
    const std::string& flags = reader.Line(2);
    const auto at = [&](std::size_t position) { return flags[position - 1]; };
    const auto has = [&](std::size_t position) { return flags.size() >= position; };

    // Digits give languages 0..9. Letters a..k stand for 10..20, which are only noted and leave
    // Language at 0; any other character is ignored.
    if (has(1)) {
        if (const auto digit = DigitIn(at(1), '0', '9')) {
            s.Language = *digit;
        } else if (at(1) >= 'a' && at(1) <= 'k') {
            // Languages 10..20 exist only in other programs of the family.
            reader.Note(2, "language " + std::to_string(at(1) - 'a' + 10) + " read as English");
        }
    }
    if (has(2)) {
        // One digit encodes four states: 0 neither, 1 both, 2 sound only, 3 music only. FlagString
        // writes the same mapping.
        switch (at(2)) {
        case '0':
            s.Sound = false;
            s.Music = false;
            break;
        case '1':
            s.Sound = true;
            s.Music = true;
            break;
        case '2':
            s.Sound = true;
            s.Music = false;
            break;
        case '3':
            s.Sound = false;
            s.Music = true;
            break;
        default:
            break;
        }
    }
    if (has(3) && at(3) == '0') {
        s.GifAnimation = false;
    }
    if (has(4) && at(4) == '0') {
        s.FlyCards = false;
    }
    if (has(5)) {
        // Any character but '2' selects column 1.
        s.ClubColumn = at(5) == '2' ? 2 : 1;
    }
    if (has(6) && at(6) == '1') {
        s.NetGame = true;
    }
    if (has(7) && at(7) == '0') {
        s.OwnCursor = false;
    }
    if (has(8)) {
        // An out-of-range digit keeps the current value without a note, unlike the title colour at
        // position 13.
        s.Speed = DigitIn(at(8), '1', '6').value_or(s.Speed);
    }
    if (has(9)) {
        s.WindowSize = DigitIn(at(9), '1', '5').value_or(s.WindowSize);
    }
    if (has(10)) {
        // FlagString writes '#' for off, but any character other than 'R' here, or 'L' below,
        // reads as off.
        s.StatsRegistered = at(10) == 'R';
    }
    if (has(11)) {
        s.Liked = at(11) == 'L';
    }
    if (has(12)) {
        // The meaning is inverted: '0' means the radio comes from the server.
        s.RadioFromServer = at(12) == '0';
    }
    if (has(13)) {
        if (const auto colour = DigitIn(at(13), '1', '7')) {
            s.TitleColour = *colour;
        } else {
            reader.Note(2, "title colour at position 13 is not 1..7");
        }
    }
    if (has(14)) {
        s.NewButtons = at(14) == '1';
    }
    if (has(15)) {
        s.PurpleDialogs = at(15) == '1';
    }
    if (has(16)) {
        s.DialogDesign = DigitIn(at(16), '1', '3').value_or(s.DialogDesign);
    }
    if (has(17)) {
        s.MenuDesign = DigitIn(at(17), '0', '1').value_or(s.MenuDesign);
    }
    if (has(18)) {
        s.TableDesign = DigitIn(at(18), '0', '1').value_or(s.TableDesign);
    }
    // Only an explicit 0 or 1 changes these; any other character keeps the default true.
    if (has(19) && (at(19) == '0' || at(19) == '1')) {
        s.SaluteButtons = at(19) == '1';
    }
    if (has(20) && (at(20) == '0' || at(20) == '1')) {
        s.SaluteCards = at(20) == '1';
    }
}

bool ValidTopCountry(std::string_view country) {
    // The length check guarantees that the region digit, the dash and the three-digit number
    // exist. Region '1'..'6' selects index 0..5 of kRegionLastCountry, so "3-035" passes and
    // "3-036" fails.
    if (country.size() != 5 || country[0] < '1' || country[0] > '6' || country[1] != '-') {
        return false;
    }
    const auto number = ParseDigits(country.substr(2));
    return number && *number <= kRegionLastCountry[country[0] - '1'];
}

// Lines 4 to 35. False when reading ended early.
bool ReadLines(LineReader& r, TSettings& s, const TBuiltInAddresses& builtIn) {
    r.Number(4, r.Line(4), s.CardPack, 0, 47, "card pack");

    if (!r.Require(6, 3, "the deck line has fewer than 3 characters")) {
        return false;
    }
    r.Number(6, r.Line(6).substr(0, 2), s.Deck, 0, 12, "deck");
    s.DeckFixed = r.Line(6)[2] == '1';

    const std::string& game = r.Line(8);
    s.NoJokers = game.size() >= 1 && game[0] == '1';
    s.QuickGame = game.size() >= 2 && game[1] == '1';
    if (game.size() >= 3) {
        r.Number(8, game.substr(2, 1), s.Duration, 3, 5, "duration");
    }

    std::string* fonts[] = {&s.FontLarge, &s.FontSmall, &s.FontSpecial1, &s.FontSpecial2};
    for (int i = 0; i < 4; ++i) {
        if (!r.Require(10 + i, 2, "a font name has fewer than 2 characters")) {
            return false;
        }
        *fonts[i] = FromFile(r.Line(10 + i));
    }
    std::int32_t* scales[] = {&s.ScaleLarge, &s.ScaleSmall, &s.ScaleSpecial1, &s.ScaleSpecial2};
    for (int i = 0; i < 4; ++i) {
        if (!r.Require(14 + i, 1, "a font scale is empty")) {
            return false;
        }
        r.Number(14 + i, r.Line(14 + i), *scales[i], 50, 150, "font scale");
    }

    if (!r.Require(18, 1, "the LAN section header is empty")) {
        return false;
    }
    s.LanAddress = FromFile(r.Line(19));
    if (!r.Require(20, 1, "the LAN port is empty")) {
        return false;
    }
    s.LanPort = FromFile(r.Line(20));
    // The || stops at the first failing Require, so End records the first bad line, 21 before 22.
    if (!r.Require(21, 1, "the background section header is empty") ||
        !r.Require(22, 1, "the background line is empty")) {
        return false;
    }
    const std::string& background = r.Line(22);
    // For example, "103" gives background 10 and colour 3. A one-byte line such as "5" gives
    // background 5 and keeps colour 0.
    r.Number(22, background.substr(0, 2), s.Background, 1, 10, "background");
    if (background.size() >= 3) {
        r.Number(22, background.substr(2, 1), s.BackgroundColour, 0, 6, "background colour");
    }
    if (!r.Require(23, 1, "the player name header is empty") ||
        !r.Require(24, 1, "the player name is empty")) {
        return false;
    }
    s.PlayerName = FromFile(r.Line(24));

    // The World Top Ten section: its defaults apply from here on.
    s.WTGamesPath.SetStored(builtIn.WTGamesPath);
    s.TopNick = "Incognito";
    s.TopCountry = "1-001";
    s.TopCity = "Moscow";
    s.TopSex = "M";
    s.StatPath.SetStored(builtIn.StatPath);

    if (!r.Require(26, 1, "the World Top Ten address is empty")) {
        return false;
    }
    s.WTGamesPath.SetStored(r.Line(26));
    if (!r.Require(27, 1, "the World Top Ten nickname is empty")) {
        return false;
    }
    // The 12-character limit is counted in file bytes, which is one byte per character in
    // single-byte text.
    s.TopNick = FromFile(r.Line(27).substr(0, 12));
    const std::string& country = r.Line(28);
    // A wrong length ends reading. A 5-character line that fails ValidTopCountry only adds a note
    // and keeps "1-001".
    if (country.size() != 5) {
        r.End(28, "the country is not exactly 5 characters");
        return false;
    }
    if (ValidTopCountry(country)) {
        s.TopCountry = country;
    } else {
        r.Note(28, "country \"" + FromFile(country) + "\" is not a known region and country");
    }
    if (!r.Require(29, 1, "the city is empty")) {
        return false;
    }
    s.TopCity = FromFile(r.Line(29).substr(0, 15));
    if (!r.Require(30, 1, "the sex is empty")) {
        return false;
    }
    // Require guarantees index 0 exists; any first character other than M or W reads as M.
    const char sex = r.Line(30)[0];
    s.TopSex = (sex == 'M' || sex == 'W') ? std::string(1, sex) : "M";
    s.StatPath.SetStored(r.Line(31));

    s.SaveGif = r.Line(33) == std::string(1, kSaveGifOn);
    r.Number(34, r.Line(34), s.GifArea, 1, 2, "GIF area");
    r.Number(35, r.Line(35), s.GifDelay, 10, 5000, "GIF delay");
    return true;
}

// Makes one request per address, and a failed request leaves whatever the file set. Chat is marked
// unavailable when the first text contains "CTGamesPause". A "WTGamesPause" marks the World Top
// Ten unavailable and skips its address; without it, the address is taken from the same text.
void LookUpServices(TSettings& s, ServiceDirectory& directory, const TBuiltInAddresses& builtIn) {
    if (const auto text = directory.LookUpService()) {
        s.ChatAvailable = text->find("CTGamesPause") == std::string::npos;
        if (text->find("WTGamesPause") != std::string::npos) {
            s.WTAvailable = false;
        } else {
            s.WTAvailable = true;
            const auto path = DirectoryValue(*text, "WTGamesPatt");
            // An empty or absent value keeps the address read from the file.
            if (path && !path->empty()) {
                s.WTGamesPath.SetStored(*path);
            }
        }
    }
    if (const auto text = directory.LookUpService()) {
        const auto path = DirectoryValue(*text, "StatPath");
        if (path && !path->empty()) {
            s.StatPath.SetStored(*path);
        }
    }
    // AccPath is not in the file, so it starts from the built-in value here. After an incomplete
    // read this is never reached, and AccPath stays empty.
    s.AccPath.SetStored(builtIn.AccPath);
    if (const auto text = directory.LookUpService()) {
        const auto path = DirectoryValue(*text, "AccPath");
        if (path && !path->empty()) {
            s.AccPath.SetStored(*path);
        }
    }
}

char Bit(bool on) {
    return on ? '1' : '0';
}

std::string FlagString(const TSettings& s) {
    // Starts as twenty '#', so a language above 20 leaves position 1 as '#', which ReadFlagString
    // ignores.
    std::string flags(20, '#');
    if (s.Language <= 9) {
        flags[0] = static_cast<char>('0' + s.Language);
    } else if (s.Language <= 20) {
        flags[0] = static_cast<char>('a' + s.Language - 10);
    }
    flags[1] = s.Sound ? (s.Music ? '1' : '2') : (s.Music ? '3' : '0');
    flags[2] = Bit(s.GifAnimation);
    flags[3] = Bit(s.FlyCards);
    flags[4] = s.ClubColumn == 2 ? '2' : '1';
    flags[5] = Bit(s.NetGame);
    flags[6] = Bit(s.OwnCursor);
    // Single-digit fields are written as the first character of their decimal form; the ranges
    // ReadFlagString enforces keep them to one digit.
    flags[7] = std::to_string(s.Speed)[0];
    flags[8] = std::to_string(s.WindowSize)[0];
    flags[9] = s.StatsRegistered ? 'R' : '#';
    flags[10] = s.Liked ? 'L' : '#';
    // Inverted, to match ReadFlagString: '0' means the radio comes from the server.
    flags[11] = s.RadioFromServer ? '0' : '1';
    flags[12] = std::to_string(s.TitleColour)[0];
    flags[13] = Bit(s.NewButtons);
    flags[14] = Bit(s.PurpleDialogs);
    flags[15] = std::to_string(s.DialogDesign)[0];
    flags[16] = std::to_string(s.MenuDesign)[0];
    flags[17] = std::to_string(s.TableDesign)[0];
    flags[18] = Bit(s.SaluteButtons);
    flags[19] = Bit(s.SaluteCards);
    return flags;
}

// Deck and background are read from their first two characters, with the next digit at index 2, so
// these values are padded to two.
std::string TwoDigits(long long value) {
    return ZeroPadded(value, 2);
}

std::string YesNo(bool value) {
    return value ? "true" : "false";
}

} // namespace

int SettingsLoadReport::LinesRead() const {
    if (!FileRead) {
        return 0;
    }
    return ReadEndedAtLine == 0 ? SettingsLineCount : ReadEndedAtLine - 1;
}

// Resets first, so a failed read leaves every default. The read is tried a second time; if that
// also fails, the report has FileRead false and the directory is not asked.
SettingsLoadReport LoadSettings(TSettings& settings, const std::filesystem::path& path,
                                ServiceDirectory& directory, const TBuiltInAddresses& builtIn) {
    settings = TSettings{};
    SettingsLoadReport report;
    auto bytes = ReadWholeFile(path);
    if (!bytes) {
        bytes = ReadWholeFile(path);
    }
    if (!bytes) {
        return report;
    }
    return ParseSettings(settings, *bytes, directory, builtIn);
}

SettingsLoadReport ParseSettings(TSettings& settings, std::string_view bytes,
                                 ServiceDirectory& directory, const TBuiltInAddresses& builtIn) {
    settings = TSettings{};
    SettingsLoadReport report;
    report.FileRead = true;
    std::vector<std::string> lines = SplitLines(bytes);
    // Lines beyond 35 are dropped, so LinesInFile is at most 35.
    if (lines.size() > static_cast<std::size_t>(SettingsLineCount)) {
        lines.resize(SettingsLineCount);
    }
    report.LinesInFile = static_cast<int>(lines.size());

    LineReader reader(std::move(lines), report);
    ReadFlagString(reader, settings);
    // An early end skips LookUpServices, so WTAvailable and ChatAvailable keep true, AccPath stays
    // empty and LookedUp stays false.
    if (!ReadLines(reader, settings, builtIn)) {
        return report;
    }
    LookUpServices(settings, directory, builtIn);
    report.LookedUp = true;
    return report;
}

TSettings DeliveredSettings(const TBuiltInAddresses& builtIn) {
    TSettings s;
    s.WTGamesPath.SetStored(builtIn.WTGamesPath);
    s.StatPath.SetStored(builtIn.StatPath);
    s.TopNick = "Incognito";
    s.TopCountry = "1-001";
    s.TopCity = "Moscow";
    s.TopSex = "M";
    s.StatsRegistered = false;
    // A new installation has not voted "I like this game!" yet.
    s.Liked = false;
    return s;
}

std::vector<std::string> BuildSettingsLines(const TSettings& s) {
    std::string game = "######";
    game[0] = Bit(s.NoJokers);
    game[1] = Bit(s.QuickGame);
    game[2] = std::to_string(s.Duration)[0];
    return {
        "<# General>",
        FlagString(s),
        "<# Cards>",
        std::to_string(s.CardPack),
        "<# Decks>",
        TwoDigits(s.Deck) + Bit(s.DeckFixed),
        "<# Individual>",
        game,
        "<# Fonts>",
        ToFile(s.FontLarge),
        ToFile(s.FontSmall),
        ToFile(s.FontSpecial1),
        ToFile(s.FontSpecial2),
        std::to_string(s.ScaleLarge),
        std::to_string(s.ScaleSmall),
        std::to_string(s.ScaleSpecial1),
        std::to_string(s.ScaleSpecial2),
        "<# IP & Port>",
        ToFile(s.LanAddress),
        ToFile(s.LanPort),
        "<# Background>",
        TwoDigits(s.Background) + std::to_string(s.BackgroundColour),
        "<# Name Of Player>",
        ToFile(s.PlayerName),
        "<# World Top Ten>",
        SingleLine(s.WTGamesPath.Stored),
        ToFile(s.TopNick),
        ToFile(s.TopCountry),
        ToFile(s.TopCity),
        ToFile(s.TopSex),
        SingleLine(s.StatPath.Stored),
        "<# Save Games as GIF>",
        std::string(1, s.SaveGif ? kSaveGifOn : kSaveGifOff),
        std::to_string(s.GifArea),
        std::to_string(s.GifDelay),
    };
}

SaveSettingsStatus SaveSettings(const TSettings& settings, const std::filesystem::path& path,
                                bool clubCheckFailed, const std::filesystem::path& musicFile) {
    std::error_code error;
    // Removes the music file before the skip check, so it goes even when nothing is saved; the
    // error_code overload keeps a missing file from throwing.
    std::filesystem::remove(musicFile, error);
    if (clubCheckFailed) {
        return SaveSettingsStatus::Skipped;
    }
    const std::string bytes = JoinLinesCrLf(BuildSettingsLines(settings));
    // The second write runs only if the first fails. Since WriteFileSafely leaves the old file
    // intact on failure, Failed means the file is unchanged.
    if (WriteFileSafely(path, bytes) || WriteFileSafely(path, bytes)) {
        return SaveSettingsStatus::Saved;
    }
    return SaveSettingsStatus::Failed;
}

std::filesystem::path TemporaryMusicFilePath() {
    std::error_code error;
    // Falls back to /tmp when the system reports no temporary folder.
    std::filesystem::path folder = std::filesystem::temp_directory_path(error);
    if (error) {
        folder = "/tmp";
    }
    return folder / "temp91_25.mid";
}

std::vector<std::pair<std::string, std::string>> SettingsFields(const TSettings& s) {
    // Widening to long long makes the uint8_t fields print as numbers rather than as characters.
    const auto number = [](long long value) { return std::to_string(value); };
    return {
        {"Language", number(s.Language)},
        {"Sound", YesNo(s.Sound)},
        {"Music", YesNo(s.Music)},
        {"GifAnimation", YesNo(s.GifAnimation)},
        {"FlyCards", YesNo(s.FlyCards)},
        {"ClubColumn", number(s.ClubColumn)},
        {"NetGame", YesNo(s.NetGame)},
        {"OwnCursor", YesNo(s.OwnCursor)},
        {"Speed", number(s.Speed)},
        {"WindowSize", number(s.WindowSize)},
        {"StatsRegistered", YesNo(s.StatsRegistered)},
        {"Liked", YesNo(s.Liked)},
        {"RadioFromServer", YesNo(s.RadioFromServer)},
        {"TitleColour", number(s.TitleColour)},
        {"NewButtons", YesNo(s.NewButtons)},
        {"PurpleDialogs", YesNo(s.PurpleDialogs)},
        {"DialogDesign", number(s.DialogDesign)},
        {"MenuDesign", number(s.MenuDesign)},
        {"TableDesign", number(s.TableDesign)},
        {"SaluteButtons", YesNo(s.SaluteButtons)},
        {"SaluteCards", YesNo(s.SaluteCards)},
        {"CardPack", number(s.CardPack)},
        {"Deck", number(s.Deck)},
        {"DeckFixed", YesNo(s.DeckFixed)},
        {"NoJokers", YesNo(s.NoJokers)},
        {"QuickGame", YesNo(s.QuickGame)},
        {"Duration", number(s.Duration)},
        {"FontLarge", s.FontLarge},
        {"FontSmall", s.FontSmall},
        {"FontSpecial1", s.FontSpecial1},
        {"FontSpecial2", s.FontSpecial2},
        {"ScaleLarge", number(s.ScaleLarge)},
        {"ScaleSmall", number(s.ScaleSmall)},
        {"ScaleSpecial1", number(s.ScaleSpecial1)},
        {"ScaleSpecial2", number(s.ScaleSpecial2)},
        {"LanAddress", s.LanAddress},
        {"LanPort", s.LanPort},
        {"Background", number(s.Background)},
        {"BackgroundColour", number(s.BackgroundColour)},
        {"PlayerName", s.PlayerName},
        {"WTGamesPath", s.WTGamesPath.Stored},
        {"TopNick", s.TopNick},
        {"TopCountry", s.TopCountry},
        {"TopCity", s.TopCity},
        {"TopSex", s.TopSex},
        {"StatPath", s.StatPath.Stored},
        {"SaveGif", YesNo(s.SaveGif)},
        {"GifArea", number(s.GifArea)},
        {"GifDelay", number(s.GifDelay)},
        {"WTAvailable", YesNo(s.WTAvailable)},
        {"ChatAvailable", YesNo(s.ChatAvailable)},
        {"AccPath", s.AccPath.Stored},
    };
}

} // namespace viz::storage

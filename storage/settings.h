#pragma once

#include <cstdint>
#include <string>

namespace viz::storage {

// A service address kept enciphered: `Stored` is the enciphered text (what the
// settings file holds), `Plain` the deciphered address the services use.
struct EncipheredAddress {
    std::string Stored;
    std::string Plain;

    // Sets the enciphered text and deciphers it with the settings key; a text
    // that does not decipher gives an empty address.
    void SetStored(std::string stored);
};

// The settings key for enciphered addresses.
inline constexpr std::uint16_t SettingsKey = 27437;

// Built-in service addresses (enciphered with SettingsKey): our own services
// on the local machine until real ones are configured.
extern const char* const DefaultWTGamesPath;
extern const char* const DefaultStatPath;
extern const char* const DefaultAccPath;
extern const char* const ServiceDirectoryAddress;

// Every user preference, one record for the whole run. Texts are UTF-8.
struct TSettings {
    std::uint8_t Language = 0; // 0..9, index of the word-table column
    bool Sound = true;
    bool Music = true;
    bool GifAnimation = true;
    bool FlyCards = true;
    std::uint8_t ClubColumn = 1; // 1 score, 2 rating
    bool NetGame = false;
    bool OwnCursor = true;
    std::uint8_t Speed = 4;      // 1..6
    std::uint8_t WindowSize = 1; // 1..5
    bool StatsRegistered = true;
    bool Liked = true;
    bool RadioFromServer = true;
    std::uint8_t TitleColour = 1; // 1..7
    bool NewButtons = false;
    bool PurpleDialogs = false;
    std::uint8_t DialogDesign = 2; // 1..3
    std::uint8_t MenuDesign = 0;   // 0 or 1
    std::uint8_t TableDesign = 0;  // 0 or 1
    bool SaluteButtons = true;
    bool SaluteCards = true;
    std::uint8_t CardPack = 0; // 0..47
    std::uint8_t Deck = 0;     // 0..12
    bool DeckFixed = false;
    bool NoJokers = false;
    bool QuickGame = false;
    std::uint8_t Duration = 3; // 3..5 deals per game
    std::string FontLarge = "Comic Sans MS";
    std::string FontSmall = "Comic Sans MS";
    std::string FontSpecial1 = "FixedSys";
    std::string FontSpecial2 = "Courier New";
    std::int32_t ScaleLarge = 100; // 50..150 percent
    std::int32_t ScaleSmall = 100;
    std::int32_t ScaleSpecial1 = 100;
    std::int32_t ScaleSpecial2 = 100;
    std::string LanAddress = "127.0.0.1";
    std::string LanPort = "25666";
    std::int32_t Background = 2;       // 1..10
    std::int32_t BackgroundColour = 0; // 0..6
    std::string PlayerName = "Mr.X";
    // The World Top Ten fields get their defaults only when the settings file
    // is read at least through its line 24; otherwise they stay empty.
    EncipheredAddress WTGamesPath;
    std::string TopNick;    // at most 12 characters
    std::string TopCountry; // region digit, "-", three-digit country number
    std::string TopCity;    // at most 15 characters
    std::string TopSex;     // "M" or "W"
    EncipheredAddress StatPath;
    bool SaveGif = false;
    std::uint8_t GifArea = 1;     // 1 main window, 2 whole screen
    std::int32_t GifDelay = 1000; // 10..5000 ms

    // Set at start-up, never written.
    bool WTAvailable = true;
    bool ChatAvailable = true;
    EncipheredAddress AccPath;
};

} // namespace viz::storage

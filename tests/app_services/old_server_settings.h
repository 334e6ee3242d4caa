#pragma once
// A complete settings file whose World Top Ten and statistics addresses name
// a server long gone, as a player's file does after the server moved.

#include "storage/settings_file.h"
#include "storage/text_cipher.h"

namespace viz::app::test {

inline storage::TSettings SettingsOfAnOldServer() {
    storage::TBuiltInAddresses old;
    old.WTGamesPath = storage::Encipher("http://old.example/wtgames.php", storage::SettingsKey);
    old.StatPath = storage::Encipher("http://old.example/stat.php", storage::SettingsKey);
    return storage::DeliveredSettings(old);
}

} // namespace viz::app::test

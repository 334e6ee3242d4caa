#pragma once
// The pictures of club members: fetched from the account service as JPEGs,
// decoded with care (the bytes come from outside), kept for the run, and
// the program's "GAcNoM" / "GAcNoF" when a member has none. A tournament
// opponent's picture is also written as "History/<nick>.bmp" in the program
// folder, where the opponent's picture balloon reads it.

#include "online/account/account_service.h"
#include "table/resource_access.h"

#include <QByteArray>
#include <QImage>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace viz::account {

// The size of a member's picture.
inline constexpr int kPictureWidth = 200;
inline constexpr int kPictureHeight = 250;
// The largest picture file taken from the service or from the disk.
inline constexpr qsizetype kMaxPictureBytes = 4 * 1024 * 1024;

// Decodes picture bytes of any format Qt reads, refusing oversized files and
// dimensions; nullopt for anything that is not a readable picture. `format`
// receives the detected format ("jpeg", "png", ...) when given.
std::optional<QImage> DecodePicture(const QByteArray& bytes, QByteArray* format = nullptr);

// The stand-in picture for a member without one: "GAcNoF" for 'F', else
// "GAcNoM".
QImage NoPicture(const table::TResources& resources, char sex);

class TPlayerPictures {
public:
    TPlayerPictures(online::account::AccountService& service, const table::TResources& resources)
        : service_(service), resources_(resources) {}

    // The member's picture (nick in Windows-1251): from this run's cache, else
    // fetched; the stand-in when there is none or the request failed (not
    // cached, so a later call tries again).
    QImage Picture(const std::string& nick, char sex);
    // Whether the last Picture() for this nick came from the service.
    bool HasOwnPicture(const std::string& nick) const { return cache_.count(nick) != 0; }
    // Forgets the cached picture, so that the next call fetches it again.
    void Forget(const std::string& nick) { cache_.erase(nick); }

private:
    online::account::AccountService& service_;
    const table::TResources& resources_;
    std::map<std::string, QImage> cache_;
};

// A tournament opponent's picture: fetched (or the stand-in for his sex) and
// written as "History/<nick>.bmp" in `programDir`, creating "History" when
// missing. False when the nick cannot name a file there or the file could not
// be written; an old file stays as it was then.
bool SaveOpponentPicture(online::account::AccountService& service,
                         const table::TResources& resources,
                         const std::filesystem::path& programDir, const std::string& nick,
                         char sex);

} // namespace viz::account

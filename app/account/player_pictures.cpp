/*
 * Turns picture bytes from the account service into images under byte and dimension limits,
 * supplies a built-in default for members without a picture, and writes an opponent's picture to
 * disk as a BMP. TPlayerPictures::Picture checks its own cache first. It then fetches through the
 * service and passes the bytes to DecodePicture, caching only successful decodes.
 * SaveOpponentPicture builds a fresh TPlayerPictures, so that cache lasts one call. It encodes the
 * result as BMP bytes in memory and hands them to storage::WriteFileSafely.
 */
#include "app/account/player_pictures.h"

#include "app/windows/opponent_picture.h"
#include "i18n/cp1251.h"
#include "storage/safe_file.h"

#include <QBuffer>
#include <QImageReader>
#include <QWidget>
#include <system_error>

namespace viz::account {
namespace {

// Larger dimensions are no member picture; refusing them spares the memory
// a hostile file would ask for.
constexpr int kMaxDimension = 8000;

} // namespace

std::optional<QImage> DecodePicture(const QByteArray& bytes, QByteArray* format) {
    if (bytes.isEmpty() || bytes.size() > kMaxPictureBytes) {
        return std::nullopt;
    }
    // QBuffer takes a non-const QByteArray pointer, so the const input is copied and the buffer is
    // opened read-only over the copy.
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    // size() reads only the header, so oversized dimensions are refused before read() allocates
    // the whole image; an unknown format or unreadable header gives an invalid size and ends here
    // too.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kMaxDimension || size.height() > kMaxDimension) {
        return std::nullopt;
    }
    // The format is captured before read() but written to the caller only after a successful
    // decode, so *format is left untouched on any failure.
    const QByteArray detected = reader.format();
    QImage image;
    if (!reader.read(&image) || image.isNull()) {
        return std::nullopt;
    }
    if (format) {
        *format = detected;
    }
    return image;
}

QImage NoPicture(const table::TResources& resources, char sex) {
    table::TPngImage png;
    // Any sex other than 'F', a blank included, gets the male picture; a failed load leaves
    // png.Image null, which callers see as a null QImage.
    table::LoadPackPng(resources, sex == 'F' ? "GAcNoF" : "GAcNoM", "", png);
    return png.Image;
}

QImage TPlayerPictures::Picture(const std::string& nick, char sex) {
    if (const auto found = cache_.find(nick); found != cache_.end()) {
        return found->second;
    }
    if (!nick.empty()) {
        // An empty nick is never sent to the service; a failed fetch or undecodable bytes fall
        // through to the default picture without touching the cache, so the next call for that
        // nick fetches again.
        if (const std::optional<std::string> jpeg = service_.FetchPicture(nick)) {
            const QByteArray bytes(jpeg->data(), static_cast<qsizetype>(jpeg->size()));
            if (const std::optional<QImage> image = DecodePicture(bytes)) {
                cache_[nick] = *image;
                return *image;
            }
        }
    }
    return NoPicture(resources_, sex);
}

bool SaveOpponentPicture(online::account::AccountService& service,
                         const table::TResources& resources,
                         const std::filesystem::path& programDir, const std::string& nick,
                         char sex) {
    const std::optional<std::filesystem::path> path =
        windows::OpponentPicturePath(programDir, i18n::Cp1251ToUtf8(nick));
    // nullopt when the nick, converted from Windows-1251 to UTF-8, cannot name a file under the
    // program folder; nothing is created on disk then.
    if (!path) {
        return false;
    }
    std::error_code error;
    std::filesystem::create_directories(path->parent_path(), error);
    if (error) {
        return false;
    }
    // A new object per call means an empty cache, so every save fetches from the service.
    TPlayerPictures pictures(service, resources);
    const QImage picture = pictures.Picture(nick, sex);
    // Fetched and cached images are never null because DecodePicture rejects null results, so this
    // only fails when the built-in default itself could not be loaded.
    if (picture.isNull()) {
        return false;
    }
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    // The picture is converted to 32-bit RGB before BMP encoding, and the bytes are built in
    // memory so the file is only written when encoding succeeded.
    if (!picture.convertToFormat(QImage::Format_RGB32).save(&buffer, "BMP")) {
        return false;
    }
    return storage::WriteFileSafely(*path, std::string_view(bmp.constData(), bmp.size()));
}

} // namespace viz::account

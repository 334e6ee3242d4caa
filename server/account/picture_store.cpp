/*
 * Saves a member's picture only after the nick gives a file name, the bytes fit the limit and the
 * JPEG is exactly the required size; only then is the folder made and the file written.
 */
#include "server/account/picture_store.h"

#include "server/account/jpeg_size.h"
#include "server/core/nick.h"
#include "storage/safe_file.h"

#include <system_error>

namespace viz::server::account {

TPictureResult TPictureStore::Save(std::string_view nick, std::string_view jpeg) const {
    const auto name = PictureFileName(nick);
    const auto size = JpegPictureSize(jpeg);
    if (!name || jpeg.size() > kMaxPictureBytes || !size || size->Width != kPictureWidth ||
        size->Height != kPictureHeight) {
        return TPictureResult::NotAccepted;
    }
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    // A folder that cannot be made counts as Failed, not NotAccepted.
    if (error || !viz::storage::WriteFileSafely(folder_ / *name, jpeg)) {
        return TPictureResult::Failed;
    }
    return TPictureResult::Saved;
}

} // namespace viz::server::account

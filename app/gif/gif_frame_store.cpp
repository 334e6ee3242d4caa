/*
 * Counts accepted frames up to a limit and keeps a copy of the last one so that a repeat can be
 * refused.
 */
#include "app/gif/gif_frame_store.h"

namespace viz::gif {

bool TGifFrameStore::Offer(const TGifFrame& frame) {
    if (Full() || frame.Empty()) {
        return false;
    }
    if (count_ > 0 && frame == previous_) {
        return false;
    }
    previous_ = frame;
    ++count_;
    return true;
}

void TGifFrameStore::Reset() {
    count_ = 0;
    previous_ = {};
}

} // namespace viz::gif

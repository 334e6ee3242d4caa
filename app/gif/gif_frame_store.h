#pragma once
// The frame bookkeeping of a recording: a frame identical to the previous one
// is dropped, and no more than 250 frames are taken.

#include "app/gif/gif_frame.h"

namespace viz::gif {

inline constexpr int kMaxGifFrames = 250;

class TGifFrameStore {
public:
    explicit TGifFrameStore(int limit = kMaxGifFrames) : limit_(limit) {}

    // Whether the store takes no more frames.
    bool Full() const { return count_ >= limit_; }
    // Takes `frame` unless the store is full or it equals the previous frame;
    // a taken frame becomes the previous one.
    bool Offer(const TGifFrame& frame);
    int Count() const { return count_; }
    const TGifFrame& Previous() const { return previous_; }
    void Reset();

private:
    int limit_;
    int count_ = 0;
    TGifFrame previous_;
};

} // namespace viz::gif

/*
 * Streams a recording into a work file through writer_ while holding back one frame. Each accepted
 * frame writes the frame held before it, so the final frame can get its own delay in Finish. Start
 * must come first; Finish or Abandon ends the recording, and the destructor abandons any that is
 * still running. Frames of another size are fitted to the size given to Start. A finished file is
 * moved from the work file to its target.
 */
#include "app/gif/gif_recording.h"

#include "storage/safe_file.h"

#include <algorithm>
#include <system_error>

namespace viz::gif {

TGifRecording::~TGifRecording() {
    Abandon();
}

bool TGifRecording::Start(const std::filesystem::path& workFile, int width, int height) {
    // Any running recording is closed and its work file deleted before the state is reset.
    Abandon();
    store_.Reset();
    failed_ = false;
    error_.clear();
    workFile_ = workFile;
    width_ = width;
    height_ = height;
    pendingDelay_ = 0;
    // On failure the work file is removed and running_ stays false, so Add and Finish refuse.
    if (!writer_.Open(workFile, width, height)) {
        error_ = writer_.Error();
        std::error_code ec;
        std::filesystem::remove(workFile_, ec);
        workFile_.clear();
        return false;
    }
    running_ = true;
    return true;
}

TGifFrame TGifRecording::fitted(const TGifFrame& frame) const {
    TGifFrame out;
    out.Width = width_;
    out.Height = height_;
    // Crops to the recording size and paints uncovered pixels opaque black. Example: for a 4x3
    // recording, a 2x5 frame fills columns 0-1 of rows 0-2, and columns 2-3 stay black.
    out.Pixels.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_),
                      0xFF000000u);
    const int w = std::min(width_, frame.Width);
    const int h = std::min(height_, frame.Height);
    for (int y = 0; y < h; ++y) {
        std::copy_n(frame.Pixels.begin() + static_cast<std::ptrdiff_t>(y) * frame.Width, w,
                    out.Pixels.begin() + static_cast<std::ptrdiff_t>(y) * width_);
    }
    return out;
}

bool TGifRecording::Add(const TGifFrame& frame, int delayMs) {
    if (!running_ || failed_ || store_.Full() || frame.Empty()) {
        return false;
    }
    const bool sameSize =
        frame.Width == width_ && frame.Height == height_ &&
        frame.Pixels.size() == static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
    const TGifFrame* offered = &frame;
    TGifFrame resized;
    if (!sameSize) {
        resized = fitted(frame);
        offered = &resized;
    }
    const bool hadPending = store_.Count() > 0;
    // A repeat is refused and pendingDelay_ is left alone, so the held frame keeps the delay it
    // came with.
    if (hadPending && *offered == store_.Previous()) {
        return false;
    }
    // The frame still held is written once it is known not to be the last.
    if (hadPending && !writer_.WriteFrame(store_.Previous(), pendingDelay_)) {
        // failed_ makes every later Add refuse and makes Finish report this error.
        failed_ = true;
        error_ = writer_.Error();
        return false;
    }
    // Offer cannot refuse here: the store is not full, the frame is not empty, and it differs from
    // the held frame.
    store_.Offer(*offered);
    pendingDelay_ = delayMs;
    return true;
}

TGifSaveResult TGifRecording::Finish(const std::filesystem::path& target, int lastDelayMs) {
    TGifSaveResult result;
    result.Frames = store_.Count();
    if (!running_) {
        result.Error = "no recording";
        return result;
    }
    bool ok = !failed_;
    if (ok && store_.Count() == 0) {
        ok = false;
        error_ = "no frames";
    }
    if (ok && !writer_.WriteFrame(store_.Previous(), lastDelayMs)) {
        ok = false;
        error_ = writer_.Error();
    }
    // Close runs even after a failure, but its error is reported only when nothing failed before
    // it.
    if (!writer_.Close() && ok) {
        ok = false;
        error_ = writer_.Error();
    }
    std::error_code ec;
    if (ok) {
        std::filesystem::create_directories(target.parent_path(), ec);
        // The finished file is flushed before it takes its name (copied in
        // through a temporary file from another file system), so a crash
        // never leaves a cut recording under the name.
        std::string moveError;
        if (!storage::MoveFileSafely(workFile_, target, moveError)) {
            ok = false;
            error_ = moveError;
        }
    }
    if (ok) {
        // giflib creates its file for the owner alone; a recording is a
        // picture to share like any other.
        using std::filesystem::perms;
        std::filesystem::permissions(
            target, perms::owner_read | perms::owner_write | perms::group_read | perms::others_read,
            ec);
    }
    // The work file is removed in every case, and any error from the removal is ignored.
    std::filesystem::remove(workFile_, ec);
    result.Saved = ok;
    result.Error = ok ? std::string() : error_;
    if (ok) {
        result.File = target;
    }
    // The reset means a new Start is needed before any further frames are taken.
    running_ = false;
    workFile_.clear();
    store_.Reset();
    return result;
}

void TGifRecording::Abandon() {
    if (writer_.IsOpen()) {
        writer_.Close();
    }
    if (!workFile_.empty()) {
        std::error_code ec;
        std::filesystem::remove(workFile_, ec);
        workFile_.clear();
    }
    running_ = false;
    store_.Reset();
}

} // namespace viz::gif

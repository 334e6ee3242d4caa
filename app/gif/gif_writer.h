#pragma once
// Writes an animated GIF89a frame by frame with giflib. Each frame after the
// first stores only the rectangle that changed since the frame before it
// (drawn over it), with a palette of its own; the animation loops.

#include "app/gif/gif_frame.h"

#include <filesystem>
#include <memory>
#include <string>

namespace viz::gif {

class TGifWriter {
public:
    TGifWriter();
    ~TGifWriter(); // an unclosed file is closed as it stands
    TGifWriter(const TGifWriter&) = delete;
    TGifWriter& operator=(const TGifWriter&) = delete;

    bool Open(const std::filesystem::path& file, int width, int height);
    bool IsOpen() const;
    // Frames must have the size given to Open. The delay is rounded to
    // hundredths of a second (at least one).
    bool WriteFrame(const TGifFrame& frame, int delayMs);
    bool Close();
    int FramesWritten() const { return written_; }
    const std::string& Error() const { return error_; }

private:
    struct File;
    bool fail(const std::string& what, int code);

    std::unique_ptr<File> file_;
    TGifFrame last_;
    int width_ = 0;
    int height_ = 0;
    int written_ = 0;
    std::string error_;
};

} // namespace viz::gif

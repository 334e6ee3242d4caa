#include "app/gif/gif_writer.h"

#include "app/gif/gif_palette.h"

#include <algorithm>
#include <cstring>
#include <gif_lib.h>
#include <vector>

namespace viz::gif {

struct TGifWriter::File {
    GifFileType* gif = nullptr;
};

TGifWriter::TGifWriter() = default;

TGifWriter::~TGifWriter() {
    if (IsOpen()) {
        int code = 0;
        EGifCloseFile(file_->gif, &code);
    }
}

bool TGifWriter::IsOpen() const {
    return file_ && file_->gif;
}

bool TGifWriter::fail(const std::string& what, int code) {
    const char* text = GifErrorString(code);
    error_ = what + (text ? std::string(": ") + text : std::string());
    if (IsOpen()) {
        int ignored = 0;
        EGifCloseFile(file_->gif, &ignored);
        file_->gif = nullptr;
    }
    return false;
}

bool TGifWriter::Open(const std::filesystem::path& file, int width, int height) {
    error_.clear();
    if (IsOpen()) {
        error_ = "already open";
        return false;
    }
    if (width <= 0 || height <= 0 || width > 0xFFFF || height > 0xFFFF) {
        error_ = "bad picture size";
        return false;
    }
    int code = 0;
    file_ = std::make_unique<File>();
    file_->gif = EGifOpenFileName(file.string().c_str(), false, &code);
    if (!file_->gif) {
        return fail("cannot create " + file.string(), code);
    }
    EGifSetGifVersion(file_->gif, true);
    if (EGifPutScreenDesc(file_->gif, width, height, 8, 0, nullptr) == GIF_ERROR) {
        return fail("cannot write the screen descriptor", file_->gif->Error);
    }
    // Loop forever (the application extension every viewer knows).
    static const char netscape[] = "NETSCAPE2.0";
    const unsigned char loop[3] = {1, 0, 0};
    if (EGifPutExtensionLeader(file_->gif, APPLICATION_EXT_FUNC_CODE) == GIF_ERROR ||
        EGifPutExtensionBlock(file_->gif, 11, netscape) == GIF_ERROR ||
        EGifPutExtensionBlock(file_->gif, 3, loop) == GIF_ERROR ||
        EGifPutExtensionTrailer(file_->gif) == GIF_ERROR) {
        return fail("cannot write the loop extension", file_->gif->Error);
    }
    width_ = width;
    height_ = height;
    written_ = 0;
    last_ = {};
    return true;
}

bool TGifWriter::WriteFrame(const TGifFrame& frame, int delayMs) {
    if (!IsOpen()) {
        error_ = "not open";
        return false;
    }
    if (frame.Width != width_ || frame.Height != height_ ||
        frame.Pixels.size() !=
            static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) {
        error_ = "frame size differs from the animation";
        return false;
    }
    TGifRect area = written_ == 0 ? TGifRect{0, 0, width_, height_} : ChangedArea(last_, frame);
    if (area.Empty()) {
        area = {0, 0, 1, 1}; // still an image, to carry the delay
    }
    const TIndexedImage image = QuantizeArea(frame, area);

    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSE_DO_NOT;
    control.UserInputFlag = false;
    control.DelayTime = std::clamp((delayMs + 5) / 10, 1, 0xFFFF);
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    EGifGCBToExtension(&control, extension);
    if (EGifPutExtension(file_->gif, GRAPHICS_EXT_FUNC_CODE, 4, extension) == GIF_ERROR) {
        return fail("cannot write a frame delay", file_->gif->Error);
    }

    int mapSize = 2;
    while (mapSize < static_cast<int>(image.Palette.size())) {
        mapSize *= 2;
    }
    std::vector<GifColorType> colours(static_cast<std::size_t>(mapSize), GifColorType{0, 0, 0});
    for (std::size_t i = 0; i < image.Palette.size(); ++i) {
        colours[i].Red = static_cast<GifByteType>((image.Palette[i] >> 16) & 0xFF);
        colours[i].Green = static_cast<GifByteType>((image.Palette[i] >> 8) & 0xFF);
        colours[i].Blue = static_cast<GifByteType>(image.Palette[i] & 0xFF);
    }
    ColorMapObject* map = GifMakeMapObject(mapSize, colours.data());
    if (!map) {
        return fail("out of memory", D_GIF_ERR_NOT_ENOUGH_MEM);
    }
    const bool described = EGifPutImageDesc(file_->gif, area.X, area.Y, area.Width, area.Height,
                                            false, map) != GIF_ERROR;
    GifFreeMapObject(map);
    if (!described) {
        return fail("cannot write an image descriptor", file_->gif->Error);
    }
    std::vector<GifPixelType> line(static_cast<std::size_t>(area.Width));
    for (int y = 0; y < area.Height; ++y) {
        std::memcpy(line.data(),
                    image.Indices.data() +
                        static_cast<std::size_t>(y) * static_cast<std::size_t>(area.Width),
                    line.size());
        if (EGifPutLine(file_->gif, line.data(), area.Width) == GIF_ERROR) {
            return fail("cannot write picture data", file_->gif->Error);
        }
    }
    last_ = frame;
    ++written_;
    return true;
}

bool TGifWriter::Close() {
    if (!IsOpen()) {
        error_ = error_.empty() ? "not open" : error_;
        return false;
    }
    int code = 0;
    const int result = EGifCloseFile(file_->gif, &code);
    file_->gif = nullptr;
    last_ = {};
    if (result == GIF_ERROR) {
        const char* text = GifErrorString(code);
        error_ = std::string("cannot finish the file") + (text ? std::string(": ") + text : "");
        return false;
    }
    return true;
}

} // namespace viz::gif

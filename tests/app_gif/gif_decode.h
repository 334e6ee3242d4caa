/*
 * Decodes a GIF file with giflib into the values the tests compare. Each image is painted over the
 * previous ones on one canvas the size of the logical screen, and a copy is kept per frame. Delays
 * come from each frame's graphics control block, looping is detected from a NETSCAPE2.0
 * application block, and the signature is the file's first six bytes. ok becomes true only after
 * the whole file was read.
 */
#pragma once
// Reads a GIF back with giflib and composes its frames, for the tests.

#include <QImage>
#include <filesystem>
#include <gif_lib.h>
#include <string>
#include <vector>

namespace viz::gif::test {

struct DecodedGif {
    bool ok = false;
    std::string signature;
    std::vector<QImage> frames; // composed pictures
    std::vector<int> delays;    // hundredths of a second
    bool loops = false;
};

inline DecodedGif DecodeGif(const std::filesystem::path& file) {
    DecodedGif out;
    int error = 0;
    GifFileType* gif = DGifOpenFileName(file.string().c_str(), &error);
    if (!gif) {
        return out;
    }
    if (DGifSlurp(gif) != GIF_OK) {
        DGifCloseFile(gif, &error);
        return out;
    }
    // The canvas starts black and is never cleared between frames, so a frame that covers only
    // part of the screen shows the earlier frames around it. Disposal methods and transparency are
    // not applied.
    QImage canvas(gif->SWidth, gif->SHeight, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage& image = gif->SavedImages[i];
        GraphicsControlBlock gcb{};
        DGifSavedExtensionToGCB(gif, i, &gcb);
        out.delays.push_back(gcb.DelayTime);
        const ColorMapObject* map =
            image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
        const GifImageDesc& d = image.ImageDesc;
        for (int y = 0; y < d.Height; ++y) {
            for (int x = 0; x < d.Width; ++x) {
                // The frame's own colour map is used when it has one, and the global map
                // otherwise.
                const GifColorType c = map->Colors[image.RasterBits[y * d.Width + x]];
                canvas.setPixel(d.Left + x, d.Top + y, qRgb(c.Red, c.Green, c.Blue));
            }
        }
        // copy() takes a snapshot, so painting later frames does not change the stored ones.
        out.frames.push_back(canvas.copy());
        for (int e = 0; e < image.ExtensionBlockCount; ++e) {
            const ExtensionBlock& block = image.ExtensionBlocks[e];
            if (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11 &&
                std::string(reinterpret_cast<const char*>(block.Bytes), 11) == "NETSCAPE2.0") {
                out.loops = true;
            }
        }
    }
    DGifCloseFile(gif, &error);
    // The file is opened again to read the signature. sig has seven zeroed bytes, so the six bytes
    // read end with a terminator.
    FILE* f = std::fopen(file.string().c_str(), "rb");
    char sig[7] = {};
    if (f && std::fread(sig, 1, 6, f) == 6) {
        out.signature = sig;
    }
    if (f) {
        std::fclose(f);
    }
    out.ok = true;
    return out;
}

} // namespace viz::gif::test

#include "output.h"

#include "quantize.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <cstdio>
#include <gif_lib.h>

namespace artgen {

namespace {

void Put16(QByteArray& b, int v) {
    b.append(static_cast<char>(v & 0xFF));
    b.append(static_cast<char>((v >> 8) & 0xFF));
}
void Put32(QByteArray& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b.append(static_cast<char>((v >> (8 * i)) & 0xFF));
}

QByteArray EncodeBmp8(const QImage& image) {
    const Palettized p = MapToPalette(image, MedianCutPalette({image}, 256));
    const int w = image.width(), h = image.height();
    const int stride = (w + 3) / 4 * 4;
    const std::uint32_t paletteBytes = static_cast<std::uint32_t>(p.palette.size() * 4);
    const std::uint32_t pixelOffset = 14 + 40 + paletteBytes;
    const std::uint32_t imageBytes = static_cast<std::uint32_t>(stride * h);
    QByteArray b;
    b.append("BM");
    Put32(b, pixelOffset + imageBytes);
    Put32(b, 0);
    Put32(b, pixelOffset);
    Put32(b, 40);
    Put32(b, static_cast<std::uint32_t>(w));
    Put32(b, static_cast<std::uint32_t>(h));
    Put16(b, 1);
    Put16(b, 8);
    Put32(b, 0);
    Put32(b, imageBytes);
    Put32(b, 2835);
    Put32(b, 2835);
    Put32(b, static_cast<std::uint32_t>(p.palette.size()));
    Put32(b, 0);
    for (QRgb c : p.palette) {
        b.append(static_cast<char>(qBlue(c)));
        b.append(static_cast<char>(qGreen(c)));
        b.append(static_cast<char>(qRed(c)));
        b.append('\0');
    }
    for (int y = h - 1; y >= 0; --y) {
        for (int x = 0; x < w; ++x)
            b.append(static_cast<char>(p.indices[static_cast<std::size_t>(y * w + x)]));
        for (int x = w; x < stride; ++x)
            b.append('\0');
    }
    return b;
}

QByteArray EncodeWithQt(const QImage& image, const char* format, int quality) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (quality >= 0)
        writer.setQuality(quality);
    if (!writer.write(image))
        return {};
    return bytes;
}

} // namespace

bool Output::writeFile(const QString& folder, const QString& file, const QByteArray& bytes) {
    QDir().mkpath(root_ + "/" + folder);
    QFile f(root_ + "/" + folder + "/" + file);
    if (bytes.isEmpty() || !f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "vizovu3-artgen: cannot write %s/%s\n", qPrintable(folder),
                     qPrintable(file));
        failed_ = true;
        return false;
    }
    return true;
}

void Output::png(const QString& group, const QString& name, const QImage& image, bool rgbOnly) {
    const QImage stored = rgbOnly ? image.convertToFormat(QImage::Format_RGB888)
                                  : image.convertToFormat(QImage::Format_ARGB32);
    writeFile("RCDATA", name + ".png", EncodeWithQt(stored, "png", -1));
    items_.push_back({name, group, stored});
}

void Output::bitmap(const QString& group, const QString& name, const QImage& image) {
    writeFile("BITMAP", name + ".bmp", EncodeBmp8(image));
    items_.push_back({name + " (bmp)", group, image});
}

void Output::jpeg(const QString& group, const QString& name, const QImage& image) {
    writeFile("JPEG", name + ".jpg",
              EncodeWithQt(image.convertToFormat(QImage::Format_RGB32), "jpg", 90));
    items_.push_back({name, group, image});
}

void Output::rcdata(const QString& name, const QString& extension,
                    const std::vector<std::uint8_t>& bytes) {
    writeFile("RCDATA", name + extension,
              QByteArray(reinterpret_cast<const char*>(bytes.data()),
                         static_cast<qsizetype>(bytes.size())));
}

void Output::gif(const QString& group, const QString& name, const std::vector<QImage>& frames,
                 int delay) {
    if (frames.empty())
        return;
    // Pixels that are mostly see-through become the GIF's transparent colour
    // (the last palette entry), so an animation can stand on any background.
    constexpr int kTransparentIndex = 255;
    bool transparent = false;
    std::vector<QImage> opaque;
    for (const QImage& frame : frames) {
        QImage straight = frame.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < straight.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(straight.scanLine(y));
            for (int x = 0; x < straight.width(); ++x) {
                if (qAlpha(line[x]) < 128) {
                    transparent = true;
                    line[x] = 0xFF000000u;
                }
            }
        }
        opaque.push_back(std::move(straight));
    }
    const std::vector<QRgb> palette = MedianCutPalette(opaque, transparent ? 255 : 256);
    const QString dir = root_ + "/GIF";
    QDir().mkpath(dir);
    const QByteArray path = (dir + "/" + name + ".gif").toLocal8Bit();
    int error = 0;
    GifFileType* gif = EGifOpenFileName(path.constData(), false, &error);
    if (!gif) {
        failed_ = true;
        return;
    }
    EGifSetGifVersion(gif, true);
    const int w = frames[0].width(), h = frames[0].height();
    ColorMapObject* map = GifMakeMapObject(256, nullptr);
    for (int i = 0; i < 256; ++i) {
        const QRgb c =
            i < static_cast<int>(palette.size()) ? palette[static_cast<std::size_t>(i)] : 0;
        map->Colors[i] =
            GifColorType{static_cast<GifByteType>(qRed(c)), static_cast<GifByteType>(qGreen(c)),
                         static_cast<GifByteType>(qBlue(c))};
    }
    bool ok = EGifPutScreenDesc(gif, w, h, 8, 0, map) == GIF_OK;
    unsigned char loop[3] = {1, 0, 0};
    ok = ok && EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK;
    ok = ok && EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0") == GIF_OK;
    ok = ok && EGifPutExtensionBlock(gif, 3, loop) == GIF_OK;
    ok = ok && EGifPutExtensionTrailer(gif) == GIF_OK;
    for (std::size_t f = 0; f < frames.size(); ++f) {
        Palettized p = MapToPalette(opaque[f], palette);
        if (transparent) {
            const QImage straight = frames[f].convertToFormat(QImage::Format_ARGB32);
            for (int y = 0; y < h; ++y) {
                const auto* line = reinterpret_cast<const QRgb*>(straight.constScanLine(y));
                for (int x = 0; x < w; ++x) {
                    if (qAlpha(line[x]) < 128) {
                        p.indices[static_cast<std::size_t>(y * w + x)] = kTransparentIndex;
                    }
                }
            }
        }
        // Each frame replaces the last (disposal "restore to background"
        // when frames have see-through parts, else "leave in place").
        const unsigned char flags = transparent ? 0x09 : 0x04;
        unsigned char control[4] = {
            flags, static_cast<unsigned char>(delay & 0xFF), static_cast<unsigned char>(delay >> 8),
            static_cast<unsigned char>(transparent ? kTransparentIndex : 0)};
        ok = ok && EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, control) == GIF_OK;
        ok = ok && EGifPutImageDesc(gif, 0, 0, w, h, false, nullptr) == GIF_OK;
        for (int y = 0; ok && y < h; ++y) {
            ok = EGifPutLine(
                     gif,
                     const_cast<GifPixelType*>(p.indices.data() + static_cast<std::size_t>(y * w)),
                     w) == GIF_OK;
        }
    }
    GifFreeMapObject(map);
    if (EGifCloseFile(gif, &error) != GIF_OK || !ok) {
        std::fprintf(stderr, "vizovu3-artgen: cannot write GIF %s\n", qPrintable(name));
        failed_ = true;
    }
    items_.push_back({name, group, frames.front()});
}

} // namespace artgen

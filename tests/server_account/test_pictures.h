#pragma once
// JPEG pictures for the picture tests, made with Qt's own writer.

#include <QBuffer>
#include <QImage>
#include <algorithm>
#include <string>

namespace viz::server::test {

inline std::string MakeJpeg(int width, int height, int quality = 85) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(30, 90, 160));
    // A yellow frame, drawn pixel by pixel: a painter would need the GUI
    // application this program does not have.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (x < 10 || y < 10 || x >= width - 10 || y >= height - 10) {
                image.setPixel(x, y, qRgb(240, 220, 40));
            }
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", quality);
    return bytes.toStdString();
}

// `jpeg` with application segments of filler after its start marker, so it
// is exactly `size` bytes long (when that is at least 4 more than it is):
// still one well-formed picture.
inline std::string PaddedJpeg(const std::string& jpeg, std::size_t size) {
    std::string padding;
    while (jpeg.size() + padding.size() + 4 <= size) {
        std::size_t total = std::min<std::size_t>(size - jpeg.size() - padding.size(), 60000);
        const std::size_t after = size - jpeg.size() - padding.size() - total;
        if (after > 0 && after < 4) {
            total -= 4; // leave room for one more segment
        }
        const std::size_t length = total - 2;
        padding += "\xFF\xEF";
        padding += static_cast<char>(length >> 8);
        padding += static_cast<char>(length & 0xFF);
        padding += std::string(length - 2, 'x');
    }
    return jpeg.substr(0, 2) + padding + jpeg.substr(2);
}

} // namespace viz::server::test

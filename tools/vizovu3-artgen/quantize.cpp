#include "quantize.h"

#include <algorithm>
#include <map>

namespace artgen {

namespace {

struct Box {
    std::vector<std::pair<QRgb, std::uint32_t>> colours; // colour, count
    int channelRange(int shift) const {
        int lo = 255, hi = 0;
        for (const auto& c : colours) {
            const int v = (c.first >> shift) & 0xFF;
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        return hi - lo;
    }
    int widestShift() const {
        const int r = channelRange(16), g = channelRange(8), b = channelRange(0);
        if (g >= r && g >= b)
            return 8;
        return r >= b ? 16 : 0;
    }
    int score() const {
        return colours.size() < 2 ? -1
                                  : std::max({channelRange(16), channelRange(8), channelRange(0)});
    }
};

QRgb Average(const Box& box) {
    std::uint64_t r = 0, g = 0, b = 0, n = 0;
    for (const auto& [c, count] : box.colours) {
        r += static_cast<std::uint64_t>(qRed(c)) * count;
        g += static_cast<std::uint64_t>(qGreen(c)) * count;
        b += static_cast<std::uint64_t>(qBlue(c)) * count;
        n += count;
    }
    if (n == 0)
        return qRgb(0, 0, 0);
    return qRgb(int((r + n / 2) / n), int((g + n / 2) / n), int((b + n / 2) / n));
}

} // namespace

std::vector<QRgb> MedianCutPalette(const std::vector<QImage>& images, int maxColours) {
    std::map<QRgb, std::uint32_t> histogram;
    for (const QImage& source : images) {
        const QImage img = source.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < img.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
            for (int x = 0; x < img.width(); ++x)
                ++histogram[line[x] | 0xFF000000u];
        }
    }
    std::vector<Box> boxes(1);
    boxes[0].colours.assign(histogram.begin(), histogram.end());
    if (static_cast<int>(histogram.size()) <= maxColours) {
        std::vector<QRgb> exact;
        for (const auto& kv : histogram)
            exact.push_back(kv.first);
        return exact;
    }
    while (static_cast<int>(boxes.size()) < maxColours) {
        auto it = std::max_element(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) {
            return a.score() < b.score();
        });
        if (it->score() <= 0)
            break;
        const int shift = it->widestShift();
        auto& cs = it->colours;
        std::stable_sort(cs.begin(), cs.end(), [shift](const auto& a, const auto& b) {
            return ((a.first >> shift) & 0xFF) < ((b.first >> shift) & 0xFF);
        });
        std::uint64_t total = 0;
        for (const auto& c : cs)
            total += c.second;
        std::uint64_t running = 0;
        std::size_t cut = 1;
        for (std::size_t i = 0; i < cs.size(); ++i) {
            running += cs[i].second;
            if (running * 2 >= total) {
                cut = std::clamp<std::size_t>(i + 1, 1, cs.size() - 1);
                break;
            }
        }
        Box other;
        other.colours.assign(cs.begin() + static_cast<std::ptrdiff_t>(cut), cs.end());
        cs.resize(cut);
        boxes.push_back(std::move(other));
    }
    std::vector<QRgb> palette;
    for (const Box& box : boxes)
        palette.push_back(Average(box));
    return palette;
}

Palettized MapToPalette(const QImage& source, const std::vector<QRgb>& palette) {
    const QImage img = source.convertToFormat(QImage::Format_RGB32);
    Palettized out;
    out.palette = palette;
    out.indices.resize(static_cast<std::size_t>(img.width()) *
                       static_cast<std::size_t>(img.height()));
    std::map<QRgb, std::uint8_t> cache;
    for (int y = 0; y < img.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = line[x] | 0xFF000000u;
            auto found = cache.find(c);
            std::uint8_t index = 0;
            if (found != cache.end()) {
                index = found->second;
            } else {
                int best = 1 << 30;
                for (std::size_t i = 0; i < palette.size(); ++i) {
                    const int dr = qRed(c) - qRed(palette[i]);
                    const int dg = qGreen(c) - qGreen(palette[i]);
                    const int db = qBlue(c) - qBlue(palette[i]);
                    const int d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
                    if (d < best) {
                        best = d;
                        index = static_cast<std::uint8_t>(i);
                    }
                }
                cache.emplace(c, index);
            }
            out.indices[static_cast<std::size_t>(y) * static_cast<std::size_t>(img.width()) +
                        static_cast<std::size_t>(x)] = index;
        }
    }
    return out;
}

} // namespace artgen

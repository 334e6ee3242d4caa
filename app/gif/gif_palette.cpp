/*
 * Turns a rectangle of a frame into an indexed image of at most 256 colours, with alpha ignored.
 * QuantizeArea first tries ExactPalette, which collects the distinct colours in order of first
 * appearance and gives up at the 257th. When that fails, MedianCut sorts pixels into 32768
 * five-bits-per-channel bins and splits runs of bins at their pixel median until there are 256
 * boxes or none can be split. It then averages each box into one palette colour and maps every bin
 * to its nearest palette colour. Both paths fill Indices in the row order of ForEachPixel.
 */
#include "app/gif/gif_palette.h"

#include <algorithm>
#include <array>
#include <limits>
#include <unordered_map>

namespace viz::gif {
namespace {

std::uint32_t Rgb(std::uint32_t pixel) {
    return pixel & 0x00FFFFFFu;
}
int Red(std::uint32_t c) {
    return static_cast<int>((c >> 16) & 0xFF);
}
int Green(std::uint32_t c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
int Blue(std::uint32_t c) {
    return static_cast<int>(c & 0xFF);
}
// Keeps the top five bits of each channel: red in bits 10-14, green in bits 5-9, blue in bits 0-4.
// Example: 0x00FF8040 gives 31, 16 and 8, so bin 31*1024 + 16*32 + 8 = 32264.
std::uint32_t Bin(std::uint32_t c) {
    return ((c >> 9) & 0x7C00u) | ((c >> 6) & 0x03E0u) | ((c >> 3) & 0x001Fu);
}

// Walks the area in row order and hands each pixel over with its alpha byte removed; Indices
// depends on this order to line up with the area.
template <typename Visit> void ForEachPixel(const TGifFrame& frame, const TGifRect& area, Visit v) {
    for (int y = area.Y; y < area.Y + area.Height; ++y) {
        const std::uint32_t* row = frame.Pixels.data() + static_cast<std::size_t>(y) *
                                                             static_cast<std::size_t>(frame.Width);
        for (int x = area.X; x < area.X + area.Width; ++x) {
            v(Rgb(row[x]));
        }
    }
}

// The exact colours of the area, or nothing when there are more than 256.
bool ExactPalette(const TGifFrame& frame, const TGifRect& area, TIndexedImage& out) {
    std::unordered_map<std::uint32_t, std::uint8_t> index;
    index.reserve(512);
    bool tooMany = false;
    // The alpha bits are set in this start value, and no Rgb result has them, so the first pixel
    // is never taken for a repeat.
    std::uint32_t last = 0xFFFFFFFFu;
    ForEachPixel(frame, area, [&](std::uint32_t c) {
        // A run of one colour skips the map lookup, and after the 257th colour the rest of the
        // pass does nothing.
        if (tooMany || c == last) {
            return;
        }
        last = c;
        if (index.find(c) != index.end()) {
            return;
        }
        // The palette is cleared on failure so that MedianCut starts from an empty palette;
        // Indices has not been touched yet.
        if (index.size() == 256) {
            tooMany = true;
            return;
        }
        // At most 255 entries exist at this point, so the new index fits in a byte.
        index.emplace(c, static_cast<std::uint8_t>(out.Palette.size()));
        out.Palette.push_back(c);
    });
    if (tooMany) {
        out.Palette.clear();
        return false;
    }
    out.Indices.reserve(static_cast<std::size_t>(area.Width) *
                        static_cast<std::size_t>(area.Height));
    last = 0xFFFFFFFFu;
    std::uint8_t lastIndex = 0;
    ForEachPixel(frame, area, [&](std::uint32_t c) {
        if (c != last) {
            last = c;
            // Every colour was inserted by the first pass, so this lookup never adds an entry.
            lastIndex = index[c];
        }
        out.Indices.push_back(lastIndex);
    });
    return true;
}

// One occupied bin: its number, its pixel count and the mean of the exact colours that fell into
// it.
struct Entry {
    std::uint32_t bin = 0;
    std::uint32_t count = 0;
    std::array<double, 3> mean{};
};

// Each box owns a contiguous run of entries; axis and extent give the channel with the widest
// weighted spread of bin means.
struct Box {
    std::size_t begin = 0;
    std::size_t end = 0; // [begin, end) of the entries
    std::uint64_t count = 0;
    int axis = 0;
    double extent = 0;
};

Box MakeBox(const std::vector<Entry>& entries, std::size_t begin, std::size_t end) {
    Box box{begin, end, 0, 0, 0};
    std::array<double, 3> lo{255, 255, 255}, hi{0, 0, 0};
    for (std::size_t i = begin; i < end; ++i) {
        box.count += entries[i].count;
        for (int a = 0; a < 3; ++a) {
            lo[static_cast<std::size_t>(a)] = std::min(
                lo[static_cast<std::size_t>(a)], entries[i].mean[static_cast<std::size_t>(a)]);
            hi[static_cast<std::size_t>(a)] = std::max(
                hi[static_cast<std::size_t>(a)], entries[i].mean[static_cast<std::size_t>(a)]);
        }
    }
    // Green weighs most for the eye, blue least.
    const std::array<double, 3> weight{1.0, 1.2, 0.8};
    for (int a = 0; a < 3; ++a) {
        const auto i = static_cast<std::size_t>(a);
        // Example: red means 10..200 and green means 50..120 give extents 190 and 84, so red wins;
        // a tie keeps the earlier channel because the test is strict.
        const double e = (hi[i] - lo[i]) * weight[i];
        if (e > box.extent) {
            box.extent = e;
            box.axis = a;
        }
    }
    return box;
}

void MedianCut(const TGifFrame& frame, const TGifRect& area, TIndexedImage& out) {
    struct Acc {
        std::uint32_t count = 0;
        std::uint64_t r = 0, g = 0, b = 0;
    };
    std::vector<Acc> histogram(32768);
    ForEachPixel(frame, area, [&](std::uint32_t c) {
        Acc& a = histogram[Bin(c)];
        ++a.count;
        a.r += static_cast<std::uint64_t>(Red(c));
        a.g += static_cast<std::uint64_t>(Green(c));
        a.b += static_cast<std::uint64_t>(Blue(c));
    });
    std::vector<Entry> entries;
    for (std::uint32_t bin = 0; bin < histogram.size(); ++bin) {
        const Acc& a = histogram[bin];
        if (a.count == 0) {
            continue;
        }
        const double n = a.count;
        entries.push_back({bin, a.count, {double(a.r) / n, double(a.g) / n, double(a.b) / n}});
    }

    std::vector<Box> boxes{MakeBox(entries, 0, entries.size())};
    while (boxes.size() < 256) {
        // Split the box that covers the most pixels over the widest range.
        std::size_t pick = boxes.size();
        double best = 0;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            // A one-entry box cannot be split, and when no other box is left the loop ends early,
            // so the palette can hold fewer than 256 colours.
            if (boxes[i].end - boxes[i].begin < 2) {
                continue;
            }
            const double score = static_cast<double>(boxes[i].count) * boxes[i].extent;
            // The pick == boxes.size() test takes a splittable box even when every score is 0.
            if (score > best || pick == boxes.size()) {
                best = score;
                pick = i;
            }
        }
        if (pick == boxes.size()) {
            break;
        }
        const Box box = boxes[pick];
        const auto axis = static_cast<std::size_t>(box.axis);
        // Only this box's slice is sorted, so the runs of other boxes stay intact.
        std::sort(entries.begin() + static_cast<std::ptrdiff_t>(box.begin),
                  entries.begin() + static_cast<std::ptrdiff_t>(box.end),
                  [axis](const Entry& a, const Entry& b) { return a.mean[axis] < b.mean[axis]; });
        std::uint64_t seen = 0;
        std::size_t split = box.begin + 1;
        // Splits after the entry at which the running count first reaches half; stopping before
        // the last entry keeps both halves non-empty. Example: counts 5,1,1,3 reach 5 of 10 at
        // once, giving halves 5 and 5.
        for (std::size_t i = box.begin; i < box.end - 1; ++i) {
            seen += entries[i].count;
            split = i + 1;
            if (seen * 2 >= box.count) {
                break;
            }
        }
        boxes[pick] = MakeBox(entries, box.begin, split);
        boxes.push_back(MakeBox(entries, split, box.end));
    }

    for (const Box& box : boxes) {
        std::array<double, 3> sum{};
        double n = 0;
        for (std::size_t i = box.begin; i < box.end; ++i) {
            for (std::size_t a = 0; a < 3; ++a) {
                // Weighting each bin mean by its count gives the mean of all the box's pixels,
                // which +0.5 then rounds.
                sum[a] += entries[i].mean[a] * entries[i].count;
            }
            n += entries[i].count;
        }
        auto channel = [&](std::size_t a) {
            return static_cast<std::uint32_t>(std::clamp(sum[a] / n + 0.5, 0.0, 255.0));
        };
        out.Palette.push_back((channel(0) << 16) | (channel(1) << 8) | channel(2));
    }

    // Each occupied bin maps to the palette entry nearest to its mean colour.
    std::vector<std::uint8_t> lookup(32768, 0);
    for (const Entry& e : entries) {
        double bestDistance = std::numeric_limits<double>::max();
        std::uint8_t bestIndex = 0;
        for (std::size_t p = 0; p < out.Palette.size(); ++p) {
            const double dr = e.mean[0] - Red(out.Palette[p]);
            const double dg = e.mean[1] - Green(out.Palette[p]);
            const double db = e.mean[2] - Blue(out.Palette[p]);
            // Green differences weigh most, as in the split weights; the nearest entry need not be
            // the colour of the bin's own box.
            const double d = dr * dr * 3 + dg * dg * 4 + db * db * 2;
            if (d < bestDistance) {
                bestDistance = d;
                bestIndex = static_cast<std::uint8_t>(p);
            }
        }
        // Unoccupied bins keep index 0, but no pixel of the area falls into one.
        lookup[e.bin] = bestIndex;
    }
    out.Indices.reserve(static_cast<std::size_t>(area.Width) *
                        static_cast<std::size_t>(area.Height));
    ForEachPixel(frame, area, [&](std::uint32_t c) { out.Indices.push_back(lookup[Bin(c)]); });
}

} // namespace

TIndexedImage QuantizeArea(const TGifFrame& frame, const TGifRect& area) {
    TIndexedImage out;
    out.Width = area.Width;
    out.Height = area.Height;
    // An empty area gives an empty palette and no indices.
    if (area.Empty()) {
        return out;
    }
    if (!ExactPalette(frame, area, out)) {
        MedianCut(frame, area, out);
    }
    return out;
}

} // namespace viz::gif

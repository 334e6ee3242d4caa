/*
 * Keeps one process-wide skin source, a function from resource name to decoded picture. The
 * default reads the built-in resource pack, which is opened once and kept for the life of the
 * program. SetButtonSkinSource swaps in another function, and an empty one brings the default
 * back. SkinsFromModule wraps a module in a source with its own cache, and FallbackSkinPiece draws
 * a replacement piece.
 */
#include "table/button/button_skins.h"

#include "resources/builtin_pack.h"
#include "table/button/button_metrics.h"
#include "table/resource_access.h"

#include <QPainter>
#include <QPainterPath>
#include <cctype>
#include <map>
#include <memory>
#include <string>

namespace viz::button {

namespace {

std::string Upper(std::string_view name) {
    std::string out(name);
    for (char& ch : out) {
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    }
    return out;
}

TSkinSource DefaultSource() {
    // Opened once on first use; the static shared pointer keeps the module alive for the reference
    // SkinsFromModule holds.
    static const std::shared_ptr<pe::ModuleOpenResult> builtin = [] {
        return std::make_shared<pe::ModuleOpenResult>(
            pe::ResourceModule::FromStaticImage(resources::BuiltinPackImage(), "program"));
    }();
    if (!builtin->module) {
        // When the pack cannot be opened, every name yields nullopt and the painter falls back to
        // drawn pieces.
        return [](std::string_view) { return std::optional<table::TPngImage>(); };
    }
    return SkinsFromModule(*builtin->module);
}

TSkinSource& CurrentSource() {
    static TSkinSource source = DefaultSource();
    return source;
}

} // namespace

void SetButtonSkinSource(TSkinSource source) {
    // Each reset to the default builds a new cache, so pictures are decoded again.
    CurrentSource() = source ? std::move(source) : DefaultSource();
}

std::optional<table::TPngImage> LoadButtonSkin(std::string_view name) {
    const TSkinSource& source = CurrentSource();
    return source ? source(name) : std::nullopt;
}

TSkinSource SkinsFromModule(const pe::ResourceModule& module) {
    auto cache = std::make_shared<std::map<std::string, std::optional<table::TPngImage>>>();
    return [&module, cache](std::string_view name) -> std::optional<table::TPngImage> {
        // Names are cached case-insensitively. A failed load is cached too, so the same missing
        // name is not loaded again.
        const std::string key = Upper(name);
        const auto found = cache->find(key);
        if (found != cache->end()) {
            return found->second;
        }
        table::TPngImage png;
        std::optional<table::TPngImage> result;
        if (table::LoadPng(module, name, png).ok() && !png.isNull()) {
            result = std::move(png);
        }
        cache->emplace(key, result);
        return result;
    };
}

table::TPngImage FallbackSkinPiece(int setHeight, char piece) {
    const int cap = SetCapWidth(setHeight);
    const int width = piece == '2' ? 2 : cap;
    QImage shape(width, setHeight, QImage::Format_ARGB32);
    shape.fill(Qt::transparent);
    {
        QPainter p(&shape);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        const double radius = cap * 0.9;
        if (piece == 'L') {
            // The rounded rectangle is two radii wider than the piece, so only its left rounded
            // end falls inside. The 'R' case shifts it left to keep the right end.
            p.drawRoundedRect(QRectF(0, 0, width + radius * 2, setHeight), radius, radius);
        } else if (piece == 'R') {
            p.drawRoundedRect(QRectF(-radius * 2, 0, width + radius * 2, setHeight), radius,
                              radius);
        } else {
            p.fillRect(QRectF(0, 0, width, setHeight), Qt::white);
        }
    }
    const auto rows = GradientTable(setHeight);
    table::TPngImage png;
    png.Image = QImage(width, setHeight, QImage::Format_ARGB32);
    png.ColourType = table::kPngColourRgbAlpha;
    // Each row takes its colour from the set's gradient table and its alpha from the drawn shape.
    // setHeight must be 29, 44 or 59 so that the table has a row for every y.
    for (int y = 0; y < setHeight; ++y) {
        const table::Rgb c = table::FromColorRef(rows[static_cast<std::size_t>(y)]);
        for (int x = 0; x < width; ++x) {
            png.Image.setPixel(x, y, qRgba(c.r, c.g, c.b, qAlpha(shape.pixel(x, y))));
        }
    }
    return png;
}

} // namespace viz::button

#include "table_surfaces.h"

#include "suits.h"
#include "surface_noise.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace artgen {

namespace {

using noise::Clamp01;
using noise::Fractal;
using noise::Random;
using noise::SmoothStep;
using noise::Value;

constexpr float kPi = 3.14159265f;

// What one look says about one point of the table.
struct Texel {
    float tone = 0.5f;
    float gilt = 0, giltShade = 0.5f;
    float rail = 0, railTone = 0.5f;
};

// The design frame: 500 units from top to bottom, as wide as the picture's
// aspect gives (760 for the small pictures, about 1041 for the big ones).
struct Frame {
    float unit;  // pixels per design unit
    float width; // design width
    float height = 500;
    float cx, cy;
    float halfDiagonal;
};

Frame MakeFrame(QSize size) {
    Frame f;
    f.unit = static_cast<float>(size.height()) / 500.0f;
    f.width = static_cast<float>(size.width()) / f.unit;
    f.cx = f.width / 2;
    f.cy = f.height / 2;
    f.halfDiagonal = std::hypot(f.cx, f.cy);
    return f;
}

// Squared distance from the centre, 0 in the middle and 1 in the corners.
float Vignette(const Frame& f, float X, float Y) {
    const float d = std::hypot(X - f.cx, Y - f.cy) / f.halfDiagonal;
    return d * d;
}

float EdgeDistance(const Frame& f, float X, float Y) {
    return std::min(std::min(X, f.width - X), std::min(Y, f.height - Y));
}

// Signed distance to a rounded rectangle inset `inset` from the edges.
float InsetRoundedRect(const Frame& f, float X, float Y, float inset, float radius) {
    const float hx = f.cx - inset - radius, hy = f.cy - inset - radius;
    const float qx = std::abs(X - f.cx) - hx, qy = std::abs(Y - f.cy) - hy;
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

// Coverage of a line of width `w` along the zero set of a distance `d`.
float Line(float d, float w, float aa) {
    return 1 - SmoothStep(w / 2 - aa, w / 2 + aa, std::abs(d));
}

// The fibres of felt and baize: a soft mottle and a fine fuzz at the pixel
// scale, so the big pictures get finer fibres rather than bigger ones.
float FeltGrain(float X, float Y, float px, float py, std::uint32_t seed) {
    const float mottle = Fractal(X / 55, Y / 55, 3, seed) - 0.5f;
    const float fuzz = Value(px / 1.7f, py / 1.7f, seed + 7) - 0.5f;
    const float speck =
        Random(static_cast<std::int32_t>(px), static_cast<std::int32_t>(py), seed + 9) - 0.5f;
    return 0.035f * mottle + 0.03f * fuzz + 0.018f * speck;
}

// --- The looks ---------------------------------------------------------------

Texel Sun(const Frame& f, float X, float Y, float px, float py) {
    const float dx = X - f.cx, dy = Y - f.cy;
    const float r = std::hypot(dx, dy);
    const float glow = std::exp(-(r / 300) * (r / 300));
    const float angle = std::atan2(dy, dx);
    // Soft rays from the middle, strongest half-way out.
    const float rays = 0.5f + 0.5f * std::cos(22 * angle + 0.35f * std::sin(3 * angle));
    const float rayStrength = SmoothStep(15, 140, r) * (0.35f + 0.65f * glow);
    Texel t;
    t.tone = 0.34f + 0.29f * glow + 0.05f * (rays - 0.5f) * rayStrength -
             0.12f * Vignette(f, X, Y) + 0.7f * FeltGrain(X, Y, px, py, 101);
    return t;
}

Texel Felt(const Frame& f, float X, float Y, float px, float py) {
    Texel t;
    t.tone = 0.5f * (1 - 0.45f * Vignette(f, X, Y)) + FeltGrain(X, Y, px, py, 202);
    return t;
}

Texel Gradient(const Frame& f, float X, float Y, float px, float py) {
    const float across = 0.55f * X / f.width + 0.45f * Y / f.height;
    const float sx = (X - 0.3f * f.width) / (0.45f * f.width), sy = (Y - 150) / 260;
    const float spot = std::exp(-(sx * sx + sy * sy));
    const float cloud = Fractal(X / 260, Y / 260, 3, 303) - 0.5f;
    const float dither = Random(static_cast<std::int32_t>(px), static_cast<std::int32_t>(py), 304);
    Texel t;
    t.tone = 0.56f - 0.2f * across + 0.11f * spot + 0.035f * cloud - 0.06f * Vignette(f, X, Y) +
             0.008f * (dither - 0.5f);
    return t;
}

// A plain weave of linen threads, each thread a little thicker or paler than
// its neighbours, with slubs along it.
Texel Cloth(const Frame& f, float X, float Y, float, float) {
    constexpr float pitch = 5.5f;
    const float gx = X / pitch, gy = Y / pitch;
    const float ix = std::floor(gx), iy = std::floor(gy);
    const float fx = gx - ix, fy = gy - iy;
    const auto i = static_cast<std::int32_t>(ix), j = static_cast<std::int32_t>(iy);
    const bool warpOnTop = ((i + j) & 1) == 0;
    const float across = warpOnTop ? fx : fy;
    const float along = warpOnTop ? fy : fx;
    const std::int32_t thread = warpOnTop ? i : j;
    const std::uint32_t seed = warpOnTop ? 401u : 402u;
    // The thread on top rises in the middle of its float and dips under the
    // crossing thread at both ends.
    const float height = std::sqrt(std::sin(kPi * across)) * std::pow(std::sin(kPi * along), 0.35f);
    // Light from the top left catches the rising side of each thread.
    const float slope = -std::cos(kPi * across) * (warpOnTop ? 1.0f : 0.8f);
    const float threadShade = Random(thread, 0, seed) - 0.5f;
    const float slub =
        Value((warpOnTop ? Y : X) / 34, static_cast<float>(thread) * 0.37f, seed) - 0.5f;
    const float fibre =
        Value((warpOnTop ? Y : X) / 2.0f, (warpOnTop ? X : Y) / 0.6f, seed + 5) - 0.5f;
    Texel t;
    t.tone = 0.49f + 0.16f * (height - 0.65f) + 0.025f * slope + 0.045f * threadShade +
             0.05f * slub + 0.035f * fibre + 0.03f * (Fractal(X / 90, Y / 90, 2, 403) - 0.5f) -
             0.2f * Vignette(f, X, Y);
    return t;
}

// A pile carpet: a patterned border all round and a field of lozenges with
// a medallion in the middle, in shades of the cloth colour and muted gilt.
Texel Carpet(const Frame& f, float X, float Y, float px, float py) {
    const float aa = 0.6f / f.unit;
    // The knots of the pile, then fuzz at the pixel scale.
    const float pile =
        0.05f * (Value(X / 1.5f, Y / 1.5f, 506) - 0.5f) +
        0.03f * (Value(px / 1.3f, py / 1.3f, 501) - 0.5f) +
        0.025f *
            (Random(static_cast<std::int32_t>(px), static_cast<std::int32_t>(py), 502) - 0.5f) +
        0.03f * (Fractal(X / 70, Y / 70, 2, 503) - 0.5f) +
        // Abrash: bands where a new lot of dyed wool was used.
        0.03f * (Fractal(0.5f, Y / 40, 2, 505) - 0.5f);
    Texel t;
    const float e = EdgeDistance(f, X, Y);
    float tone = 0.48f;
    if (e < 40) {
        // Which edge is nearest decides the direction of the border's chain.
        const bool horizontal = std::min(Y, f.height - Y) <= std::min(X, f.width - X);
        const float s = horizontal ? X : Y;
        const float period = 26;
        const float m = std::fmod(s + 1000 * period, period) - period / 2;
        const float diamond = std::abs(m) + std::abs(e - 21);
        tone = e < 7 ? 0.3f : (e < 35 ? 0.4f : 0.33f);
        tone += 0.12f * (1 - SmoothStep(8.5f - aa, 8.5f + aa, diamond));
        t.gilt = std::max({Line(e - 7, 1.6f, aa), Line(e - 35, 1.6f, aa),
                           0.8f * (1 - SmoothStep(3.2f - aa, 3.2f + aa, diamond))});
    } else {
        constexpr float P = 64;
        const float a = (X - f.cx + Y - f.cy) / P, b = (X - f.cx - (Y - f.cy)) / P;
        const float da = (a - std::round(a)) * P / std::sqrt(2.0f);
        const float db = (b - std::round(b)) * P / std::sqrt(2.0f);
        const float lattice = std::max(Line(da, 1.6f, aa), Line(db, 1.6f, aa));
        tone += 0.07f * lattice;
        // A small flower in each lozenge and a gilt stud where lines cross.
        const float ca = (a - std::floor(a) - 0.5f) * P / std::sqrt(2.0f);
        const float cb = (b - std::floor(b) - 0.5f) * P / std::sqrt(2.0f);
        const float petal = std::hypot(ca, cb) - (4.5f + 2.5f * std::cos(4 * std::atan2(cb, ca)));
        tone += 0.06f * (1 - SmoothStep(-aa, aa, petal));
        const float stud = std::hypot(da, db) - 2.6f;
        t.gilt = 0.7f * (1 - SmoothStep(-aa, aa, stud));
        // The medallion: a lozenge with a gilt outline and a pale heart.
        const float lozenge =
            (std::abs(X - f.cx) / (0.2f * f.width) + std::abs(Y - f.cy) / 120 - 1) * 80;
        if (lozenge < 0) {
            tone = 0.42f + 0.06f * Line(lozenge + 11, 5, aa);
            // A rosette in the heart of the medallion.
            const float rx = X - f.cx, ry = Y - f.cy;
            const float inner = std::hypot(rx, ry) - (20 + 5 * std::cos(8 * std::atan2(ry, rx)));
            tone += 0.06f * (1 - SmoothStep(-aa, aa, inner));
            t.gilt =
                std::max(Line(inner, 1.4f, aa), 1 - SmoothStep(-aa, aa, std::hypot(rx, ry) - 4));
        }
        t.gilt = std::max(t.gilt, Line(lozenge, 1.8f, aa));
        t.gilt = std::max(t.gilt, 0.8f * Line(lozenge + 6, 0.9f, aa));
    }
    t.giltShade = 0.4f + 0.3f * Value(X / 6, Y / 6, 504);
    t.gilt *= 0.8f;
    t.tone = tone + pile - 0.15f * Vignette(f, X, Y);
    return t;
}

// Boards of stained wood laid in rows. Each board is cut from a log whose
// heart runs near it, so its growth rings show as long lines and arches;
// fine fibres and pores run along the board, seams and butt joints are dark.
Texel Tree(const Frame& f, float X, float Y, float px, float py) {
    constexpr float plank = 62, boardLength = 430;
    const float row = std::floor(Y / plank);
    const float v = Y - row * plank;
    const auto k = static_cast<std::int32_t>(row);
    const float offset = Random(k, 11, 601) * boardLength;
    const float boardF = std::floor((X + offset) / boardLength);
    const auto b = static_cast<std::int32_t>(boardF);
    const float along = X + offset - boardF * boardLength;
    const std::uint32_t seed = noise::Hash(k, b, 602) & 0xFFFFu;
    const float depth = 20 + 70 * Random(k, b, 605);
    const float tilt = (Random(k, b, 606) - 0.5f) * 0.08f;
    const float heart = plank * (0.15f + 0.7f * Random(k, b, 607)) +
                        tilt * (along - boardLength / 2) +
                        14 * (Fractal(X / 380, row * 3.1f, 2, seed) - 0.5f);
    const float dv = v - heart + 3 * (Fractal(X / 110, v / 25, 2, seed + 4) - 0.5f);
    const float radius = std::sqrt(dv * dv + depth * depth);
    const float ringWidth = 4.5f + 3 * Random(k, b, 608);
    float ring = radius / ringWidth + 0.9f * Fractal(X / 150, v / 14, 2, seed + 5);
    ring -= std::floor(ring);
    // Pale earlywood, then the darker latewood at the end of each year.
    const float late = SmoothStep(0.5f, 0.88f, ring) * (1 - SmoothStep(0.9f, 1.0f, ring));
    const float fibres = Fractal(X / 70, v / 0.7f, 2, seed + 2) - 0.5f;
    const float pores = Value(X / 4, v / 0.5f, seed + 3) > 0.86f ? -0.035f : 0.0f;
    const float boardShade = (Random(k, b, 603) - 0.5f) * 0.12f;
    const float sx = (X - 0.35f * f.width) / (0.5f * f.width), sy = (Y - 170) / 300;
    const float sheen = std::exp(-(sx * sx + sy * sy));
    float tone =
        0.5f + boardShade - 0.13f * late + 0.06f * fibres + pores + 0.06f * sheen +
        0.01f * (Random(static_cast<std::int32_t>(px), static_cast<std::int32_t>(py), 604) - 0.5f);
    // Seams: a thin dark gap with a lit bevel below it.
    const float gap = std::min(v, plank - v);
    const float joint = std::min(along, boardLength - along);
    const float seam = 1 - SmoothStep(0.3f, 1.3f, std::min(gap, joint));
    tone += 0.03f * (SmoothStep(1.3f, 2.0f, v) - SmoothStep(2.5f, 4.5f, v));
    tone = tone * (1 - 0.75f * seam) + 0.16f * 0.75f * seam;
    Texel t;
    t.tone = tone - 0.18f * Vignette(f, X, Y);
    return t;
}

// Baize inside a padded leather rail, with a gilt pinstripe along the rail
// and the oval line of a card room table.
Texel Casino(const Frame& f, float X, float Y, float px, float py) {
    const float aa = 0.6f / f.unit;
    constexpr float railWidth = 18;
    const float e = EdgeDistance(f, X, Y);
    // Inside the rail, with rounded corners.
    const float cloth = -InsetRoundedRect(f, X, Y, railWidth, 20);
    Texel t;
    t.tone = 0.5f * (1 - 0.3f * Vignette(f, X, Y)) + FeltGrain(X, Y, px, py, 701);
    // The rail casts a soft shadow on the cloth.
    const float shadow = Clamp01(1 - cloth / 12);
    t.tone -= 0.13f * shadow * shadow;
    t.rail = 1 - SmoothStep(-aa, aa, cloth);
    const float q = Clamp01(e / (e - cloth));
    const float round = std::pow(std::sin(kPi * (0.15f + 0.7f * q)), 1.5f);
    t.railTone = 0.12f + 0.5f * round + 0.12f * (Value(px / 2.2f, py / 2.2f, 702) - 0.5f) +
                 0.08f * (Fractal(X / 20, Y / 20, 2, 703) - 0.5f);
    const float stripe = InsetRoundedRect(f, X, Y, 30, 26);
    t.gilt = std::max(Line(stripe, 1.4f, aa), 0.7f * Line(stripe + 4.5f, 0.7f, aa));
    const float a = f.cx - 260;
    const float sx = std::clamp(X, f.cx - a, f.cx + a);
    const float oval = std::hypot(X - sx, Y - f.cy) - 140;
    t.gilt = std::max({t.gilt, Line(oval, 1.6f, aa), 0.6f * Line(oval + 6, 0.7f, aa)});
    t.gilt *= 0.85f;
    t.giltShade = 0.45f + 0.25f * Value(X / 8, Y / 8, 704);
    return t;
}

// Card suits pressed into the cloth, tone on tone, in a half-drop repeat.
class SuitDamask {
public:
    SuitDamask() {
        for (int s = 0; s < 4; ++s) {
            QImage mask(kMask, kMask, QImage::Format_Grayscale8);
            mask.fill(0);
            QPainter p(&mask);
            p.setRenderHint(QPainter::Antialiasing);
            DrawSuitIn(p, kSuits[s], QRectF(4, 4, kMask - 8, kMask - 8), Qt::white);
            p.end();
            masks_[static_cast<std::size_t>(s)] = mask;
        }
    }

    Texel operator()(const Frame& f, float X, float Y, float px, float py) const {
        constexpr float P = 58;
        const float col = std::floor(X / P);
        const auto i = static_cast<std::int32_t>(col);
        const float drop = (i & 1) ? P / 2 : 0;
        const float rowF = std::floor((Y - drop) / P);
        const auto j = static_cast<std::int32_t>(rowF);
        const float lx = X - col * P - P / 2, ly = Y - drop - rowF * P - P / 2;
        const int suit = ((i + 2 * j) % 4 + 4) % 4;
        const float d = 0.9f;
        const float m = sample(suit, lx, ly);
        const float relief = sample(suit, lx + d, ly + d) - sample(suit, lx - d, ly - d);
        const float dot =
            1 - SmoothStep(1.2f, 2.0f, std::hypot(std::abs(lx) - P / 2, std::abs(ly) - P / 2));
        Texel t;
        t.tone = 0.47f + 0.045f * m + 0.09f * relief + 0.04f * dot - 0.2f * Vignette(f, X, Y) +
                 0.8f * FeltGrain(X, Y, px, py, 801);
        return t;
    }

private:
    static constexpr int kMask = 128;
    static constexpr float kSymbol = 22; // design units

    float sample(int suit, float lx, float ly) const {
        const float u = (lx / kSymbol + 0.5f) * kMask - 0.5f;
        const float v = (ly / kSymbol + 0.5f) * kMask - 0.5f;
        if (u < 0 || v < 0 || u >= kMask - 1 || v >= kMask - 1)
            return 0;
        const QImage& mask = masks_[static_cast<std::size_t>(suit)];
        const int x0 = static_cast<int>(u), y0 = static_cast<int>(v);
        const float tx = u - x0, ty = v - y0;
        const uchar* r0 = mask.constScanLine(y0) + x0;
        const uchar* r1 = mask.constScanLine(y0 + 1) + x0;
        const float top = r0[0] + (r0[1] - r0[0]) * tx;
        const float bottom = r1[0] + (r1[1] - r1[0]) * tx;
        return (top + (bottom - top) * ty) / 255.0f;
    }

    std::array<QImage, 4> masks_;
};

// Silk satin draped in soft diagonal folds: a smooth height field lit from
// the top left, with a broad sheen on the crests and a fine weft.
float SilkHeight(float X, float Y) {
    const float u = 0.87f * X + 0.5f * Y, v = -0.5f * X + 0.87f * Y;
    const float warp = 60 * (Fractal(X / 500, Y / 500, 2, 904) - 0.5f);
    return 26 * Fractal((u + warp) / 210, v / 700, 3, 901) + 8 * Fractal(u / 90, v / 260, 2, 905);
}

Texel Silk(const Frame& f, float X, float Y, float px, float py) {
    constexpr float step = 1.5f;
    const float h = SilkHeight(X, Y);
    const float hx = (SilkHeight(X + step, Y) - h) / step;
    const float hy = (SilkHeight(X, Y + step) - h) / step;
    const float nl = std::sqrt(hx * hx + hy * hy + 1);
    const float nx = -hx / nl, ny = -hy / nl, nz = 1 / nl;
    // Light from the top left and a little in front.
    constexpr float lx = -0.45f, ly = -0.55f, lz = 0.70f;
    const float diffuse = nx * lx + ny * ly + nz * lz;
    // Blinn half vector of that light and a viewer straight above.
    const float hlx = lx, hly = ly, hlz = lz + 1;
    const float hn = std::sqrt(hlx * hlx + hly * hly + hlz * hlz);
    const float spec = std::max(0.0f, (nx * hlx + ny * hly + nz * hlz) / hn);
    const float spec2 = spec * spec, spec4 = spec2 * spec2, spec8 = spec4 * spec4;
    Texel t;
    t.tone = 0.44f + 0.55f * (diffuse - lz) + 0.2f * spec8 * spec8 +
             0.012f * (Value(X / 30, py / 1.6f, 903) - 0.5f) +
             0.006f * (Random(static_cast<std::int32_t>(px), static_cast<std::int32_t>(py), 906) -
                       0.5f) -
             0.12f * Vignette(f, X, Y);
    return t;
}

// Gothic tracery: quatrefoils with gilt outlines on a lattice, and a double
// gilt frame round the edge.
Texel Ornament(const Frame& f, float X, float Y, float px, float py) {
    const float aa = 0.6f / f.unit;
    constexpr float P = 72;
    const float lx = X - f.cx - P * std::round((X - f.cx) / P);
    const float ly = Y - f.cy - P * std::round((Y - f.cy) / P);
    constexpr float r = 0.19f * P, shift = 0.85f * r;
    float foil = 1e9f;
    for (const auto& c : {std::array<float, 2>{shift, 0}, std::array<float, 2>{-shift, 0},
                          std::array<float, 2>{0, shift}, std::array<float, 2>{0, -shift}})
        foil = std::min(foil, std::hypot(lx - c[0], ly - c[1]) - r);
    // The lattice runs diagonally between the quatrefoils.
    const float diagonal = std::abs(std::abs(lx) + std::abs(ly) - P / 2) / std::sqrt(2.0f);
    Texel t;
    float tone = 0.46f + 0.045f * (1 - SmoothStep(-aa, aa, foil));
    // A smaller quatrefoil pressed inside, and the lattice, tone on tone.
    tone += 0.05f * Line(foil + 3.5f, 1.0f, aa);
    tone += 0.06f * Line(diagonal, 1.4f, aa) * SmoothStep(2, 3, foil);
    const float centre = std::hypot(lx, ly) - 2.6f;
    t.gilt = std::max(Line(foil, 1.4f, aa), 1 - SmoothStep(-aa, aa, centre));
    const float corner = std::hypot(std::abs(lx) - P / 2, std::abs(ly) - P / 2) - 1.8f;
    t.gilt = std::max(t.gilt, 1 - SmoothStep(-aa, aa, corner));
    const float e = EdgeDistance(f, X, Y);
    if (e < 24) {
        tone = 0.36f;
        t.gilt = 0;
    }
    t.gilt = std::max({t.gilt, Line(e - 14, 1.5f, aa), 0.8f * Line(e - 19, 0.8f, aa),
                       0.8f * Line(e - 24, 0.8f, aa)});
    t.gilt *= 0.7f;
    t.giltShade = 0.4f + 0.3f * Value(X / 7, Y / 7, 1001);
    t.tone = tone - 0.17f * Vignette(f, X, Y) + 0.8f * FeltGrain(X, Y, px, py, 1002);
    return t;
}

// --- Painting ----------------------------------------------------------------

template <typename Look>
SurfaceField Fill(QSize size, int samples, bool gilt, bool rail, const Look& look) {
    const Frame frame = MakeFrame(size);
    SurfaceField field;
    field.size = size;
    const auto n = static_cast<std::size_t>(size.width()) * static_cast<std::size_t>(size.height());
    field.tone.resize(n);
    if (gilt) {
        field.gilt.resize(n);
        field.giltShade.resize(n);
    }
    if (rail) {
        field.rail.resize(n);
        field.railTone.resize(n);
    }
    const float weight = 1.0f / static_cast<float>(samples * samples);
    std::size_t index = 0;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x, ++index) {
            Texel sum{0, 0, 0, 0, 0};
            for (int sy = 0; sy < samples; ++sy) {
                for (int sx = 0; sx < samples; ++sx) {
                    const float px = static_cast<float>(x) +
                                     (static_cast<float>(sx) + 0.5f) / static_cast<float>(samples);
                    const float py = static_cast<float>(y) +
                                     (static_cast<float>(sy) + 0.5f) / static_cast<float>(samples);
                    const Texel t = look(frame, px / frame.unit, py / frame.unit, px, py);
                    sum.tone += t.tone;
                    sum.gilt += t.gilt;
                    sum.giltShade += t.giltShade * t.gilt;
                    sum.rail += t.rail;
                    sum.railTone += t.railTone * t.rail;
                }
            }
            field.tone[index] = sum.tone * weight;
            if (gilt) {
                field.gilt[index] = sum.gilt * weight;
                field.giltShade[index] = sum.gilt > 0 ? sum.giltShade / sum.gilt : 0.5f;
            }
            if (rail) {
                field.rail[index] = sum.rail * weight;
                field.railTone[index] = sum.rail > 0 ? sum.railTone / sum.rail : 0.5f;
            }
        }
    }
    return field;
}

struct Rgb {
    float r, g, b;
};

Rgb MixRgb(Rgb a, Rgb b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Cloth colours 0..6, in the order of the game's colour choice.
constexpr std::array<Rgb, kSurfaceColours> kCloth = {{
    {24, 112, 52},  // green
    {150, 24, 34},  // red
    {196, 94, 22},  // orange
    {200, 156, 36}, // yellow
    {40, 128, 194}, // light blue
    {26, 50, 134},  // dark blue
    {102, 40, 136}, // violet
}};

// Shade 0..1 of a colour: black-tinted shadow, the colour, a highlight.
Rgb Ramp(Rgb base, float tone) {
    tone = Clamp01(tone);
    const Rgb deep{base.r * 0.1f + 4, base.g * 0.1f + 4, base.b * 0.1f + 5};
    if (tone <= 0.5f)
        return MixRgb(deep, base, std::pow(tone * 2, 1.1f));
    // A brighter, still saturated form of the colour, then a little warm white,
    // so a lit cloth does not turn grey.
    const Rgb bright{std::min(255.0f, base.r * 1.6f), std::min(255.0f, base.g * 1.6f),
                     std::min(255.0f, base.b * 1.6f)};
    const Rgb light = MixRgb(bright, Rgb{255, 248, 228}, 0.3f);
    return MixRgb(base, light, (tone - 0.5f) * 2);
}

Rgb GiltColour(float shade) {
    shade = Clamp01(shade);
    if (shade < 0.5f)
        return MixRgb(Rgb{110, 76, 20}, Rgb{206, 162, 66}, shade * 2);
    return MixRgb(Rgb{206, 162, 66}, Rgb{255, 234, 156}, (shade - 0.5f) * 2);
}

Rgb LeatherColour(float shade) {
    return MixRgb(Rgb{18, 13, 11}, Rgb{96, 78, 66}, Clamp01(shade));
}

} // namespace

SurfaceField PaintSurfaceField(int picture, QSize size) {
    switch (picture) {
    case 1:
        return Fill(size, 1, false, false, Sun);
    case 3:
        return Fill(size, 1, false, false, Gradient);
    case 4:
        return Fill(size, 2, false, false, Cloth);
    case 5:
        return Fill(size, 2, true, false, Carpet);
    case 6:
        return Fill(size, 2, false, false, Tree);
    case 7:
        return Fill(size, 2, true, true, Casino);
    case 8:
        return Fill(size, 2, false, false, SuitDamask());
    case 9:
        return Fill(size, 1, false, false, Silk);
    case 10:
        return Fill(size, 2, true, false, Ornament);
    default:
        return Fill(size, 1, false, false, Felt);
    }
}

QImage ColourSurface(const SurfaceField& field, int colour) {
    const Rgb base = kCloth[static_cast<std::size_t>(std::clamp(colour, 0, kSurfaceColours - 1))];
    QImage image(field.size, QImage::Format_RGB32);
    const bool gilt = !field.gilt.empty(), rail = !field.rail.empty();
    std::size_t index = 0;
    for (int y = 0; y < field.size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < field.size.width(); ++x, ++index) {
            Rgb c = Ramp(base, field.tone[index]);
            if (gilt && field.gilt[index] > 0)
                c = MixRgb(c, GiltColour(field.giltShade[index]), Clamp01(field.gilt[index]));
            if (rail && field.rail[index] > 0)
                c = MixRgb(c, LeatherColour(field.railTone[index]), Clamp01(field.rail[index]));
            // Half a step of noise keeps smooth gradients from banding.
            const float dither = Random(x, y, 77) - 0.5f;
            auto channel = [dither](float v) {
                return std::clamp(static_cast<int>(v + dither + 0.5f), 0, 255);
            };
            line[x] = qRgb(channel(c.r), channel(c.g), channel(c.b));
        }
    }
    return image;
}

QImage TableSurface(int picture, int colour, QSize size) {
    return ColourSurface(PaintSurfaceField(picture, size), colour);
}

const char* SurfaceName(int picture) {
    static const char* const names[kSurfacePictures] = {"Sun",    "Felt",    "Gradient", "Cloth",
                                                        "Carpet", "Tree",    "Casino",   "Pattern",
                                                        "Silk",   "Ornament"};
    return picture >= 1 && picture <= kSurfacePictures ? names[picture - 1] : "";
}

const char* SurfaceColourName(int colour) {
    static const char* const names[kSurfaceColours] = {
        "Green", "Red", "Orange", "Yellow", "Light blue", "Dark blue", "Violet"};
    return colour >= 0 && colour < kSurfaceColours ? names[colour] : "";
}

} // namespace artgen

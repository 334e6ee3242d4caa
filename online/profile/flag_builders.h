#pragma once
// Shorthand for writing the flag descriptions of the country tables.

#include "online/profile/flag_description.h"

#include <initializer_list>

namespace viz::online::profile::flags {

constexpr TEmblem Box(char c, float x, float y, float w, float h) {
    TEmblem e{TEmblemKind::Box, c, 0, {}};
    e.P[0] = x;
    e.P[1] = y;
    e.P[2] = w;
    e.P[3] = h;
    return e;
}

// Up to eight points x0, y0, x1, y1, ...
constexpr TEmblem Poly(char c, std::initializer_list<float> points) {
    TEmblem e{TEmblemKind::Polygon, c, 0, {}};
    std::size_t i = 0;
    for (const float v : points) {
        if (i < e.P.size()) {
            e.P[i++] = v;
        }
    }
    for (; i >= 2 && i < e.P.size(); ++i) {
        e.P[i] = e.P[i - 2];
    }
    return e;
}

// A triangle on the hoist reaching `depth` into the flag.
constexpr TEmblem Wedge(char c, float depth) {
    return Poly(c, {0, 0, depth, 6, 0, 12});
}

constexpr TEmblem Round(TEmblemKind kind, char c, char c2, float x, float y, float d,
                        float angle = 0) {
    TEmblem e{kind, c, c2, {}};
    e.P[0] = x;
    e.P[1] = y;
    e.P[2] = d;
    e.P[3] = angle;
    return e;
}
constexpr TEmblem Disc(char c, float x, float y, float d) {
    return Round(TEmblemKind::Disc, c, 0, x, y, d);
}
constexpr TEmblem Halves(char upper, char lower, float x, float y, float d) {
    return Round(TEmblemKind::HalfDiscs, upper, lower, x, y, d);
}
constexpr TEmblem Star(char c, float x, float y, float d) {
    return Round(TEmblemKind::Star, c, 0, x, y, d);
}
constexpr TEmblem Crescent(char c, char under, float x, float y, float d, float angle = 0) {
    return Round(TEmblemKind::Crescent, c, under, x, y, d, angle);
}
constexpr TEmblem CrescentStar(char c, char under, float x, float y, float d, float angle = 0) {
    return Round(TEmblemKind::CrescentStar, c, under, x, y, d, angle);
}
constexpr TEmblem Cross(char c, float x, float y, float thickness) {
    return Round(TEmblemKind::Cross, c, 0, x, y, thickness);
}
constexpr TEmblem Saltire(char c, float thickness) {
    TEmblem e{TEmblemKind::Saltire, c, 0, {}};
    e.P[0] = thickness;
    return e;
}
constexpr TEmblem Nordic(char c, char inner = 0) {
    return TEmblem{TEmblemKind::NordicCross, c, inner, {}};
}
constexpr TEmblem Band(char c, char border, float thickness, float borderThickness, bool rising) {
    TEmblem e{TEmblemKind::DiagonalBand, c, border, {}};
    e.P[0] = thickness;
    e.P[1] = borderThickness;
    e.P[2] = rising ? 1.0f : 0.0f;
    return e;
}
constexpr TEmblem Union(float x, float y, float w, float h) {
    TEmblem e{TEmblemKind::Union, 'N', 'R', {}};
    e.P[0] = x;
    e.P[1] = y;
    e.P[2] = w;
    e.P[3] = h;
    return e;
}
// The Union Flag in the canton of a British ensign.
constexpr TEmblem UnionCanton() {
    return Union(0, 0, 7, 6);
}
constexpr TEmblem Frame(char c) {
    return TEmblem{TEmblemKind::Frame, c, 0, {}};
}

template <typename... E> constexpr TFlag Make(TFlagField field, std::string_view stripes, E... e) {
    static_assert(sizeof...(E) <= kMaxEmblems);
    return TFlag{field, stripes, {e...}};
}
template <typename... E> constexpr TFlag H(std::string_view stripes, E... e) {
    return Make(TFlagField::Horizontal, stripes, e...);
}
template <typename... E> constexpr TFlag V(std::string_view stripes, E... e) {
    return Make(TFlagField::Vertical, stripes, e...);
}
template <typename... E> constexpr TFlag Q(std::string_view quarters, E... e) {
    return Make(TFlagField::Quartered, quarters, e...);
}
template <typename... E> constexpr TFlag SplitUp(std::string_view halves, E... e) {
    return Make(TFlagField::SplitRising, halves, e...);
}
template <typename... E> constexpr TFlag SplitDown(std::string_view halves, E... e) {
    return Make(TFlagField::SplitFalling, halves, e...);
}

} // namespace viz::online::profile::flags

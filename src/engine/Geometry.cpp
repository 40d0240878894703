/*
 * Multiplies colours, and carries rectangles through affine maps, which it can also invert and
 * chain.
 */
#include "engine/Geometry.h"

#include <algorithm>

namespace engine {

Color operator*(Color first, Color second) {
    // A channel of 255 leaves the other as it is; 128 with 128 gives 16384 / 255, cut to 64.
    const auto mix = [](int one, int other) { return static_cast<std::uint8_t>(one * other / 255); };
    return {mix(first.r, second.r), mix(first.g, second.g), mix(first.b, second.b), mix(first.a, second.a)};
}

Rect Transform::apply(const Rect& rect) const {
    const Vec2 a = apply(rect.origin());
    const Vec2 b = apply(Vec2{rect.maxX(), rect.y});
    const Vec2 c = apply(Vec2{rect.x, rect.maxY()});
    const Vec2 d = apply(Vec2{rect.maxX(), rect.maxY()});
    // Rotation or a negative scale can put any corner at an edge, so all four take part.
    const auto [left, right] = std::minmax({a.x, b.x, c.x, d.x});
    const auto [bottom, top] = std::minmax({a.y, b.y, c.y, d.y});
    return {left, bottom, right - left, top - bottom};
}

Transform Transform::inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0) {
        // A node scaled to nothing has no inside: every point maps to far outside it.
        return {{}, {}, {-1e6f, -1e6f}};
    }
    Transform result{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // The offset is still zero here, so apply() only uses the axes: doubling plus (10, 0) inverts
    // to halving plus (-5, 0).
    result.offset = -result.apply(offset);
    return result;
}

Transform Transform::operator*(const Transform& inner) const {
    return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
            apply(inner.offset)};
}

}  // namespace engine

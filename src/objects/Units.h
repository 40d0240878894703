#pragma once

// Screens measure in points, maps in tiles and the physics world in metres. Speeds are metres a second.

#include <box2d/box2d.h>

#include "app/Common.h"

namespace game {

inline constexpr float POINTS_PER_METRE = 24;
/// In points.
inline constexpr float TILE = 24;
/// The side of a brick, and of a block of loose ground.
inline constexpr float BRICK = 2 * TILE;

constexpr float toMetres(float points) {
    return points / POINTS_PER_METRE;
}

inline b2Vec2 toMetres(Vec2 points) {
    return {toMetres(points.x), toMetres(points.y)};
}

inline Vec2 toPoints(b2Vec2 metres) {
    return Vec2{metres.x, metres.y} * POINTS_PER_METRE;
}

/// The left-bottom corner of a tile, in points.
constexpr Vec2 tile(float x, float y) {
    return {x * TILE, y * TILE};
}

/// A rectangle given in tiles from its left-bottom one, in points.
constexpr Rect tiles(float x, float y, float width, float height) {
    return {x * TILE, y * TILE, width * TILE, height * TILE};
}

}  // namespace game

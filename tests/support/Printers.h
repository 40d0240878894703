/*
 * Streams engine values as short text, a Rect for instance as "800 by 480 at (0, 0)". The
 * operators live in namespace engine because GoogleTest finds them through the argument's own
 * namespace.
 */
#pragma once

// How failed expectations show the engine's values.

#include <ostream>

#include "engine/DrawList.h"
#include "engine/Geometry.h"

namespace engine {

inline std::ostream& operator<<(std::ostream& out, Vec2 point) {
    return out << '(' << point.x << ", " << point.y << ')';
}

inline std::ostream& operator<<(std::ostream& out, Size size) {
    return out << size.width << " by " << size.height;
}

inline std::ostream& operator<<(std::ostream& out, const Rect& rect) {
    return out << rect.size() << " at " << rect.origin();
}

inline std::ostream& operator<<(std::ostream& out, Color color) {
    // The plus promotes each channel to int, as a byte would print as a character.
    return out << "rgba(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ')';
}

inline std::ostream& operator<<(std::ostream& out, Filter filter) {
    return out << (filter == Filter::Sharp ? "sharp" : "smooth");
}

}  // namespace engine

#pragma once

#include <algorithm>
#include <cmath>

#include "engine/Geometry.h"

namespace platform {

/// Where the game's screen lies in a window: as large as fits, centred, with bars on two sides. Pixels count
/// from the window's top-left corner, points from the screen's bottom-left one.
class Viewport {
public:
    Viewport(engine::Size screen, engine::Size windowPixels)
        : scale_(std::min(windowPixels.width / screen.width, windowPixels.height / screen.height)),
          origin_{std::round((windowPixels.width - screen.width * scale_) / 2),
                  std::round((windowPixels.height + screen.height * scale_) / 2)} {}

    /// Pixels a point.
    float scale() const { return scale_; }

    engine::Vec2 toPixels(engine::Vec2 point) const {
        return {origin_.x + point.x * scale_, origin_.y - point.y * scale_};
    }

    engine::Vec2 toPoints(engine::Vec2 pixel) const {
        return {(pixel.x - origin_.x) / scale_, (origin_.y - pixel.y) / scale_};
    }

private:
    float scale_;
    engine::Vec2 origin_;
};

}  // namespace platform

#pragma once

#include "platform/PixelImage.h"
#include "platform/SdlRenderer.h"

namespace platform {

/// A window's stand-in in memory, for screenshots: it needs no display and no set-up of SDL. It looks best at
/// engine::PIXELS_PER_POINT pixels a point, where pictures are copied pixel for pixel.
class Canvas {
public:
    explicit Canvas(engine::Size pixelSize);

    void draw(const engine::DrawList& frame) { renderer_.draw(frame); }
    /// Counted from the top-left corner.
    engine::Color pixelAt(int x, int y) const;
    bool savePng(const std::string& path) const;

private:
    Surface pixels_;
    SdlRenderer renderer_;
};

}  // namespace platform

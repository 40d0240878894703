/*
 * Draws frames through a software renderer into a surface in memory, which can then be read pixel
 * by pixel or saved.
 */
#include "platform/Canvas.h"

#include <SDL_image.h>

namespace platform {

Canvas::Canvas(engine::Size pixelSize)
    : pixels_(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(pixelSize.width),
                                             static_cast<int>(pixelSize.height), 0,
                                             SDL_PIXELFORMAT_XRGB8888)),
      renderer_(SDL_CreateSoftwareRenderer(pixels_.get())) {}

engine::Color Canvas::pixelAt(int x, int y) const {
    // Rows follow each other without gaps at four bytes a pixel: in a canvas 10 wide, (3, 2) is
    // element 23. Both coordinates must lie inside the canvas.
    const Uint32 pixel = static_cast<const Uint32*>(pixels_->pixels)[y * pixels_->w + x];
    engine::Color color;
    SDL_GetRGB(pixel, pixels_->format, &color.r, &color.g, &color.b);
    return color;
}

bool Canvas::savePng(const std::string& path) const {
    return IMG_SavePNG(pixels_.get(), path.c_str()) == 0;
}

}  // namespace platform

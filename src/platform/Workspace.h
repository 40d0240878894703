#pragma once

#include <span>

#include "platform/PixelImage.h"

namespace platform {

/// Room to make an image's pixels in, good until the next call. Fresh memory costs more than decoding or
/// painting does, so all images pass through the same on their way to the renderer.
std::span<Uint32> pixelWorkspace(std::size_t pixelCount);

/// A surface in PixelImage::FORMAT that does not own its pixels.
Surface surfaceOver(std::span<Uint32> pixels, int width, int height);

}  // namespace platform

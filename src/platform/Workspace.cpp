#include "platform/Workspace.h"

#include <algorithm>
#include <vector>

namespace platform {

namespace {

/// Reserving touches no memory, and spares the block a move when a larger image comes.
constexpr std::size_t RESERVED_PIXELS = 2048 * 1024;

}  // namespace

std::span<Uint32> pixelWorkspace(std::size_t pixelCount) {
    static std::vector<Uint32> block;
    block.reserve(RESERVED_PIXELS);
    block.resize(std::max(block.size(), pixelCount));
    return {block.data(), pixelCount};
}

Surface surfaceOver(std::span<Uint32> pixels, int width, int height) {
    const int pitch = width * SDL_BYTESPERPIXEL(PixelImage::FORMAT);
    return Surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 0, pitch, PixelImage::FORMAT));
}

}  // namespace platform

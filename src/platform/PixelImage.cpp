#include "platform/PixelImage.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/Png.h"

namespace platform {

namespace {

constexpr Uint32 ALPHA = 0xFF000000;

Uint32* rowOf(const SDL_Surface& surface, int y) {
    return static_cast<Uint32*>(surface.pixels) + std::ptrdiff_t{y} * surface.w;
}

void colorClearNeighbours(SDL_Surface& surface, int x, int y) {
    const Uint32 color = rowOf(surface, y)[x] & ~ALPHA;
    for (int nearY = std::max(y - 1, 0); nearY <= std::min(y + 1, surface.h - 1); ++nearY) {
        for (int nearX = std::max(x - 1, 0); nearX <= std::min(x + 1, surface.w - 1); ++nearX) {
            Uint32& pixel = rowOf(surface, nearY)[nearX];
            pixel = (pixel & ALPHA) == 0 ? color : pixel;
        }
    }
}

/// Smooth filtering mixes in the colour of fully clear pixels, which is black in the files. Giving them
/// their neighbour's colour keeps dark fringes off light shapes.
void bleedEdges(SDL_Surface& surface) {
    for (int y = 0; y < surface.h; ++y) {
        const Uint32* above = rowOf(surface, std::max(y - 1, 0));
        const Uint32* row = rowOf(surface, y);
        const Uint32* below = rowOf(surface, std::min(y + 1, surface.h - 1));
        for (int x = 0; x < surface.w; ++x) {
            if ((row[x] & ALPHA) == 0) {
                continue;
            }
            const Uint32 left = row[std::max(x - 1, 0)];
            const Uint32 right = row[std::min(x + 1, surface.w - 1)];
            if ((above[x] & below[x] & left & right & ALPHA) == 0) {
                colorClearNeighbours(surface, x, y);
            }
        }
    }
}

Surface readPicture(const std::string& path) {
    Surface pixels = decodePng(path);
    if (pixels) {
        bleedEdges(*pixels);
    } else {
        logError("malformed resource: " + path);
    }
    return pixels;
}

SDL_Texture* upload(SDL_Renderer* renderer, const SDL_Surface& pixels) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, PixelImage::FORMAT, SDL_TEXTUREACCESS_STATIC, pixels.w, pixels.h);
    if (!texture) {
        logError(std::string("cannot make a texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(texture, nullptr, pixels.pixels, pixels.pitch);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

}  // namespace

PixelImage::PixelImage(engine::Size pixelSize, std::function<Surface()> paint)
    : pixelSize_(pixelSize), paint_(std::move(paint)) {}

PixelImage::~PixelImage() {
    releasePixels();
}

std::unique_ptr<PixelImage> PixelImage::fromPng(const std::string& path) {
    const auto size = readPngSize(path);
    return size ? std::make_unique<PixelImage>(*size, [path] { return readPicture(path); }) : nullptr;
}

SDL_Texture* PixelImage::textureFor(const std::shared_ptr<SDL_Renderer>& renderer) const {
    if (!hasTextureFor(renderer)) {
        releasePixels();
        renderer_ = renderer;
        if (const Surface pixels = paint()) {
            texture_ = upload(renderer.get(), *pixels);
        }
    }
    return texture_;
}

void PixelImage::releasePixels() const {
    if (texture_ && !renderer_.expired()) {
        SDL_DestroyTexture(texture_);
    }
    texture_ = nullptr;
    renderer_.reset();
}

}  // namespace platform

#include "platform/PixelImage.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <vector>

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

/// Whether a pixel belongs to a shape and borders on a clear pixel. A faint one may count as clear too.
bool isEdge(Uint32 pixel, Uint32 above, Uint32 below, Uint32 left, Uint32 right) {
    const Uint32 shape = pixel & ALPHA;
    const Uint32 allAround = above & below & left & right & ALPHA;
    return shape != 0 && allAround == 0;
}

/// Marks the row's edges. Within its ends it makes no choices, so that the compiler can vectorise it.
void findEdges(const SDL_Surface& surface, int y, std::span<Uint8> edges) {
    const Uint32* above = rowOf(surface, std::max(y - 1, 0));
    const Uint32* row = rowOf(surface, y);
    const Uint32* below = rowOf(surface, std::min(y + 1, surface.h - 1));
    const int last = surface.w - 1;
    for (int x = 1; x < last; ++x) {
        edges[x] = isEdge(row[x], above[x], below[x], row[x - 1], row[x + 1]);
    }
    for (const int end : {0, last}) {
        edges[end] =
            isEdge(row[end], above[end], below[end], row[std::max(end - 1, 0)], row[std::min(end + 1, last)]);
    }
}

/// Most pixels are no edge, and searching skips them fastest.
const Uint8* nextEdge(const Uint8* from, const Uint8* end) {
    const void* found = std::memchr(from, 1, end - from);
    return found ? static_cast<const Uint8*>(found) : end;
}

/// Smooth filtering mixes in the colour of fully clear pixels, which is black in the files. Giving them
/// their neighbour's colour keeps dark fringes off light shapes.
void bleedEdges(SDL_Surface& surface) {
    std::vector<Uint8> edges(surface.w);
    for (int y = 0; y < surface.h; ++y) {
        findEdges(surface, y, edges);
        const Uint8* const end = edges.data() + edges.size();
        for (const Uint8* edge = nextEdge(edges.data(), end); edge != end; edge = nextEdge(edge + 1, end)) {
            colorClearNeighbours(surface, static_cast<int>(edge - edges.data()), y);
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

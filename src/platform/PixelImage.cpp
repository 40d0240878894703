#include "platform/PixelImage.h"

#include <algorithm>
#include <fstream>
#include <string_view>

#include <SDL_image.h>

#include "platform/Log.h"

namespace platform {

namespace {

using namespace std::string_view_literals;

/// The signature and the start of the header chunk, which goes on with the width and the height.
constexpr std::string_view PNG_START = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;
constexpr std::string_view PNG_END = "IEND\xae\x42\x60\x82";
constexpr Uint32 LONGEST_SIDE = 16384;
constexpr Uint32 ALPHA = 0xFF000000;

std::string readBytes(std::istream& file, std::size_t count) {
    std::string bytes(count, '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(count));
    return bytes;
}

Uint32 readBigEndian(std::istream& file) {
    Uint32 number = 0;
    for (const char byte : readBytes(file, sizeof number)) {
        number = number << 8U | static_cast<Uint8>(byte);
    }
    return number;
}

std::optional<engine::Size> readPngSize(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (readBytes(file, PNG_START.size()) != PNG_START) {
        return std::nullopt;
    }
    const Uint32 width = readBigEndian(file);
    const Uint32 height = readBigEndian(file);
    file.seekg(-std::ssize(PNG_END), std::ios::end);
    if (readBytes(file, PNG_END.size()) != PNG_END || std::min(width, height) == 0 ||
        std::max(width, height) > LONGEST_SIDE) {
        return std::nullopt;
    }
    return engine::Size{static_cast<float>(width), static_cast<float>(height)};
}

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

Surface decodePng(const std::string& path) {
    const Surface decoded(IMG_Load(path.c_str()));
    Surface pixels(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), PixelImage::FORMAT, 0) : nullptr);
    if (!pixels) {
        logError("malformed resource: " + path);
    } else if (SDL_ISPIXELFORMAT_ALPHA(decoded->format->format)) {
        bleedEdges(*pixels);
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
    dropTexture();
}

std::unique_ptr<PixelImage> PixelImage::fromPng(const std::string& path) {
    const auto size = readPngSize(path);
    return size ? std::make_unique<PixelImage>(*size, [path] { return decodePng(path); }) : nullptr;
}

SDL_Texture* PixelImage::textureFor(const std::shared_ptr<SDL_Renderer>& renderer) const {
    if (renderer_.lock() != renderer) {
        dropTexture();
        renderer_ = renderer;
        if (const Surface pixels = paint_()) {
            texture_ = upload(renderer.get(), *pixels);
        }
    }
    return texture_;
}

void PixelImage::dropTexture() const {
    if (texture_ && !renderer_.expired()) {
        SDL_DestroyTexture(texture_);
    }
    texture_ = nullptr;
}

}  // namespace platform

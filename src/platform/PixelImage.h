#pragma once

#include <functional>

#include <SDL.h>

#include "engine/Ports.h"
#include "platform/Owned.h"

namespace platform {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

/// An image whose pixels are made only when a renderer first needs them, and are then kept by the renderer
/// alone.
class PixelImage final : public engine::Image {
public:
    static constexpr Uint32 FORMAT = SDL_PIXELFORMAT_ARGB8888;

    /// `paint` answers pixels in FORMAT with straight alpha, or null. They need only last until the next
    /// image is painted.
    PixelImage(engine::Size pixelSize, std::function<Surface()> paint);
    PixelImage(const PixelImage&) = delete;
    PixelImage& operator=(const PixelImage&) = delete;
    ~PixelImage() override;

    /// Reads no more than the file's two ends. Null unless they are those of a PNG file.
    static std::unique_ptr<PixelImage> fromPng(const std::string& path);

    engine::Size pixelSize() const override { return pixelSize_; }
    void releasePixels() const override;
    /// Makes the pixels anew.
    Surface paint() const { return paint_(); }
    bool hasTextureFor(const std::shared_ptr<SDL_Renderer>& renderer) const {
        return renderer_.lock() == renderer;
    }
    /// Null if the pixels cannot be made.
    SDL_Texture* textureFor(const std::shared_ptr<SDL_Renderer>& renderer) const;

private:
    engine::Size pixelSize_;
    std::function<Surface()> paint_;
    /// Weak, because a renderer takes its textures with it.
    mutable std::weak_ptr<SDL_Renderer> renderer_;
    mutable SDL_Texture* texture_ = nullptr;
};

}  // namespace platform

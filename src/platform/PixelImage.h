#pragma once

#include <functional>

#include <SDL.h>

#include "engine/Ports.h"
#include "platform/Owned.h"

namespace platform {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

/// An image whose pixels are made only when it is first drawn, and are then kept by the renderer alone.
class PixelImage : public engine::Image {
public:
    static constexpr Uint32 FORMAT = SDL_PIXELFORMAT_ARGB8888;

    /// `paint` answers pixels in FORMAT with straight alpha, or null.
    PixelImage(engine::Size pixelSize, std::function<Surface()> paint);
    PixelImage(const PixelImage&) = delete;
    PixelImage& operator=(const PixelImage&) = delete;
    ~PixelImage() override;

    /// Reads no more than the file's two ends. Null unless they are those of a PNG file.
    static std::unique_ptr<PixelImage> fromPng(const std::string& path);

    engine::Size pixelSize() const override { return pixelSize_; }
    /// Null if the pixels cannot be made.
    SDL_Texture* textureFor(const std::shared_ptr<SDL_Renderer>& renderer) const;

private:
    void dropTexture() const;

    engine::Size pixelSize_;
    std::function<Surface()> paint_;
    /// Weak, because a renderer takes its textures with it.
    mutable std::weak_ptr<SDL_Renderer> renderer_;
    mutable SDL_Texture* texture_ = nullptr;
};

}  // namespace platform

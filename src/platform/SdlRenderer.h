#pragma once

#include <memory>
#include <vector>

#include <SDL.h>

#include "engine/DrawList.h"
#include "platform/PixelImage.h"
#include "platform/Viewport.h"

namespace platform {

/// Draws the engine's frames, with one call for each batch. Their images must be PixelImages.
class SdlRenderer {
public:
    /// Takes over the renderer.
    explicit SdlRenderer(SDL_Renderer* renderer);

    Viewport viewportFor(engine::Size screen) const;
    void prepare(const PixelImage& image) const { image.textureFor(renderer_); }
    /// Draws the frame and shows it.
    void draw(const engine::DrawList& frame);

private:
    void clear(std::optional<engine::Color> background);
    void placeVertices(const engine::DrawList& frame, const Viewport& viewport);
    void drawBatch(const engine::DrawList::Batch& batch);

    std::shared_ptr<SDL_Renderer> renderer_;
    bool inSoftware_;
    std::vector<SDL_Vertex> vertices_;
    /// Two triangles for each quad of the longest batch so far.
    std::vector<int> indices_;
};

}  // namespace platform

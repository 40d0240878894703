#include "platform/SdlRenderer.h"

#include "platform/PixelImage.h"

namespace platform {

using engine::DrawList;
using engine::Rect;
using engine::Vec2;

namespace {

constexpr int CORNERS_PER_QUAD = 4;
constexpr int INDICES_PER_QUAD = 6;

SDL_Rect toPixels(const Rect& area, const Viewport& viewport) {
    const Vec2 topLeft = viewport.toPixels({area.x, area.maxY()});
    const Vec2 bottomRight = viewport.toPixels({area.maxX(), area.y});
    const auto whole = [](float pixels) { return static_cast<int>(std::lround(pixels)); };
    return {whole(topLeft.x), whole(topLeft.y), whole(bottomRight.x) - whole(topLeft.x),
            whole(bottomRight.y) - whole(topLeft.y)};
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer, SDL_DestroyRenderer) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

Viewport SdlRenderer::viewportFor(engine::Size screen) const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    return {screen, {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))}};
}

void SdlRenderer::draw(const DrawList& frame) {
    const Viewport viewport = viewportFor(frame.screen().size());
    const SDL_Rect screen = toPixels(frame.screen(), viewport);
    placeVertices(frame, viewport);
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer_.get());
    for (const DrawList::Batch& batch : frame.batches()) {
        const SDL_Rect wanted = toPixels(batch.clip.value_or(frame.screen()), viewport);
        if (SDL_Rect clip; SDL_IntersectRect(&wanted, &screen, &clip)) {
            SDL_RenderSetClipRect(renderer_.get(), &clip);
            drawBatch(batch);
        }
    }
    SDL_RenderPresent(renderer_.get());
}

void SdlRenderer::placeVertices(const DrawList& frame, const Viewport& viewport) {
    vertices_.clear();
    for (const auto& [position, color, uv] : frame.vertices()) {
        const Vec2 pixel = viewport.toPixels(position);
        // SDL refuses a whole batch for one coordinate that rounding has pushed past the image's edge.
        const SDL_FPoint inside{std::clamp(uv.x, 0.0f, 1.0f), std::clamp(uv.y, 0.0f, 1.0f)};
        vertices_.push_back({{pixel.x, pixel.y}, {color.r, color.g, color.b, color.a}, inside});
    }
}

void SdlRenderer::drawBatch(const DrawList::Batch& batch) {
    const auto* image = static_cast<const PixelImage*>(batch.image);
    SDL_Texture* texture = image ? image->textureFor(renderer_) : nullptr;
    if (image && !texture) {
        return;
    }
    const int quads = static_cast<int>(batch.quadCount);
    for (int quad = static_cast<int>(indices_.size()) / INDICES_PER_QUAD; quad < quads; ++quad) {
        const int first = quad * CORNERS_PER_QUAD;
        indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    SDL_RenderGeometry(renderer_.get(), texture, &vertices_[batch.firstQuad * CORNERS_PER_QUAD],
                       quads * CORNERS_PER_QUAD, indices_.data(), quads * INDICES_PER_QUAD);
}

}  // namespace platform

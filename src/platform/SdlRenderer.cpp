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

bool isSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    return (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

/// Halves round up whatever their rounding error, so that both edges of a quad go the same way.
Vec2 nearestWhole(Vec2 pixel) {
    constexpr float JUST_OVER_HALF = 0.5039f;
    return {std::floor(pixel.x + JUST_OVER_HALF), std::floor(pixel.y + JUST_OVER_HALF)};
}

/// Undoes rounding errors: just short of a pixel's edge, the software renderer takes the pixel before it, and
/// just past the image's edge, SDL refuses the whole batch.
float toTextureCoordinate(float fraction) {
    constexpr float NUDGE = 1e-6f;
    return std::clamp(fraction + NUDGE, 0.0f, 1.0f);
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer)
    : renderer_(renderer, SDL_DestroyRenderer), wholePixelsOnly_(isSoftware(renderer)) {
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
        const Vec2 exact = viewport.toPixels(position);
        const Vec2 pixel = wholePixelsOnly_ ? nearestWhole(exact) : exact;
        vertices_.push_back({{pixel.x, pixel.y},
                             {color.r, color.g, color.b, color.a},
                             {toTextureCoordinate(uv.x), toTextureCoordinate(uv.y)}});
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

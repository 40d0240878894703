#include "platform/SdlRenderer.h"

#include <algorithm>
#include <span>

namespace platform {

using engine::DrawList;
using engine::Rect;
using engine::Vec2;

namespace {

constexpr int CORNERS_PER_QUAD = 4;
constexpr int INDICES_PER_QUAD = 6;

using Quad = std::span<SDL_Vertex, CORNERS_PER_QUAD>;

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

/// The colour of the frame's first quad, if that is plain, opaque and fills the window.
std::optional<engine::Color> backgroundOf(const DrawList& frame, const SDL_Rect& screen) {
    const bool hasBars = screen.x > 0 || screen.y > 0;
    if (hasBars || frame.batches().empty() || frame.batches()[0].image || frame.batches()[0].clip) {
        return std::nullopt;
    }
    const DrawList::Vertex& first = frame.vertices()[0];
    const Vec2 farCorner{frame.screen().maxX(), frame.screen().maxY()};
    const bool fillsScreen = first.position == Vec2{} &&
                             frame.vertices()[1].position == Vec2{farCorner.x, 0} &&
                             frame.vertices()[2].position == farCorner;
    return fillsScreen && first.color.a == SDL_ALPHA_OPAQUE ? std::optional(first.color) : std::nullopt;
}

/// SDL refuses a whole batch for one coordinate that rounding has pushed past the image's edge.
SDL_FPoint insideImage(float u, float v) {
    return {std::clamp(u, 0.0f, 1.0f), std::clamp(v, 0.0f, 1.0f)};
}

/// The software renderer cuts off fractions, which would stretch some quads by a pixel.
void snapToPixels(Quad quad) {
    // Halves round up whatever their rounding error, so that both edges of a quad go the same way.
    constexpr float JUST_OVER_HALF = 0.5039f;
    for (SDL_Vertex& corner : quad) {
        corner.position = {std::floor(corner.position.x + JUST_OVER_HALF),
                           std::floor(corner.position.y + JUST_OVER_HALF)};
    }
}

/// It does the same to where a copy starts in the image and how far it reaches, so neither may fall short.
void roundTextureOutwards(Quad quad) {
    constexpr float NUDGE = 1e-6f;
    const auto fromTopLeft = [](const SDL_Vertex& corner) { return corner.position.x + corner.position.y; };
    const SDL_FPoint start = std::ranges::min(quad, {}, fromTopLeft).tex_coord;
    for (SDL_Vertex& corner : quad) {
        const auto [u, v] = corner.tex_coord;
        corner.tex_coord =
            insideImage(u + std::copysign(NUDGE, u - start.x), v + std::copysign(NUDGE, v - start.y));
    }
}

/// The software renderer draws a rectangle that is cut from top-left to bottom-right as one smooth, quick
/// copy. That suits every upright quad, but a copy cannot lie on its side.
void chooseDiagonal(Quad quad) {
    const SDL_FPoint from = quad[0].position;
    const SDL_FPoint to = quad[2].position;
    const bool copied = (to.x > from.x) == (to.y > from.y);
    const bool upright = quad[1].position.y == from.y;
    if (copied != upright) {
        std::rotate(quad.begin(), quad.begin() + 1, quad.end());
    }
}

/// One texture serves every sprite of its picture, whichever filter each asks for. What was queued with the
/// texture's old filter is drawn before it changes.
void useFilter(SDL_Renderer* renderer, SDL_Texture* texture, engine::Filter filter) {
    const SDL_ScaleMode wanted = filter == engine::Filter::Sharp ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
    SDL_ScaleMode present = SDL_ScaleModeLinear;
    SDL_GetTextureScaleMode(texture, &present);
    if (present != wanted) {
        SDL_RenderFlush(renderer);
        SDL_SetTextureScaleMode(texture, wanted);
    }
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer)
    : renderer_(renderer, SDL_DestroyRenderer), inSoftware_(isSoftware(renderer)) {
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
    clear(backgroundOf(frame, screen));
    for (const DrawList::Batch& batch : frame.batches()) {
        const SDL_Rect wanted = toPixels(batch.clip.value_or(frame.screen()), viewport);
        if (SDL_Rect clip; SDL_IntersectRect(&wanted, &screen, &clip)) {
            SDL_RenderSetClipRect(renderer_.get(), &clip);
            drawBatch(batch);
        }
    }
    SDL_RenderPresent(renderer_.get());
}

/// Without a graphics card, drawing the background as a quad is a fifth of a frame's work. Clearing is free.
void SdlRenderer::clear(std::optional<engine::Color> background) {
    const engine::Color color = background.value_or(engine::BLACK);
    SDL_SetRenderDrawColor(renderer_.get(), color.r, color.g, color.b, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer_.get());
    if (background) {
        // Its quad shrinks to nothing.
        std::fill_n(vertices_.begin(), CORNERS_PER_QUAD, SDL_Vertex{});
    }
}

void SdlRenderer::placeVertices(const DrawList& frame, const Viewport& viewport) {
    vertices_.clear();
    for (const auto& [position, color, uv] : frame.vertices()) {
        const Vec2 pixel = viewport.toPixels(position);
        vertices_.push_back(
            {{pixel.x, pixel.y}, {color.r, color.g, color.b, color.a}, insideImage(uv.x, uv.y)});
    }
    for (std::size_t first = 0; inSoftware_ && first < vertices_.size(); first += CORNERS_PER_QUAD) {
        const Quad quad(&vertices_[first], CORNERS_PER_QUAD);
        snapToPixels(quad);
        roundTextureOutwards(quad);
        chooseDiagonal(quad);
    }
}

void SdlRenderer::drawBatch(const DrawList::Batch& batch) {
    const auto* image = static_cast<const PixelImage*>(batch.image);
    SDL_Texture* texture = image ? image->textureFor(renderer_) : nullptr;
    if (image && !texture) {
        return;
    }
    if (texture) {
        useFilter(renderer_.get(), texture, batch.filter);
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

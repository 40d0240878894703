#include "engine/DrawList.h"

#include <algorithm>
#include <span>

namespace engine {

namespace {

constexpr std::size_t CORNERS = 4;
/// How many quads a new one may pass on its way to an earlier batch. It bounds the search in a crowded frame.
constexpr std::size_t MOST_QUADS_PASSED = 128;

using Vertices = std::span<const DrawList::Vertex>;

Rect boundsOf(Vertices quad) {
    const auto [left, right] =
        std::ranges::minmax(quad, {}, [](const auto& corner) { return corner.position.x; });
    const auto [bottom, top] =
        std::ranges::minmax(quad, {}, [](const auto& corner) { return corner.position.y; });
    return {left.position.x, bottom.position.y, right.position.x - left.position.x,
            top.position.y - bottom.position.y};
}

/// Sharing an edge is not overlapping.
bool overlap(const Rect& one, const Rect& other) {
    constexpr float ROUNDING = 0.01f;
    return std::min(one.maxX(), other.maxX()) - std::max(one.x, other.x) > ROUNDING &&
           std::min(one.maxY(), other.maxY()) - std::max(one.y, other.y) > ROUNDING;
}

bool overlapsAny(const Rect& bounds, Vertices quads) {
    for (; !quads.empty(); quads = quads.subspan(CORNERS)) {
        if (overlap(bounds, boundsOf(quads.first(CORNERS)))) {
            return true;
        }
    }
    return false;
}

/// Quads that do not overlap look the same in either order.
bool mayJoin(const DrawList::Batch& batch, const Rect& bounds, Vertices frame) {
    const Vertices later = frame.subspan((batch.firstQuad + batch.quadCount) * CORNERS);
    return later.size() <= MOST_QUADS_PASSED * CORNERS && !overlapsAny(bounds, later);
}

}  // namespace

void DrawList::reset(Size screen) {
    screen_ = Rect::of({}, screen);
    clip_.reset();
    vertices_.clear();
    batches_.clear();
}

void DrawList::addQuad(const Transform& toScreen, const Rect& area, Color color, const Image* image,
                       const Rect& uv, Filter filter) {
    const Rect bounds = toScreen.apply(area);
    // A quad that only touches the edge of the screen shows nothing, and would cost a call of its own.
    if (color.a == 0 || area.width <= 0 || area.height <= 0 || !overlap(bounds, clip_.value_or(screen_))) {
        return;
    }
    auto batch = std::find_if(batches_.rbegin(), batches_.rend(), [&](const Batch& each) {
        return each.image == image && each.filter == filter && each.clip == clip_;
    });
    if (batch == batches_.rend() || !mayJoin(*batch, bounds, vertices_)) {
        batches_.push_back({image, filter, clip_, vertices_.size() / CORNERS, 0});
        batch = batches_.rbegin();
    }
    const auto end = static_cast<std::ptrdiff_t>((batch->firstQuad + batch->quadCount) * CORNERS);
    vertices_.insert(vertices_.begin() + end,
                     {{toScreen.apply(Vec2{area.x, area.y}), color, {uv.x, uv.maxY()}},
                      {toScreen.apply(Vec2{area.maxX(), area.y}), color, {uv.maxX(), uv.maxY()}},
                      {toScreen.apply(Vec2{area.maxX(), area.maxY()}), color, {uv.maxX(), uv.y}},
                      {toScreen.apply(Vec2{area.x, area.maxY()}), color, {uv.x, uv.y}}});
    ++batch->quadCount;
    std::for_each(batches_.rbegin(), batch, [](Batch& later) { ++later.firstQuad; });
}

}  // namespace engine

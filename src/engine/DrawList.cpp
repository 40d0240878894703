#include "engine/DrawList.h"

namespace engine {

void DrawList::reset(Size screen) {
    screen_ = Rect::of({}, screen);
    clip_.reset();
    vertices_.clear();
    batches_.clear();
}

void DrawList::addQuad(const Transform& toScreen, const Rect& area, Color color, const Image* image,
                       const Rect& uv) {
    if (color.a == 0 || area.width <= 0 || area.height <= 0 ||
        !toScreen.apply(area).intersects(clip_.value_or(screen_))) {
        return;
    }
    if (batches_.empty() || batches_.back().image != image || batches_.back().clip != clip_) {
        batches_.push_back({image, clip_, vertices_.size() / 4, 0});
    }
    ++batches_.back().quadCount;
    vertices_.push_back({toScreen.apply(Vec2{area.x, area.y}), color, {uv.x, uv.maxY()}});
    vertices_.push_back({toScreen.apply(Vec2{area.maxX(), area.y}), color, {uv.maxX(), uv.maxY()}});
    vertices_.push_back({toScreen.apply(Vec2{area.maxX(), area.maxY()}), color, {uv.maxX(), uv.y}});
    vertices_.push_back({toScreen.apply(Vec2{area.x, area.maxY()}), color, {uv.x, uv.y}});
}

}  // namespace engine

#include "engine/Layer.h"

#include "engine/Director.h"

namespace engine {

Layer::Layer() {
    placeByCorner();
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(visibleSize());
}

LayerColor::LayerColor(Color color) : LayerColor(color, visibleSize()) {}

LayerColor::LayerColor(Color color, Size size) {
    setColor(color);
    setOpacity(color.a);
    setContentSize(size);
}

void LayerColor::draw(DrawList& frame, const Transform& toScreen) {
    frame.addQuad(toScreen, Rect::of({}, getContentSize()), getColor());
}

// Without this, memory would fill with the pictures of every screen that the player has ever seen.
Scene::Scene() {
    resources().releasePixels();
}

}  // namespace engine

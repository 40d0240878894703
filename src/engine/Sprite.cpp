/*
 * Shows one picture frame as a textured quad. The constructor only remembers a picture name, and
 * init resolves it through the resources. From then on the frame pointer decides what is drawn and
 * how large the sprite is, and a null frame draws nothing.
 */
#include "engine/Sprite.h"

#include "engine/Director.h"

namespace engine {

Sprite::Sprite(std::string picture) : firstPicture_(std::move(picture)) {
    setAnchorPoint({0.5f, 0.5f});
}

bool Sprite::init() {
    return firstPicture_.empty() || setPicture(firstPicture_);
}

bool Sprite::setPicture(const std::string& name) {
    const SpriteFrame* frame = resources().frame(name);
    if (frame) {
        setFrame(frame);
    }
    return frame != nullptr;
}

const std::string& Sprite::getPicture() const {
    return frame_ ? frame_->name : firstPicture_;
}

void Sprite::setFrame(const SpriteFrame* frame) {
    frame_ = frame;
    setContentSize(frame ? frame->size : Size{});
}

void Sprite::draw(DrawList& frame, const Transform& toScreen) {
    if (!frame_) {
        return;
    }
    // Mirroring starts at the far edge and runs backwards: x 0.25 with width 0.5 becomes x 0.75
    // with width -0.5. The quad itself stays put.
    Rect uv = frame_->uv;
    if (flippedX_) {
        uv = {uv.maxX(), uv.y, -uv.width, uv.height};
    }
    if (flippedY_) {
        uv = {uv.x, uv.maxY(), uv.width, -uv.height};
    }
    frame.addQuad(toScreen, Rect::of({}, getContentSize()), getColor(), frame_->image, uv, filter_);
}

}  // namespace engine

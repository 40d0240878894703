#pragma once

#include "engine/DrawList.h"
#include "engine/Node.h"

namespace engine {

struct SpriteFrame;

/// A picture, placed by its centre. Neighbours that share an image are drawn in one batch.
class Sprite : public Node {
public:
    /// A picture's name is that of a file or of a loaded sheet's frame. Without one the sprite is empty.
    explicit Sprite(std::string picture = {});
    bool init() override;

    /// Also takes over the picture's size. Answers false, and changes nothing, if it cannot be loaded.
    bool setPicture(const std::string& name);
    const std::string& getPicture() const;
    void setFrame(const SpriteFrame* frame);
    const SpriteFrame* getFrame() const { return frame_; }

    /// Mirrors the picture but not the children.
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    /// Smooth unless set. Other sprites of the same picture keep their own.
    void setFilter(Filter filter) { filter_ = filter; }
    Filter getFilter() const { return filter_; }

protected:
    void draw(DrawList& frame, const Transform& toScreen) override;

private:
    std::string firstPicture_;
    const SpriteFrame* frame_ = nullptr;
    bool flippedX_ = false;
    bool flippedY_ = false;
    Filter filter_ = Filter::Smooth;
};

}  // namespace engine

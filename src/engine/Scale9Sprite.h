#pragma once

#include "engine/Sprite.h"

namespace engine {

/// A picture that fills any content size by stretching its middle and keeping its corners.
class Scale9Sprite : public Sprite {
public:
    /// The cap insets are the middle, with y counted from the picture's top. Empty ones mean the middle
    /// third.
    explicit Scale9Sprite(std::string picture = {}, Rect capInsets = {});

    void setCapInsets(Rect capInsets) { capInsets_ = capInsets; }
    /// Draws the picture alone, seen through a further tint.
    void drawTinted(DrawList& frame, const Transform& toScreen, Color tint) const;

protected:
    void draw(DrawList& frame, const Transform& toScreen) override { drawTinted(frame, toScreen, WHITE); }

private:
    Rect capInsets_;
};

}  // namespace engine

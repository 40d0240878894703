/*
 * Draws one picture as a grid of three by three quads that together fill the content size. Each
 * axis is cut on its own, giving edges in the picture and matching edges in the node, and the
 * loops pair the slices of both axes.
 */
#include "engine/Scale9Sprite.h"

#include <algorithm>
#include <array>

#include "engine/DrawList.h"
#include "engine/Resources.h"

namespace engine {

namespace {

/// The four edges of the three slices along one axis.
struct Cuts {
    /// In fractions of the picture.
    std::array<float, 4> source;
    /// In points.
    std::array<float, 4> target;
};

// A picture 30 long with its middle at 10 and 10 long, drawn 100 long, is cut at 10 and 90. Drawn
// only 10 long, the outer slices need 20, so squeeze is 0.5, both cuts fall on 5 and the middle
// vanishes.
Cuts cut(float pictureLength, float middleStart, float middleLength, float length) {
    const float first = std::clamp(middleStart, 0.0f, pictureLength);
    const float last = std::clamp(pictureLength - first - middleLength, 0.0f, pictureLength);
    const float squeeze = first + last > length ? length / (first + last) : 1;
    return {{0, first / pictureLength, 1 - last / pictureLength, 1},
            {0, first * squeeze, length - last * squeeze, length}};
}

}  // namespace

Scale9Sprite::Scale9Sprite(std::string picture, Rect capInsets)
    : Sprite(std::move(picture)), capInsets_(capInsets) {}

void Scale9Sprite::drawTinted(DrawList& frame, const Transform& toScreen, Color tint) const {
    const SpriteFrame* picture = getFrame();
    if (!picture) {
        return;
    }
    const auto [width, height] = picture->size;
    const Rect middle =
        capInsets_ == Rect{} ? Rect{width / 3, height / 3, width / 3, height / 3} : capInsets_;
    const Cuts across = cut(width, middle.x, middle.width, getContentSize().width);
    const Cuts down = cut(height, middle.y, middle.height, getContentSize().height);
    const Rect& whole = picture->uv;
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            // Cuts count from the top but the node's y runs upwards. With a height of 100 and cuts
            // at 10 and 90, row 0 spans y from 90 to 100.
            const Rect area{across.target[column], getContentSize().height - down.target[row + 1],
                            across.target[column + 1] - across.target[column],
                            down.target[row + 1] - down.target[row]};
            const Rect uv{whole.x + across.source[column] * whole.width,
                          whole.y + down.source[row] * whole.height,
                          (across.source[column + 1] - across.source[column]) * whole.width,
                          (down.source[row + 1] - down.source[row]) * whole.height};
            frame.addQuad(toScreen, area, getColor() * tint, picture->image, uv);
        }
    }
}

}  // namespace engine

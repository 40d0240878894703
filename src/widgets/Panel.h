#pragma once

#include "app/CooBase.h"

namespace game {

/// A nine-slice picture of a given size: the ground of dialogs, menus, bubbles and banners.
class Panel : public WithCoo<Scale9Sprite> {
public:
    using WithCoo::WithCoo;

    static Panel* create(const std::string& picture, Rect capInsets, Size size);

    /// Shows the panel with a small overshoot.
    void popIn();
};

}  // namespace game

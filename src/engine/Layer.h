#pragma once

#include "engine/Node.h"

namespace engine {

/// A node the size of the screen that groups others. It is placed by its bottom-left corner.
class Layer : public Node {
public:
    Layer();
};

/// A rectangle of one colour, whose alpha is the layer's opacity.
class LayerColor : public Layer {
public:
    explicit LayerColor(Color color);
    LayerColor(Color color, Size size);

protected:
    void draw(DrawList& frame, const Transform& toScreen) override;
};

/// The root of one screen of the game.
class Scene : public Layer {
public:
    Scene();
};

}  // namespace engine

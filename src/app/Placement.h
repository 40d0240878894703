#pragma once

// Says where a node goes by the corner or edge that matters: place(cat, leftTop(298, 240)).

#include "app/Common.h"

namespace game {

struct Placement {
    /// In the parent's space.
    Vec2 point;
    /// The spot of the node's bounding box that goes there, in fractions of the box.
    Vec2 spot;
};

constexpr Placement centered(Vec2 point) {
    return {point, {0.5f, 0.5f}};
}
constexpr Placement centered(float x, float y) {
    return centered({x, y});
}
constexpr Placement leftBottom(Vec2 point) {
    return {point, {0, 0}};
}
constexpr Placement leftBottom(float x, float y) {
    return leftBottom({x, y});
}
constexpr Placement leftMiddle(float x, float y) {
    return {{x, y}, {0, 0.5f}};
}
constexpr Placement leftTop(float x, float y) {
    return {{x, y}, {0, 1}};
}
constexpr Placement middleBottom(float x, float y) {
    return {{x, y}, {0.5f, 0}};
}
constexpr Placement middleTop(float x, float y) {
    return {{x, y}, {0.5f, 1}};
}
constexpr Placement rightBottom(float x, float y) {
    return {{x, y}, {1, 0}};
}
constexpr Placement rightMiddle(float x, float y) {
    return {{x, y}, {1, 0.5f}};
}
constexpr Placement rightTop(float x, float y) {
    return {{x, y}, {1, 1}};
}

template <std::derived_from<Node> NodeClass>
NodeClass* place(NodeClass* node, const Placement& where) {
    node->setPosition({});
    const Rect box = node->getBoundingBox();
    node->setPosition(where.point -
                      (box.origin() + Vec2{box.width * where.spot.x, box.height * where.spot.y}));
    return node;
}

/// Places a node and adds it to a parent.
template <std::derived_from<Node> NodeClass>
NodeClass* addTo(Node* parent, NodeClass* node, const Placement& where, int z = 0) {
    return parent->addChild(place(node, where), z);
}

}  // namespace game

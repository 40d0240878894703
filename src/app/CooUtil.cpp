#include "app/CooUtil.h"

namespace game {

namespace {

Vec2 inParentSpace(const Node& node, Vec2 worldPoint) {
    return node.getParent() ? node.getParent()->convertToNodeSpace(worldPoint) : worldPoint;
}

}  // namespace

Rect CooUtil::getBoundsInParentParent(const Node* node) {
    if (!node) {
        return {};
    }
    const Rect box = node->getBoundingBox();
    const Vec2 parentOrigin = node->getParent() ? node->getParent()->getBoundingBox().origin() : Vec2{};
    return Rect::of(box.origin() + parentOrigin, box.size());
}

Vec2 CooUtil::getPointInCorner(const Rect& rect, Corner corner) {
    const bool right = corner == Corner::TopRight || corner == Corner::BottomRight;
    const bool top = corner == Corner::TopLeft || corner == Corner::TopRight;
    return {right ? rect.maxX() : rect.x, top ? rect.maxY() : rect.y};
}

Vec2 CooUtil::getPointInCorner(const Node* node, Corner corner) {
    return node ? getPointInCorner(node->getBoundingBox(), corner) : Vec2{};
}

Rect CooUtil::makeExtraRect(const Rect& rect, float dx, float dy) {
    return {rect.x - dx, rect.y - dy, rect.width + 2 * dx, rect.height + 2 * dy};
}

bool CooUtil::isNodeContainsTouch(const Node* node, const Touch& touch, float dx, float dy) {
    return node &&
           makeExtraRect(node->getBoundingBox(), dx, dy).contains(inParentSpace(*node, touch.location));
}

bool CooUtil::isNodeContainsPoint(const Node* node, Vec2 worldPoint) {
    return node && node->getBoundingBox().contains(inParentSpace(*node, worldPoint));
}

}  // namespace game

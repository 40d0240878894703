#pragma once

#include "app/Common.h"

namespace game {

enum class Corner { TopLeft, BottomLeft, TopRight, BottomRight };

/// Hit tests and corner points of nodes.
class CooUtil {
public:
    /// In the grandparent's space, for a parent that is neither scaled nor turned.
    static Rect getBoundsInParentParent(const Node* node);
    // The position alone in the grandparent's space is done by other means: the prologue's duel takes its
    // figures' places from their bounds here.

    static Vec2 getPointInCorner(const Rect& rect, Corner corner);
    static Vec2 getPointInCorner(const Node* node, Corner corner);
    /// Grown by dx to the left and to the right, and by dy up and down.
    static Rect makeExtraRect(const Rect& rect, float dx, float dy);

    /// False for no node.
    static bool isNodeContainsTouch(const Node* node, const Touch& touch, float dx = 0, float dy = 0);
    static bool isNodeContainsPoint(const Node* node, Vec2 worldPoint);
};

/// A `began` handler that claims the touches on a node.
inline auto claimTouchesOn(const Node* node) {
    return [node](const Touch& touch) { return CooUtil::isNodeContainsTouch(node, touch); };
}

}  // namespace game

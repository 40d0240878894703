/*
 * Draws random integers and attaches small touch and key handlers to nodes.
 */
#include "app/MiscUtil.h"

namespace game {

int MiscUtil::getRandom(int a, int b) {
    if (b <= a) {
        return b == a ? b : 0;
    }
    // For 0 to 2 the fraction is scaled by 3, so 0.5 gives 1; min caps a result that reaches b +
    // 1.
    return std::min(b, a + static_cast<int>(randomFraction() * static_cast<float>(b - a + 1)));
}

int MiscUtil::getRandomOtherThan(int last, int count) {
    int index = last;
    // Draws again until the value differs, so the range must hold some value besides `last`.
    while (index == last) {
        index = getRandom(0, count - 1);
    }
    return index;
}

bool MiscUtil::isNodeVisible(const Node* node) {
    return node && node->isVisible() && (!node->getParent() || isNodeVisible(node->getParent()));
}

void MiscUtil::applyOverrideTouchBelow(Node* node) {
    // Visibility is read at each touch, not when the handler is attached.
    node->listenToTouches({.swallows = true,
                           .began = [node](const Touch&) { return node->isVisible(); },
                           .wheeled = [node](Vec2, Vec2) { return node->isVisible(); }});
}

void MiscUtil::onBackKey(Node* node, const Callback<>& action) {
    node->listenToKeys({.released = [action](Key key) {
        if (isBackKey(key)) {
            action();
        }
    }});
}

}  // namespace game

#include "app/Animation.h"

namespace game {

std::vector<std::string> numberedFrames(const std::string& pattern, int first, int last) {
    std::vector<std::string> frames;
    for (int number = first; number <= last; ++number) {
        frames.push_back(formatText(pattern, number));
    }
    return frames;
}

ActionPtr bob(float seconds, Vec2 offset) {
    return repeatForever(sequence(moveBy(seconds, offset), moveBy(seconds, -offset)));
}

void fadeInFromNothing(Node* node, float seconds) {
    node->setOpacity(0);
    node->runAction(fadeIn(seconds));
}

void driftAway(Node* node, float seconds) {
    node->stopAllActions();
    node->setOpacity(255);
    node->runAction(spawn(fadeOut(seconds), moveBy(seconds, {0, 10})));
}

}  // namespace game

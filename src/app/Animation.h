#pragma once

// Small movements that screens and stages share.

#include "app/Common.h"

namespace game {

/// The pictures that a pattern such as "ZZZ_%d.png" names, from `first` to `last`.
std::vector<std::string> numberedFrames(const std::string& pattern, int first, int last);

/// Forth by `offset` and back again without end, in `seconds` each way.
ActionPtr bob(float seconds, Vec2 offset);

/// Hides the node at once, so that not even the first frame shows it whole.
void fadeInFromNothing(Node* node, float seconds);

/// Shows the node whole, whatever it was doing, and has it fade as it rises a little.
void driftAway(Node* node, float seconds);

}  // namespace game

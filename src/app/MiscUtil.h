#pragma once

#include "app/Common.h"

namespace game {

class MiscUtil {
public:
    /// From a to b inclusive; 0 if b is less than a.
    static int getRandom(int a, int b);
    /// From 0 to count - 1, but not `last`.
    static int getRandomOtherThan(int last, int count);
    /// The local date.
    static Date today() { return systemPort().today(); }

    /// Whether the node and all its ancestors are visible.
    static bool isNodeVisible(const Node* node);
    /// While the node is visible, nothing behind it hears a touch or the wheel.
    static void applyOverrideTouchBelow(Node* node);
    /// Whether a key means "back". Screens act on its release.
    static bool isBackKey(Key key) { return key == Key::Back || key == Key::Backspace || key == Key::Return; }
    static void onBackKey(Node* node, const Callback<>& action);
};

}  // namespace game

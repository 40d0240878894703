#pragma once

#include <functional>

#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace engine {

class Node;

/// One finger, in points on the screen.
struct Touch {
    int id = 0;
    Vec2 start;
    Vec2 previous;
    Vec2 location;

    Vec2 delta() const { return location - previous; }
    Vec2 travel() const { return location - start; }
};

/// Back is also the escape key.
enum class Key { Back, Backspace, Return, LeftArrow, RightArrow, Space };

struct TouchHandlers {
    /// Whether a claimed touch is kept from the listeners behind. Read after `began` has returned.
    bool swallows = false;
    /// Claims the touch by answering true; only then do the other handlers hear of it. Unset, it claims all.
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    /// The touch was taken away, as when the window loses the focus. Unset, `ended` is called instead.
    std::function<void(const Touch&)> cancelled;
    /// The mouse wheel turned over this point by so many notches: y away from the player, x to the right.
    /// Answers whether it is taken, and so kept from the listeners behind.
    std::function<bool(Vec2 location, Vec2 notches)> wheeled;
};

struct KeyHandlers {
    std::function<void(Key)> pressed;
    std::function<void(Key)> released;
};

/// A node's ear for input. It hears only while that node is in the running scene, hidden or not.
template <class Handlers>
class Listener : public Ref, public Handlers {
public:
    Listener(Node& node, Handlers handlers) : Handlers(std::move(handlers)), node_(&node) {}

    /// For good, with immediate effect.
    void remove() { node_ = nullptr; }
    Node* node() const { return node_; }

private:
    Node* node_;
};

using TouchListener = Listener<TouchHandlers>;
using KeyListener = Listener<KeyHandlers>;

}  // namespace engine

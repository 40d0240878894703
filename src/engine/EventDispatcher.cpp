/*
 * Hands touches, wheel turns and keys to the listeners of the current scene, and remembers which
 * touches and keys are held. A touch is offered once, at its start; the listeners that claim it
 * then get its moves and its end. Handlers may change the scene tree or cause a focus loss midway,
 * so listener lists are copied, listeners are rechecked, and the focus loss waits until the event
 * is done.
 */
#include "engine/EventDispatcher.h"

#include <algorithm>

#include "engine/Node.h"

namespace engine {

namespace {

// Checked right before a handler is called, since an earlier handler of the same event may have
// taken the node out of the running scene.
template <class Listener>
bool hears(const RefPtr<Listener>& listener) {
    return listener->node() && listener->node()->isRunning();
}

/// A copy, so that handlers may add and remove listeners as they like.
template <class Listener>
std::vector<RefPtr<Listener>> frontToBack(Node* scene,
                                          const std::vector<RefPtr<Listener>>& (Node::*listenersOf)() const) {
    std::vector<RefPtr<Listener>> all;
    if (scene) {
        scene->forEachInDrawingOrder([&](Node& node) {
            const auto& own = (node.*listenersOf)();
            // Added backwards because the whole list is reversed below, which leaves each node's
            // own listeners in their stored order. A back node with a1, a2 and a front node with
            // b1 give a2, a1, b1, and then b1, a1, a2.
            all.insert(all.end(), own.rbegin(), own.rend());
        });
    }
    std::ranges::reverse(all);
    return all;
}

void moveTo(Touch& touch, Vec2 location) {
    touch.previous = touch.location;
    touch.location = location;
}

}  // namespace

class EventDispatcher::Handing {
public:
    explicit Handing(EventDispatcher& events) : events_(events) { ++events_.eventsBeingHanded_; }
    Handing(const Handing&) = delete;
    Handing& operator=(const Handing&) = delete;
    ~Handing() {
        // Events can nest, so only the outermost one carries out the postponed focus loss. The
        // flag is cleared first, because focusLost hands out events of its own and would otherwise
        // come back here.
        if (--events_.eventsBeingHanded_ == 0 && std::exchange(events_.focusLostMeanwhile_, false)) {
            events_.focusLost();
        }
    }

private:
    EventDispatcher& events_;
};

void EventDispatcher::setScene(Node* scene) {
    if (scene != scene_) {
        scene_ = scene;
        // A scene that returns gets a new number, so a key held since its earlier run does not
        // count as pressed in this one.
        ++sceneNumber_;
    }
}

void EventDispatcher::touchBegan(int id, Vec2 location) {
    if (touches_.contains(id)) {
        return;
    }
    // Until the touch is held, losing the focus would not end it.
    const Handing handing(*this);
    HeldTouch held{{id, location, location, location}, {}};
    for (const auto& listener : frontToBack(scene_, &Node::getTouchListeners)) {
        // A listener without a began handler claims the touch unasked.
        if (hears(listener) && (!listener->began || listener->began(held.touch))) {
            held.claimers.push_back(listener);
            if (listener->swallows) {
                break;
            }
        }
    }
    touches_[id] = std::move(held);
}

void EventDispatcher::touchMoved(int id, Vec2 location) {
    const auto entry = touches_.find(id);
    if (entry == touches_.end()) {
        return;
    }
    // Puts off a focus loss, which would empty touches_ while held still refers into it.
    const Handing handing(*this);
    HeldTouch& held = entry->second;
    moveTo(held.touch, location);
    for (const auto& listener : held.claimers) {
        if (hears(listener) && listener->moved) {
            listener->moved(held.touch);
        }
    }
}

void EventDispatcher::touchEnded(int id, Vec2 location) {
    // Taken out of the map before the handlers run, so a focus loss they cause cannot end this
    // touch a second time.
    auto entry = touches_.extract(id);
    if (!entry) {
        return;
    }
    const Handing handing(*this);
    HeldTouch& held = entry.mapped();
    moveTo(held.touch, location);
    for (const auto& listener : held.claimers) {
        if (hears(listener) && listener->ended) {
            listener->ended(held.touch);
        }
    }
}

void EventDispatcher::wheelTurned(Vec2 location, Vec2 notches) {
    const Handing handing(*this);
    for (const auto& listener : frontToBack(scene_, &Node::getTouchListeners)) {
        if (hears(listener) && listener->wheeled && listener->wheeled(location, notches)) {
            return;
        }
    }
}

void EventDispatcher::cancelTouches() {
    for (const auto& [id, held] : std::exchange(touches_, {})) {
        for (const auto& listener : held.claimers) {
            const auto& handler = listener->cancelled ? listener->cancelled : listener->ended;
            if (hears(listener) && handler) {
                handler(held.touch);
            }
        }
    }
}

void EventDispatcher::keyPressed(Key key) {
    // The emplace fails for a key already held, which drops repeats and keeps the scene number of
    // the first press.
    if (keys_.emplace(key, sceneNumber_).second) {
        dispatchKey(key, &KeyHandlers::pressed);
    }
}

void EventDispatcher::keyReleased(Key key) {
    if (keys_.erase(key) > 0) {
        dispatchKey(key, &KeyHandlers::released);
    }
}

bool EventDispatcher::isKeyDownSincePressedInThisScene(Key key) const {
    const auto held = keys_.find(key);
    return held != keys_.end() && held->second == sceneNumber_;
}

void EventDispatcher::focusLost() {
    if (eventsBeingHanded_ > 0) {
        focusLostMeanwhile_ = true;
        return;
    }
    cancelTouches();
    // keyReleased erases the key before it tells the listeners, so the loop moves on even if none
    // hears it.
    while (!keys_.empty()) {
        keyReleased(keys_.begin()->first);
    }
}

void EventDispatcher::dispatchKey(Key key, std::function<void(Key)> KeyHandlers::*handler) {
    const Handing handing(*this);
    for (const auto& listener : frontToBack(scene_, &Node::getKeyListeners)) {
        if (hears(listener) && listener.get()->*handler) {
            (listener.get()->*handler)(key);
        }
    }
}

}  // namespace engine

#pragma once

#include <map>
#include <set>
#include <vector>

#include "engine/Input.h"

namespace engine {

/// Takes the platform's touches and keys to the listeners of a scene, front to back in drawing order.
class EventDispatcher {
public:
    void setScene(Node* scene) { scene_ = scene; }

    void touchBegan(int id, Vec2 location);
    void touchMoved(int id, Vec2 location);
    void touchEnded(int id, Vec2 location);
    /// A key that is already down is ignored, and so is the release of one that is not.
    void keyPressed(Key key);
    void keyReleased(Key key);
    /// Pressed and not yet released, whoever heard the press.
    bool isKeyDown(Key key) const { return keys_.contains(key); }

    /// Ends every held touch and key. During an event, once every listener has heard it: a listener that
    /// heard the release before the press would stay pressed.
    void focusLost();

private:
    /// While one lives, an event is being handed out.
    class Handing;

    struct HeldTouch {
        Touch touch;
        std::vector<RefPtr<TouchListener>> claimers;
    };

    void cancelTouches();
    void dispatchKey(Key key, std::function<void(Key)> KeyHandlers::*handler);

    Node* scene_ = nullptr;
    std::map<int, HeldTouch> touches_;
    std::set<Key> keys_;
    int eventsBeingHanded_ = 0;
    bool focusLostMeanwhile_ = false;
};

}  // namespace engine

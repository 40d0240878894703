#pragma once

#include <map>
#include <vector>

#include "engine/Input.h"

namespace engine {

/// Takes the platform's touches and keys to the listeners of a scene, front to back in drawing order.
class EventDispatcher {
public:
    void setScene(Node* scene);

    void touchBegan(int id, Vec2 location);
    void touchMoved(int id, Vec2 location);
    void touchEnded(int id, Vec2 location);
    /// Where the mouse points.
    void wheelTurned(Vec2 location, Vec2 notches);
    /// A key that is already down is ignored, and so is the release of one that is not.
    void keyPressed(Key key);
    void keyReleased(Key key);
    /// Pressed while the running scene ran, and not yet released, whoever heard the press.
    bool isKeyDownSincePressedInThisScene(Key key) const;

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
    /// Held keys, with the number of the scene in which each went down.
    std::map<Key, int> keys_;
    int sceneNumber_ = 0;
    int eventsBeingHanded_ = 0;
    bool focusLostMeanwhile_ = false;
};

}  // namespace engine

#pragma once

#include "objects/GameObject.h"

namespace game {

/// An invisible area whose first touch by the player calls triggerFunc; clearing `triggered` arms it again.
/// Only its body is placed, not its node. With setSensor(false) it is an invisible wall.
class SensorObject : public GameObject {
public:
    SensorObject() { setType(TYPE_SENSOR); }

    /// The area is in points; tiles() gives one in tiles.
    static SensorObject* createWithPolyShapeWithLeftBottom(PhysicsWorld* world, const Rect& area);
    static SensorObject* createWithEdgeShapeWithLeftBottom(PhysicsWorld* world, const Rect& area);

    Callback<> triggerFunc;

protected:
    bool getSensor() const override { return true; }

private:
    static SensorObject* createWithBody(PhysicsWorld* world, b2Body* body);
};

}  // namespace game

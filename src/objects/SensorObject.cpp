/*
 * Wraps a Box2D body, made from the given rectangle as a polygon or an edge shape, in a newly
 * created sensor.
 */
#include "objects/SensorObject.h"

namespace game {

SensorObject* SensorObject::createWithPolyShapeWithLeftBottom(PhysicsWorld* world, const Rect& area) {
    // An area at (24, 0) of 48 by 24 points passes (48, 12) as its middle.
    return createWithBody(world, B2Util::createBodyWithPolyShape(world, area.middle(), area.size()));
}

SensorObject* SensorObject::createWithEdgeShapeWithLeftBottom(PhysicsWorld* world, const Rect& area) {
    return createWithBody(world, B2Util::createBodyWithEdgeShape(world, area.middle(), area.size()));
}

SensorObject* SensorObject::createWithBody(PhysicsWorld* world, b2Body* body) {
    auto* sensor = engine::create<SensorObject>();
    sensor->adoptBody(world, body);
    return sensor;
}

}  // namespace game

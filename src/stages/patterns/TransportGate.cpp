/*
 * Adds a sensor gate that spins without end, 120 degrees a second at the default 3 seconds a turn,
 * and carries a type and number.
 */
#include "stages/patterns/TransportGate.h"

namespace game {

GameObject* addTransportGate(PlatformStageLayer& stage, Vec2 center, int number, float secondsPerTurn) {
    GameObject* gate = stage.addProp("BlackHole.png", centered(center), kinematicSensor.less(8, 8),
                                     PlatformStageLayer::Z_GROUND);
    gate->setType(TYPE_GATE);
    setStageTag(gate, number);
    gate->runAction(repeatForever(rotateBy(secondsPerTurn, 360)));
    return gate;
}

}  // namespace game

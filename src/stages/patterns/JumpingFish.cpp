/*
 * Spawns deadly fish as kinematic sensors, which gravity does not slow and nothing solid stops, so
 * the speed set once carries them on.
 */
#include "stages/patterns/JumpingFish.h"

namespace game {

ActionPtr fishWriggle() {
    return repeatForever(animate({"Fish_1.png", "Fish_2.png"}, 0.3f));
}

GameObject* makeFish(PlatformStageLayer& stage, const Placement& where, float speed, int z) {
    GameObject* fish = stage.addProp("Fish_1.png", where, kinematicSensor, z);
    stage.makeDeadly(fish);
    fish->removeNodeOnRemove = true;
    fish->setSpeed(0, speed);
    fish->runAction(fishWriggle());
    return fish;
}

void beginFish(PlatformStageLayer& stage, const Placement& first, float speed) {
    playSound("Audio_missile.mp3");
    makeFish(stage, first, speed);
    // With a first point of {100, 0} this one starts at {148, 0}.
    makeFish(stage, {first.point + Vec2{48, 0}, first.spot}, speed);
}

}  // namespace game

#include "stages/patterns/JumpingFish.h"

namespace game {

ActionPtr fishWriggle() {
    return repeatForever(animate({"Fish_1.png", "Fish_2.png"}, 0.3f));
}

GameObject* makeFish(PlatformStageLayer& layer, const Placement& where, float speed, int z) {
    GameObject* fish = layer.addProp("Fish_1.png", where, kinematicSensor, z);
    layer.makeDeadly(fish);
    fish->removeNodeOnRemove = true;
    fish->setSpeed(0, speed);
    fish->runAction(fishWriggle());
    return fish;
}

void beginFish(PlatformStageLayer& layer, const Placement& first, float speed) {
    playSound("Audio_missile.mp3");
    makeFish(layer, first, speed);
    makeFish(layer, {first.point + Vec2{48, 0}, first.spot}, speed);
}

}  // namespace game

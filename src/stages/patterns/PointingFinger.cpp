/*
 * Builds a pointing finger and the jabbing action that ends by removing it.
 */
#include "stages/patterns/PointingFinger.h"

namespace game {

GameObject* addFinger(Node* parent, Vec2 tip, int z) {
    GameObject* finger = GameObject::create("Finger.png", parent, true, z);
    // The anchor lies on the tip, so positions and the mirroring below leave the tip where it was
    // put.
    finger->setAnchorPoint({0.26f, 0.9f});
    finger->setPosition(tip);
    return finger;
}

ActionPtr tapTwiceAndLeave(Vec2 stroke, float strokeTime, float secondJabDelay) {
    // The way back is the negated stroke, so the second jab starts from the same spot.
    const auto jab = [=] { return sequence(moveBy(strokeTime, stroke), moveBy(strokeTime, -stroke)); };
    return sequence(sound("Audio_jump.mp3"), jab(), sound("Audio_jump.mp3"), delay(secondJabDelay), jab(),
                    delay(strokeTime), removeSelf());
}

void pointAtHintButton(const BaseStageScene& scene, Node* parent, const HintPointerSpec& spec) {
    const Vec2 button = scene.getOptionLayer()->getPromptBtn()->getWorldBoundingBox().middle();
    // A world position is used as one in the parent's space, so the two must coincide.
    GameObject* finger = addFinger(parent, button - Vec2{0, spec.distance}, spec.z);
    finger->setScaleX(-1);
    finger->runAction(tapTwiceAndLeave({0, 30}, spec.strokeTime, spec.secondJabDelay));
}

}  // namespace game

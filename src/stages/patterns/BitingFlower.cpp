/*
 * Puts a deadly flower behind a brick and at once starts it rising, while a separate endless
 * action swaps its two pictures. Both positions are worked out once from the brick, so the flower
 * does not follow a brick that moves later.
 */
#include "stages/patterns/BitingFlower.h"

namespace game {

namespace {

constexpr int Z_BEHIND_BRICK = 29;

}  // namespace

GameObject* sproutBitingFlower(PlatformStageLayer& stage, const GameObject& brick,
                               const BitingFlowerSpec& spec) {
    const Vec2 hidingPlace = brick.getPosition() - Vec2{0, 1};
    GameObject* flower = stage.addProp("BadFlower_1.png", centered(hidingPlace),
                                       kinematicSensor.sized(spec.bodyWidth, 0).ledByNode(), Z_BEHIND_BRICK);
    flower->runAction(repeatForever(animate({"BadFlower_1.png", "BadFlower_2.png"}, 0.5f)));
    // The spec is copied, because the caller's may be a temporary.
    flower->playerBeginContactFunc = [&stage, spec] {
        stage.gotoFail(false, 1);
        if (spec.sounds) {
            playSound("Audio_sting.mp3");
        }
    };

    // Ends with the flower's foot on the brick's top edge: for a top at 100 and a height of 40,
    // its middle goes to 120.
    ActionPtr moves = moveTo(0.5f, {hidingPlace.x, brick.getMaxY() + flower->myGetHeight() / 2});
    if (spec.withdraws) {
        moves = sequence(moves, delay(2), moveTo(0.8f, hidingPlace),
                         call([&stage, flower] { stage.remove(flower); }));
    }
    flower->runAction(moves);
    if (spec.sounds) {
        playSound("Audio_misc_2.mp3");
    }
    return flower;
}

}  // namespace game

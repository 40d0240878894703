#include "stages/patterns/Spring.h"

namespace game {

namespace {

/// In metres a second.
constexpr float LAUNCH_SPEED = 30;

void launch(Player* hero) {
    hero->setNeedToUpdateSpeedY(LAUNCH_SPEED);
    hero->beginContactFunc = [hero](Sprite*, b2Contact*, b2Vec2 normal) {
        if (normal.y > 0) {
            hero->setNeedToUpdateSpeedY(0);
            hero->keepSpeedY = false;
        }
    };
}

}  // namespace

GameObject* addSpring(PlatformStageLayer& stage, const Placement& where, const SpringPictures& pictures) {
    GameObject* spring = stage.addProp(pictures.atRest, where, dynamicSolid, PlatformStageLayer::Z_GROUND);
    spring->playerPreSolveFunc = [](b2Contact* contact, b2Vec2 normal) {
        if (normal.y >= 0) {
            contact->SetEnabled(false);
        }
    };
    spring->playerBeginContactFunc = [&stage, spring, pictures](b2Vec2 normal) {
        // Only stage 7-2's spring was to check this, but no spring should throw up a hero who has died.
        if (normal.y < 0 && !stage.isResultReported()) {
            playSound("Audio_spring.mp3");
            spring->mySetSpriteFrame(pictures.sprung);
            spring->runAction(sequence(delay(0.2f), showPicture(pictures.atRest)));
            launch(stage.getPlayer());
        }
    };
    return spring;
}

}  // namespace game

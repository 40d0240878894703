/*
 * Gives slimes their shared contact rules and jump through flags and callbacks on the objects.
 */
#include "stages/patterns/Slimes.h"

namespace game {

void markAsSlime(GameObject* slime) {
    slime->setType(TYPE_SLIME);
    slime->notGround = true;
}

void makeDeadlySlime(PlatformStageLayer& stage, GameObject* slime) {
    PlatformStageLayer::letPlayerThrough(slime);
    slime->playerBeginContactFunc = [&stage, slime] {
        stage.gotoFail(false, 1);
        slime->mySetSpriteFrame("Slime_1.png");
    };
}

void letOtherSlimesThrough(GameObject* slime) {
    slime->preSolveFunc = [](Sprite* other, b2Contact* contact, b2Vec2) {
        // Box2D enables a contact again at each step, so this must be repeated in every pre-solve.
        // The other slime is known by the type that markAsSlime sets.
        if (typeOf(other) == TYPE_SLIME) {
            contact->SetEnabled(false);
        }
    };
}

void jumpLikeHero(Creature* slime) {
    if (slime->hasFooting()) {
        slime->setSpeedY(Player::JUMP_SPEED);
    }
}

}  // namespace game

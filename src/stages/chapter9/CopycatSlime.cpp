/*
 * Drives a slime at the pace its stage sets until a saw kills it; isDead_ then ends both its walk
 * and its jumps.
 */
#include "stages/chapter9/CopycatSlime.h"

#include "stages/patterns/Slimes.h"

namespace game {

CopycatSlime* CopycatSlime::addTo(PlatformStageLayer& stage, const Placement& where, int z) {
    CopycatSlime* slime =
        stage.addProp(engine::create<CopycatSlime>(), where, dynamicSolid.frictionless(), z);
    PlatformStageLayer::letPlayerThrough(slime);
    return slime;
}

CopycatSlime::CopycatSlime() : Creature("Slime_2.png") {
    markAsSlime(this);
}

void CopycatSlime::update(float dt) {
    // Set anew on each update, and only sideways, so a jump keeps its vertical speed.
    setSpeedX(isDead_ ? 0 : pace);
    Creature::update(dt);
}

void CopycatSlime::copyJump() {
    if (!isDead_) {
        jumpLikeHero(this);
    }
}

void CopycatSlime::dieOnSaw() {
    // Each blade would sting it again, but it lands on several blades at once.
    if (!std::exchange(isDead_, true)) {
        playSound("Audio_sting.mp3");
        mySetSpriteFrame("Slime_3.png");
    }
}

}  // namespace game

/*
 * The contact callback both fails the stage and swaps the picture, while letPlayerThrough keeps
 * the slime passable.
 */
#include "stages/patterns/DeadlySlime.h"

namespace game {

void makeDeadlySlime(PlatformStageLayer& stage, GameObject* slime) {
    PlatformStageLayer::letPlayerThrough(slime);
    slime->playerBeginContactFunc = [&stage, slime] {
        stage.gotoFail(false, 1);
        slime->mySetSpriteFrame("Slime_1.png");
    };
}

}  // namespace game

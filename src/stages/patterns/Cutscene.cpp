#include "stages/patterns/Cutscene.h"

namespace game {

void offerPad(const PlatformStageLayer& stage, bool offered) {
    stage.getDPadLayer()->setEnable(offered, true);
    stage.getDPadLayer()->setVisible(offered);
}

void takeAway(MyButton* button) {
    button->setPositionX(-1000);
}

void beginScriptedWalk(Player* hero, float x) {
    hero->nodeFollowsBody = false;
    // Caught in a jump, he would otherwise land on the way, which ends all his actions.
    hero->jumpState = Player::JumpState::OnGround;
    hero->stopAllActions();
    hero->setScaleX(hero->getPositionX() < x ? 1 : -1);
    hero->runAction(hero->getWalkAction());
}

}  // namespace game

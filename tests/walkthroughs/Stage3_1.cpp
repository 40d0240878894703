/*
 * Takes the hero over the bridge, up the bricks, past the tenth civilian and into the closing
 * talk. The legs run at fixed places along the stage, so each needs the hero where the last one
 * left him.
 */
#include "walkthroughs/Stage3_1.h"

namespace support {

namespace stage3_1 {

void wakeBridgeFish(Driver& player) {
    player.waitForTransition();
    player.stopAt(330);
    player.jump();
    player.runTo(376);
    // Back off the bridge, so that the jump over it starts from firm ground.
    player.landAt(322);
}

void jumpOverBridge(Driver& player) {
    player.jumpTo(505);
}

void climbBricksOverCivilians(Driver& player) {
    player.knockAt(925);
    // From the very edge of the firm ground his head reaches the second brick.
    player.knockAt(959);
    player.stopAt(880);
    player.climbTo(935, 240);
}

void clearLooseGround(Driver& player) {
    player.runTo(1140);
}

void dodgeTenthCivilian(Driver& player) {
    player.runTo(1240);
    player.jumpTo(1420);
    player.hop();
}

void reachTenthCivilian(Driver& player) {
    wakeBridgeFish(player);
    jumpOverBridge(player);
    climbBricksOverCivilians(player);
    clearLooseGround(player);
}

}  // namespace stage3_1

using namespace stage3_1;

void playStage3_1(Driver& player) {
    reachTenthCivilian(player);
    dodgeTenthCivilian(player);
    player.runIntoCutscene();
    player.goOn(6);
    player.waitForWin();
}

void playStage3_1ForAchievements(Driver& player) {
    reachTenthCivilian(player);
    // Without the dodge, walking on runs him into the civilian.
    player.hold(Pad::Right);
    player.restart();
    playStage3_1(player);
}

}  // namespace support

#include "walkthroughs/Stage3_1.h"

namespace support {

namespace {

void reachTenthCivilian(Driver& player) {
    wakeBridgeFish(player);
    jumpOverBridge(player);
    climbBricksOverCivilians(player);
    clearLooseGround(player);
}

}  // namespace

void wakeBridgeFish(Driver& player) {
    player.waitForTransition();
    player.stopAt(330);
    player.jump();
    player.runTo(376);
    player.landAt(322);
}

void jumpOverBridge(Driver& player) {
    player.jumpTo(505);
}

void climbBricksOverCivilians(Driver& player) {
    player.stopAt(925);
    player.jump();
    player.waitUntilLanded();
    // From the very edge of the firm ground his head reaches the second brick.
    player.stopAt(959);
    player.jump();
    player.waitUntilLanded();
    player.stopAt(880);
    player.jump();
    player.riseTo(240);
    player.landAt(935);
}

void clearLooseGround(Driver& player) {
    player.runTo(1140);
}

void dodgeTenthCivilian(Driver& player) {
    player.runTo(1240);
    player.jumpTo(1420);
    player.jump();
    player.waitUntilLanded();
}

void playStage3_1(Driver& player) {
    reachTenthCivilian(player);
    dodgeTenthCivilian(player);
    player.holdUntil(
        Pad::Right, [&] { return !player.pad().isEnabled(); }, "the lady to speak");
    player.goOn(6);
    player.waitForWin();
}

void playStage3_1ForAchievements(Driver& player) {
    reachTenthCivilian(player);
    player.hold(Pad::Right);
    player.restart();
    playStage3_1(player);
}

}  // namespace support

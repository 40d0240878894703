/*
 * Crosses the stage from brick to pipe to platforms, then taps the castle door and hears out the
 * talk. The order of the legs is fixed, as each sets out from where the last one ended.
 */
#include "walkthroughs/Stage3_2.h"

namespace support {

namespace stage3_2 {

void outwaitBrickFlower(Driver& player) {
    player.waitForTransition();
    player.stopAt(313);
    player.jump();
    player.waitForPicture("BadFlower_2.png");
    // The flower showing isn't enough: the climb waits three seconds more.
    player.wait(3);
    player.climbTo(365, 264);
}

void crossCastlePipe(Driver& player) {
    player.jumpTo(538);
    player.jumpTo(700);
}

void boardSinkingPlatform(Driver& player) {
    player.stopAt(764);
    player.jumpTo(930);
    player.jumpTo(1070);
}

void boardFerryPlatform(Driver& player) {
    player.runTo(1088);
    player.jumpTo(1290);
}

void rideFerryPlatform(Driver& player) {
    player.runTo(1545);
    player.jumpTo(1760);
    player.stopAt(1840);
}

void knockAtCastleDoor(Driver& player) {
    // The place is one in the stage, so he must have come near enough for the door to be on the
    // screen.
    player.tap(player.onScreen({2021, 150}));
}

}  // namespace stage3_2

using namespace stage3_2;

void playStage3_2(Driver& player) {
    outwaitBrickFlower(player);
    crossCastlePipe(player);
    boardSinkingPlatform(player);
    boardFerryPlatform(player);
    rideFerryPlatform(player);
    knockAtCastleDoor(player);
    player.goOn(8);
    player.waitForWin();
}

void playStage3_2ForAchievements(Driver& player) {
    player.waitForTransition();
    player.knockAt(360);
    player.hold(Pad::Left);
    player.restart();
    playStage3_2(player);
}

}  // namespace support

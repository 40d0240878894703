#include "walkthroughs/Stage5_3.h"

namespace support {

namespace stage5_3 {

namespace {

void goFromTheDoorToTheTank(Driver& player) {
    passTheWalkingSlime(player);
    climbThePipe(player);
    crossThePipe(player);
}

}  // namespace

void dodgeTheFish(Driver& player) {
    player.waitUntilLanded();
    player.holdUntil(
        Pad::Right, [&] { return player.heroFeet() < 478; }, "the edge of the shaft");
    player.stopAt(160);
    player.wait(1.5f);
    player.stopAt(260);
    player.waitUntilLanded();
}

void takeTheLowerGear(Driver& player) {
    player.stopAt(180);
}

void takeTheUpperGear(Driver& player) {
    player.stopAt(266);
    player.jump();
    player.riseTo(240);
    player.landAt(310);  // on the door
    player.jumpTo(370);
    player.jump();
    player.waitUntilLanded();
    player.stopAt(300);
    player.waitUntilLanded();
}

void passTheWalkingSlime(Driver& player) {
    player.stopAt(448);
    player.jump();
    player.riseTo(288);
    player.landAt(504);
    player.wait(1);
}

void climbThePipe(Driver& player) {
    player.stopAt(648);
    player.jump();  // the hidden step
    player.waitUntilLanded();
    player.stopAt(595);
    player.jump();
    player.riseTo(288);
    player.landAt(648);
    player.jumpTo(720);
}

void crossThePipe(Driver& player) {
    player.jump();
    player.riseTo(470);  // higher than the slimes jump
    player.landAt(842);
}

void sitOutTheTank(Driver& player) {
    player.runTo(1072);
    player.stopAt(835);
    const engine::Node& tank = player.findPicture("Tank.png");
    player.surviveUntil([&] { return !tank.isVisible(); }, "the tank to give up");
}

}  // namespace stage5_3

void playStage5_3(Driver& player) {
    player.waitForTransition();
    stage5_3::dodgeTheFish(player);
    stage5_3::takeTheLowerGear(player);
    stage5_3::goFromTheDoorToTheTank(player);
    stage5_3::sitOutTheTank(player);
    player.hold(Pad::Right);
    player.waitForWin();
}

void playStage5_3ForAchievements(Driver& player) {
    player.waitForTransition();
    stage5_3::dodgeTheFish(player);
    stage5_3::takeTheUpperGear(player);
    stage5_3::goFromTheDoorToTheTank(player);
    player.stopAt(1100);
    player.waitForFail();
    player.restart();
    playStage5_3(player);
}

}  // namespace support

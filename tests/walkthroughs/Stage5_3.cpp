/*
 * Takes the hero down a shaft, through a door that a gear opens, over a pipe and past a tank.
 * Either gear will do, and the way from the door to the tank is the same after both; the longer
 * run takes the upper one first, loses to the tank, and then plays the whole stage with the lower.
 */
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
    // His feet sinking below 478 show that he has gone over the edge.
    player.holdUntil(
        Pad::Right, [&] { return player.heroFeet() < 478; }, "the edge of the shaft");
    player.stopAt(160);
    player.wait(1.5f);
    player.dropAt(260);
}

void takeTheLowerGear(Driver& player) {
    player.stopAt(180);
}

void takeTheUpperGear(Driver& player) {
    player.stopAt(266);
    player.climbTo(310, 240);  // on the door
    player.jumpTo(370);
    player.hop();
    player.dropAt(300);
}

void passTheWalkingSlime(Driver& player) {
    player.stopAt(448);
    player.climbTo(504, 288);
    player.wait(1);
}

void climbThePipe(Driver& player) {
    player.knockAt(648);  // the hidden step
    player.stopAt(595);
    player.climbTo(648, 288);
    player.jumpTo(720);
}

void crossThePipe(Driver& player) {
    player.climbTo(842, 470);  // higher than the slimes jump
}

void sitOutTheTank(Driver& player) {
    player.runTo(1072);
    player.stopAt(835);
    // The node is held through the wait, so a tank that gives up has to be hidden, not removed.
    const engine::Node& tank = player.findPicture("Tank.png");
    player.surviveUntil([&] { return !tank.isVisible(); }, "the tank to give up");
}

}  // namespace stage5_3

using namespace stage5_3;

void playStage5_3(Driver& player) {
    player.waitForTransition();
    dodgeTheFish(player);
    takeTheLowerGear(player);
    goFromTheDoorToTheTank(player);
    sitOutTheTank(player);
    player.hold(Pad::Right);
    player.waitForWin();
}

void playStage5_3ForAchievements(Driver& player) {
    player.waitForTransition();
    dodgeTheFish(player);
    takeTheUpperGear(player);
    goFromTheDoorToTheTank(player);
    player.stopAt(1100);
    player.restart();
    playStage5_3(player);
}

}  // namespace support

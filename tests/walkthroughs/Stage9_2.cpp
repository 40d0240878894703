#include "walkthroughs/Stage9_2.h"

#include "walkthroughs/BrickMoves.h"

namespace support {

namespace stage9_2 {

namespace {

constexpr float LEDGE = 180;
/// How far the missile flies during one jump.
constexpr float MISSILE_LEAD = 105;

void returnToLedge(Driver& player) {
    dropAt(player, 792);
    player.stopAt(716);
    player.jumpTo(660);
    player.stopAt(44);
    player.jumpTo(14);
    player.jumpTo(100);
    player.stopAt(LEDGE);
}

void hopOverPipes(Driver& player) {
    for (const float leftRim : {1524.f, 1716.f, 1908.f}) {
        player.jumpTo(leftRim);
        player.jumpTo(leftRim + 140);
    }
}

void breakThrough(Driver& player) {
    switchOffLasers(player);
    launchMissile(player);
    stampOnMissile(player, 4);
    followMissile(player);
    hopOverPipes(player);
    player.hold(Pad::Right);
    player.waitForWin();
}

}  // namespace

void landOnLedge(Driver& player) {
    player.landAt(LEDGE);
    player.stopAt(LEDGE);
}

void enterTunnel(Driver& player) {
    dropAt(player, 48);
}

void outwaitFirstCaveIn(Driver& player) {
    player.stopAt(340);
    player.wait(1);
}

void fetchCup(Driver& player) {
    enterTunnel(player);
    outwaitFirstCaveIn(player);
    dropAt(player, 720);
    player.stopAt(796);
    player.jumpTo(850);
    player.runTo(2040);
}

void switchOffLasers(Driver& player) {
    player.jumpTo(300);
    knockAt(player, 324);
    dropAt(player, 357);
    knockAt(player, 320);
    // Over the second brick, as the ground under it may have caved in.
    player.stopAt(358);
    player.jump();
    player.riseTo(350);
    player.landAt(410);
    dropAt(player, 456);
    knockAt(player, 424);
}

void launchMissile(Driver& player) {
    player.stopAt(456);
    player.jump();
    player.riseTo(340);
    player.landAt(428);
    player.jump();
    player.riseTo(460);
    player.landAt(390);
    player.waitForPicture("Missile_gbu_1.png");
}

void stampOnMissile(Driver& player, int times) {
    const engine::Node& missile = player.findPicture("Missile_gbu_1.png");
    for (int stamp = 0; stamp < times; ++stamp) {
        player.jumpTo(missile.getPositionX() + MISSILE_LEAD);
        // It gives way under him, and he lands a second time.
        player.wait(0.1f);
        player.waitUntilLanded();
    }
}

void followMissile(Driver& player) {
    player.surviveUntil([&] { return player.heroFeet() < 270; }, "the missile to slide away under the hero");
    player.stopAt(1472);
}

}  // namespace stage9_2

void playStage9_2(Driver& player) {
    stage9_2::landOnLedge(player);
    stage9_2::breakThrough(player);
}

void playStage9_2ForAchievements(Driver& player) {
    stage9_2::fetchCup(player);
    stage9_2::returnToLedge(player);
    stage9_2::breakThrough(player);
}

}  // namespace support

/*
 * Clears the lasers, launches a missile, stamps on it until it has broken the way, and follows it
 * over the pipes. breakThrough does all this from the ledge, so the achievement run, which first
 * fetches the cup, has to come back there with returnToLedge. Within it the order is fixed, as
 * stampOnMissile and followMissile need a missile that has been launched.
 */
#include "walkthroughs/Stage9_2.h"

namespace support {

namespace stage9_2 {

namespace {

constexpr float LEDGE = 180;
/// How far the missile flies during one jump.
constexpr float MISSILE_LEAD = 105;

void returnToLedge(Driver& player) {
    player.dropAt(792);
    player.stopAt(716);
    player.jumpTo(660);
    player.stopAt(44);
    player.jumpTo(14);
    player.jumpTo(100);
    // The same spot where landOnLedge ends, so breakThrough starts alike in both runs.
    player.stopAt(LEDGE);
}

void hopOverPipes(Driver& player) {
    // Each pipe takes two jumps, one onto its left rim and one 140 points on: for the first, 1524
    // and then 1664, short of the next rim at 1716.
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
    player.dropAt(48);
}

void outwaitFirstCaveIn(Driver& player) {
    player.stopAt(340);
    player.wait(1);
}

void fetchCup(Driver& player) {
    enterTunnel(player);
    outwaitFirstCaveIn(player);
    player.dropAt(720);
    player.stopAt(796);
    player.jumpTo(850);
    player.runTo(2040);
}

void switchOffLasers(Driver& player) {
    player.jumpTo(300);
    player.knockAt(324);
    player.dropAt(357);
    player.knockAt(320);
    // Over the second brick, as the ground under it may have caved in.
    player.stopAt(358);
    player.climbTo(410, 350);
    player.dropAt(456);
    player.knockAt(424);
}

void launchMissile(Driver& player) {
    player.stopAt(456);
    player.climbTo(428, 340);
    player.climbTo(390, 460);
    // stampOnMissile looks this picture up at once, so it has to be there before this leg ends.
    player.waitForPicture("Missile_gbu_1.png");
}

void stampOnMissile(Driver& player, int times) {
    const engine::Node& missile = player.findPicture("Missile_gbu_1.png");
    for (int stamp = 0; stamp < times; ++stamp) {
        // The missile's place is read again for every stamp, and the lead makes up for its flight
        // meanwhile: from 600 he aims at 705.
        player.jumpTo(missile.getPositionX() + MISSILE_LEAD);
        // It gives way under him, and he lands a second time.
        player.wait(0.1f);
        player.waitUntilLanded();
    }
}

void followMissile(Driver& player) {
    // His own height is the sign: once the missile no longer carries him, his feet sink below 270.
    player.surviveUntil([&] { return player.heroFeet() < 270; }, "the missile to slide away under the hero");
    player.stopAt(1472);
}

}  // namespace stage9_2

using namespace stage9_2;

void playStage9_2(Driver& player) {
    landOnLedge(player);
    breakThrough(player);
}

void playStage9_2ForAchievements(Driver& player) {
    fetchCup(player);
    returnToLedge(player);
    breakThrough(player);
}

}  // namespace support

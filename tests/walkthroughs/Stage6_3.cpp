/*
 * Plays the stage by sending the hero to fixed x positions and timing his moves by how far the
 * missile's nose has flown. Both entry points share reachTheFarBank and differ only in what
 * follows it. The legs must run in order, as each takes the hero on from where the one before left
 * him.
 */
#include "walkthroughs/Stage6_3.h"

namespace support {

namespace stage6_3 {

namespace {

// Looks the picture up anew on each call, so the waits compare the missile's present place and not
// an old copy.
engine::Rect missileOf(Driver& player) {
    return player.findPicture("Missile_2.png").getBoundingBox();
}

void waitForNoseAt(Driver& player, float x) {
    player.surviveUntil([&] { return missileOf(player).maxX() > x; }, "the missile to fly on");
}

void reachTheFarBank(Driver& player) {
    openFirstDoor(player);
    openSecondDoor(player);
    passThirdDoor(player);
    boardTheMissile(player);
    rideTheMissileTo(player, 1670);
    jumpOverTheSlime(player);
}

}  // namespace

void openFirstDoor(Driver& player) {
    player.waitForTransition();
    player.runTo(440);
    player.stop();
    player.waitUntilLanded();
    player.runTo(464);
    player.jumpTo(570);
}

void openSecondDoor(Driver& player) {
    player.runTo(762);
    // He is back 72 points to the left before the ceiling comes down, and goes on only after the
    // pause.
    player.stopAt(690);
    player.wait(1.5f);  // the ceiling comes down
    player.stopAt(790);
    waitForNoseAt(player, 940);
    player.jumpTo(835);
}

void passThirdDoor(Driver& player) {
    waitForNoseAt(player, 1100);
    player.dropAt(975);
    player.stopAt(1012);
    waitForNoseAt(player, 1210);
    player.jumpTo(1130);
}

void boardTheMissile(Driver& player) {
    // The further of two marks counts: with the missile at 1230 he must pass 1185, but with it at
    // 1200 the mark would be 1155 and 1166 holds instead.
    player.holdUntil(
        Pad::Right, [&] { return player.heroX() > std::max(1166.0f, missileOf(player).x - 45); },
        "the hero to catch up with the missile");
    player.jumpTo(missileOf(player).middle().x + 90);
}

// It does not carry him along: he has to keep up with it.
void rideTheMissileTo(Driver& player, float x) {
    // The condition steers as well as tests: behind the missile's middle he runs, beyond it he
    // lets go until it has caught up.
    player.surviveUntil(
        [&] {
            const engine::Rect missile = missileOf(player);
            if (player.heroX() < missile.middle().x) {
                player.hold(Pad::Right);
            } else {
                player.release(Pad::Right);
            }
            return missile.maxX() > x;
        },
        "the ride to end");
}

void jumpOverTheSlime(Driver& player) {
    player.jumpTo(1810);
    player.stopAt(1880);
}

void letTheMissilePass(Driver& player) {
    // He stands at about 1880, so he jumps when the nose is some 55 points away.
    waitForNoseAt(player, 1825);
    player.jump();
    waitForNoseAt(player, 2100);
}

}  // namespace stage6_3

using namespace stage6_3;

void playStage6_3(Driver& player) {
    reachTheFarBank(player);
    letTheMissilePass(player);
    player.stopAt(1930);
    player.waitForWin();
}

void playStage6_3ForAchievements(Driver& player) {
    reachTheFarBank(player);
    player.stopAt(1930);
    player.restart();
    // This plays the whole way again from the first door, so the restart has to lead back to the
    // opening.
    playStage6_3(player);
}

}  // namespace support

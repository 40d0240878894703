/*
 * Takes the hero through a chain of rooms joined by gates, and knows that he has passed one when
 * he turns up at its far side. reachRoom3 covers the way from the opening, and winFromRoom3 the
 * rest. The achievement run goes right and restarts before winFromRoom3, so the restart has to
 * begin in the third room.
 */
#include "walkthroughs/Stage8_3.h"

namespace support {

namespace stage8_3 {

namespace {

void winFromRoom3(Driver& player) {
    climbToTheRoof(player);
    leapTheLooseRoof(player);
    player.jumpTo(2580);
    player.stopAt(2516);
    player.waitForWin();
}

}  // namespace

void takeGateTo(Driver& player, engine::Vec2 arrival) {
    const auto hasArrived = [&] {
        const engine::Vec2 offset = player.hero().getPosition() - arrival;
        // The margins allow for his moving on between two looks: for an arrival at 1128, 288, any
        // x between 1120 and 1136 and any y between 268 and 308 will do.
        return std::abs(offset.x) < 8 && std::abs(offset.y) < 20;
    };
    player.holdUntil(Pad::Right, hasArrived, "a gate to take the hero");
    player.stop();
}

// Jump is held throughout: over the loose brick into the gate, and at once off the floor that drops behind
// it.
void crossRoom1(Driver& player) {
    takeGateTo(player, {312, 96});
    player.hold(Pad::Action);
    takeGateTo(player, {1128, 288});
    player.release(Pad::Action);
}

void teaseTheCeilingSaw(Driver& player) {
    takeGateTo(player, {1320, 288});
    // He goes just past 1332 and then back to 1316, and the saw has a second to act while he
    // stands clear.
    player.holdUntil(
        Pad::Right, [&] { return player.heroX() > 1332; }, "the hero to get near the saw");
    player.stopAt(1316);
    player.wait(1);
}

void stampTheBrickDown(Driver& player) {
    player.stopAt(1368);
    // The count belongs with the jump that opens dropIntoRoom3, which is the last stomp. Changing
    // the number here means that the brick gives way at another moment.
    for (int stomp = 0; stomp < 9; ++stomp) {
        player.hop();
        player.wait(0.2f);
    }
}

// Straight down is the floor's saw.
void dropIntoRoom3(Driver& player) {
    player.jump();
    // Height alone would not do, as his feet may be below 290 while he is still rising. Only on
    // the way down does he turn right to the gate.
    player.surviveUntil([&] { return player.heroSpeed().y < 0 && player.heroFeet() < 290; },
                        "the hero to come down");
    takeGateTo(player, {2040, 288});
}

void climbToTheRoof(Driver& player) {
    player.stopAt(1968);
    player.wait(1);
    player.knockAt(1992, 3);
    player.climbTo(1950, 400);
    player.jumpTo(2060);
}

void leapTheLooseRoof(Driver& player) {
    player.runTo(2196);
    player.jump();
    player.landAt(2384);
}

void reachRoom3(Driver& player) {
    player.waitForTransition();
    crossRoom1(player);
    teaseTheCeilingSaw(player);
    stampTheBrickDown(player);
    dropIntoRoom3(player);
}

}  // namespace stage8_3

using namespace stage8_3;

void playStage8_3(Driver& player) {
    reachRoom3(player);
    winFromRoom3(player);
}

void playStage8_3ForAchievements(Driver& player) {
    reachRoom3(player);
    player.hold(Pad::Right);
    player.restart();
    winFromRoom3(player);
}

}  // namespace support

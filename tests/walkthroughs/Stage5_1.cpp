/*
 * Plays the stage in two halves that meet at the checkpoint, so that a run that dies beyond it can
 * go on with the second half alone. Where slimes are about, the hero waits until a visible one is
 * in a given area, or none is, before the next move.
 */
#include "walkthroughs/Stage5_1.h"

namespace support {

namespace stage5_1 {

namespace {

bool isSlimeWithin(Driver& player, const engine::Rect& area) {
    return std::ranges::any_of(player.findPictures("Slime_2.png"), [&](const engine::Node* slime) {
        return slime->isVisible() && area.contains(slime->getPosition());
    });
}

void knockWhenTrodden(Driver& player, float brickX) {
    player.stopAt(brickX);
    player.surviveUntil(
        [&] {
            // The area sits on the brick, 22 points to either side: for 432 it runs from 410 to
            // 454, and from 264 to 312 in height.
            return isSlimeWithin(player, {brickX - 22, 264, 44, 48});
        },
        "a slime on the brick");
    // The knock has to come while the slime is still on the brick, so it's done at once, from the
    // spot already taken.
    player.hop();
}

void reachTheCheckpoint(Driver& player) {
    player.waitForTransition();
    runUnderTheBricks(player);
    crushTheGuards(player);
    sitOutTheMarchAndClimb(player);
    leapOverTheSlimes(player);
}

void finishFromTheCheckpoint(Driver& player) {
    lureTheDungDown(player);
    // The landing places in crossThePit are fixed, so the platform must be moved first, and by a
    // distance that suits them.
    dragThePlatformBy(player, 120);
    crossThePit(player);
    sitOutTheLastSlime(player);
    player.hold(Pad::Right);
    player.waitForWin();
}

/// From the checkpoint the bricks can be reached without starting the rain.
void dieForTheCup(Driver& player) {
    player.stopAt(660);
    player.jumpTo(576);
    player.jump();
    player.riseTo(400);
    player.hold(Pad::Left);
    player.waitForFail();
}

}  // namespace

void runUnderTheBricks(Driver& player) {
    player.stopAt(432);
}

void crushTheGuards(Driver& player) {
    knockWhenTrodden(player, 432);
    knockWhenTrodden(player, 528);
}

void sitOutTheMarchAndClimb(Driver& player) {
    player.stopAt(480);
    player.surviveUntil([&] { return isSlimeWithin(player, {420, 120, 60, 48}); }, "the slimes to close in");
    // This area reaches further left, from 294 to 480, and so takes in 338, where he goes next.
    player.surviveUntil([&] { return !isSlimeWithin(player, {294, 120, 186, 48}); }, "them to draw back");
    player.stopAt(338);
    player.climbTo(396, 264);  // onto the half brick
}

void leapOverTheSlimes(Driver& player) {
    player.stopAt(570);
    player.jumpTo(800);
}

void lureTheDungDown(Driver& player) {
    player.runTo(1000);
    player.jumpTo(1140);
    player.runTo(1190);
    player.stopAt(1130);
    player.wait(1);
    player.jumpTo(1000);
}

void dragThePlatformBy(Driver& player, float distance) {
    // By its top, which the jump button never covers.
    const float x = player.findPicture("Stage5_dyna_platform.png").getPositionX();
    const engine::Vec2 grip = player.onScreen({x, 105});
    player.drag(grip, grip + engine::Vec2{distance, 0});
}

void crossThePit(Driver& player) {
    player.stopAt(1024);
    player.jumpTo(1260);
    player.stopAt(1312);
    player.jumpTo(1520);
}

void sitOutTheLastSlime(Driver& player) {
    player.runTo(1530);
    player.jumpTo(1700);
    player.surviveUntil([&] { return isSlimeWithin(player, {1500, 120, 140, 48}); }, "the slime to pass");
}

}  // namespace stage5_1

using namespace stage5_1;

void playStage5_1(Driver& player) {
    reachTheCheckpoint(player);
    finishFromTheCheckpoint(player);
}

void playStage5_1ForAchievements(Driver& player) {
    reachTheCheckpoint(player);
    player.hold(Pad::Right);  // into the pit
    player.restart();
    dieForTheCup(player);
    player.restart();
    // Both restarts bring him back to the checkpoint, so the first half isn't played again.
    finishFromTheCheckpoint(player);
}

}  // namespace support

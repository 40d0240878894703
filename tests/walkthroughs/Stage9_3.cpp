/*
 * Plays stage 9-3 as a chain of legs that pick up where the one before left the hero, so their
 * order can't be changed. Both entry points dig to the corridor, climb back for the syringe and
 * let its auto-run carry the hero on to the slime and the shrine. The achievement route adds
 * knocks at more bricks before and during that climb. Positions are fixed numbers, while moving
 * things are met by polling the game's state with surviveUntil or holdUntil.
 */
#include "walkthroughs/Stage9_3.h"

#include "stages/chapter9/CopycatSlime.h"

namespace support {

namespace stage9_3 {

namespace {

/// The highest bricks of the last two columns take a jump from a higher step.
void digOutTheRest(Driver& player) {
    player.knockAt(590, 3);
    player.knockAt(552, 2);
    player.jumpTo(512);
    player.knockAt(528);
    player.jumpTo(590);
    player.stopAt(552);
    player.jumpTo(504);
    player.jumpTo(460);
    player.knockAt(480, 3);
    player.jumpTo(552);
}

// Needs autoRun already set by climbToSyringe, as the corridor leg waits for the hero to get along
// without pressing anything.
void runAndClimb(Driver& player) {
    runThroughCorridor(player);
    raiseBricks(player);
    climbBricks(player);
    jumpOverMissile(player);
    makeSlimeJump(player, Pad::Left);
    player.surviveUntil([&] { return player.find<game::CopycatSlime>().isDead(); },
                        "the slime to meet the saws");
    walkToShrine(player);
    player.waitForWin();
}

// Kept apart from climbToSyringe so that the achievement route can knock at 384, 360 and 312
// between the two climbs.
void climbToPillar(Driver& player) {
    player.stopAt(552);
    player.jumpTo(504);
    player.jumpTo(460);
    player.stopAt(446);
    player.jumpTo(364);
}

void climbToSyringe(Driver& player) {
    player.jumpTo(312);
    player.jumpTo(260);
    // The flag proves the syringe has been taken, and runThroughCorridor later waits for the same
    // flag to clear.
    player.holdUntil(
        Pad::Left, [&] { return player.hero().autoRun; }, "the syringe to work");
}

}  // namespace

void skipSyringe(Driver& player) {
    player.waitForTransition();
    player.stopAt(104);
    player.jumpTo(250);
}

void digPastPillar(Driver& player) {
    player.dropAt(311);
    player.knockAt(336);
    player.dropAt(360);
    player.knockAt(384);
    player.stopAt(408);
    // The next drop starts from the pillar, so he must have sunk below 248 before dropAt may steer
    // him on.
    player.surviveUntil([&] { return player.heroFeet() < 248; }, "the hero to come down on the pillar");
    player.dropAt(456);
}

void digToCorridor(Driver& player) {
    player.knockAt(480);
    player.knockAt(458);
    player.dropAt(504);
    player.wait(1.5f);  // The loose column comes down.
    player.knockAt(528);
    player.dropAt(552);
    player.knockAt(590);
}

void fetchSyringe(Driver& player) {
    climbToPillar(player);
    climbToSyringe(player);
}

void runThroughCorridor(Driver& player) {
    player.surviveUntil([&] { return player.heroX() > 915; }, "the end of the corridor");
    player.jump();
    // The legs after this one stop at exact places, which needs the run to be over.
    player.surviveUntil([&] { return !player.hero().autoRun; }, "the run to end");
}

void raiseBricks(Driver& player) {
    player.knockAt(988);
    player.stopAt(1084);
    player.jumpTo(1104);
    player.knockAt(1104, 7);
}

void climbBricks(Driver& player) {
    // Down from the step first, or he would land on the spring.
    player.dropAt(1080);
    player.stopAt(1030);
    player.climbTo(996, 190);
    player.jumpTo(1080);
    player.jump();
    player.runTo(1100);
}

void jumpOverMissile(Driver& player) {
    player.runTo(1166);
    player.jumpTo(1224);
}

void makeSlimeJump(Driver& player, Pad heading) {
    const auto& slime = player.find<game::CopycatSlime>();
    const auto isInPlace = [&] {
        // A negative pace means leftward. For Pad::Left, pace -2 at x 1463 passes, being 7 from
        // 1470, while pace 2 at the same place fails. The slime is held by reference, so each poll
        // sees its current place.
        return (slime.pace < 0) == (heading == Pad::Left) && std::abs(slime.getPositionX() - 1470) < 10;
    };
    player.surviveUntil(isInPlace, "the slime to come along");
    player.hop();
}

// Returns with right still pressed; the wait for the win is left to runAndClimb.
void walkToShrine(Driver& player) {
    player.runTo(1480);
    player.jumpTo(1640);
    player.hold(Pad::Right);
}

}  // namespace stage9_3

using namespace stage9_3;

void playStage9_3(Driver& player) {
    skipSyringe(player);
    digPastPillar(player);
    digToCorridor(player);
    fetchSyringe(player);
    runAndClimb(player);
}

void playStage9_3ForAchievements(Driver& player) {
    skipSyringe(player);
    digPastPillar(player);
    digToCorridor(player);
    // Starts at 590, where digToCorridor ends, and finishes at 552, the first stop of
    // climbToPillar.
    digOutTheRest(player);
    climbToPillar(player);
    player.knockAt(384, 2);
    player.knockAt(360);
    player.jumpTo(312);
    player.knockAt(312);
    climbToSyringe(player);
    runAndClimb(player);
}

}  // namespace support

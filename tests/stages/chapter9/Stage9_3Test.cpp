/*
 * Follows the hero of stage 9-3 down the stairs, through the corridor, over the spring and the
 * wall to the slime at the shrine. Each helper starts where the one before it ends, so a test
 * calls the outermost one it needs: reachSpring includes clearStairs, and
 * stopBeforeTheSlimeAtTheShrine includes both. Beside the traps, the tests check the forced run,
 * the two checkpoints and whether two texts can be read on many devices. The reading checks are
 * set up before the moves they watch.
 */
#include "stages/chapter9/CopycatSlime.h"
#include "support/Devices.h"
#include "support/StageChecks.h"
#include "walkthroughs/Stage9_3.h"

namespace support {
namespace {

using namespace stage9_3;
using Stage9_3 = GameTest;

void clearStairs(Driver& player) {
    skipSyringe(player);
    digPastPillar(player);
    digToCorridor(player);
}

void reachSpring(Driver& player) {
    clearStairs(player);
    fetchSyringe(player);
    runThroughCorridor(player);
}

void landOnSpring(Driver& player) {
    // Takes off from 1032 and returns once his feet are above 280, while he is still in the air. A
    // caller that then holds Right steers him in flight.
    player.stopAt(1032);
    player.jump();
    player.waitUntil([&] { return player.heroFeet() > 280; }, "the spring to throw the hero");
}

void reachWallTop(Driver& player) {
    raiseBricks(player);
    climbBricks(player);
    jumpOverMissile(player);
}

// The slime jumps the wrong way and so is still there when the hero stops short of the shrine.
void stopBeforeTheSlimeAtTheShrine(Driver& player) {
    reachSpring(player);
    reachWallTop(player);
    makeSlimeJump(player, Pad::Right);
    walkToShrine(player);
    player.waitForTextOf("STAGE9_3_SLIME_1");
    player.stopAt(1700);
}

TEST_F(Stage9_3, TrapsSpring) {
    const std::vector<Trap> traps{
        {"taking the syringe at once", [this] { player.hold(Pad::Right); }, "Saw2_left.png"},
        {"walking straight down the stairs",
         [this] {
             skipSyringe(player);
             player.hold(Pad::Right);
         },
         "Saw2_left.png"},
        {"resting on the pillar",
         [this] {
             skipSyringe(player);
             // Goes down step by step: each dropAt waits for the ground before he walks on, and
             // the last move leaves him standing at 408.
             player.dropAt(311);
             player.dropAt(360);
             player.stopAt(408);
         },
         A_FALL},
        {"staying under the loose column",
         [this] {
             skipSyringe(player);
             digPastPillar(player);
             player.jump();
         },
         ANY_BLOW},
        {"walking through the corridor",
         [this] {
             clearStairs(player);
             // On return from runTo, Right is still held, so Action is added to a run that goes
             // on.
             player.runTo(800);
             player.hold(Pad::Action);
         },
         A_FALL},
        {"running through it without a jump",
         [this] {
             // With the syringe he runs by himself, so no button is needed to bring him to his
             // death.
             clearStairs(player);
             fetchSyringe(player);
         },
         A_FALL},
        {"springing up the wall",
         [this] {
             reachSpring(player);
             landOnSpring(player);
             player.hold(Pad::Right);
         },
         "Saw_48x12_top.png"},
        {"resting on the wall",
         [this] {
             reachSpring(player);
             raiseBricks(player);
             climbBricks(player);
             player.stopAt(1176);
         },
         "Missile_1.png"},
    };
    expectTrapsToKill(player, {9, 3}, traps);
}

TEST_F(Stage9_3, RunHidesTheDirectionButtonsUntilItsEnd) {
    player.openStage(9, 3);
    clearStairs(player);
    fetchSyringe(player);
    player.hold(Pad::Left);
    player.wait(0.1f);
    EXPECT_FALSE(player.seesPicture("Thumb_dpad_left.png"));
    // Left is held, yet he moves right at 336 points a second, twice 168: the press has no effect
    // during the run.
    EXPECT_FLOAT_EQ(player.heroSpeed().x, 2 * 168);
    player.release(Pad::Left);

    runThroughCorridor(player);
    EXPECT_TRUE(player.seesPicture("Thumb_dpad_left.png"));
    EXPECT_FALSE(player.heard("Audio_laugh.mp3"));
}

TEST_F(Stage9_3, SlimeThatJumpsTheWrongWayGuardsTheShrine) {
    player.openStage(9, 3);
    stopBeforeTheSlimeAtTheShrine(player);
    player.checkTexts();
    player.jump();
    player.hold(Pad::Right);
    player.waitForFail();
    EXPECT_TRUE(player.seesPicture("Slime_1.png"));
}

TEST(Stage9_3Sign, CanBeReadWholeFromTheFirstStepDownTheStairs) {
    for (const Device& device : EVERY_LANGUAGE_AND_WIDTH) {
        // A narrower screen shows the sign only when the hero is nearly there.
        if (device.width < 800) {
            // Leaves six of the nine devices, each language at 800 and at 1040.
            continue;
        }
        SCOPED_TRACE(device);
        Driver player(device);
        player.openStage(9, 3);
        skipSyringe(player);
        // From the first step down the stairs, where the camera has brought it up clear of the jump button.
        const auto framesRead =
            keepReadable(player, "STAGE9_3_HELLO", [&player, isOnTheStairs = false]() mutable {
                // Once true, this stays true. Otherwise the reading would pause whenever he jumps
                // or falls on his way down.
                isOnTheStairs = isOnTheStairs || (player.isGrounded() && player.heroFeet() < 380);
                return isOnTheStairs;
            });
        digPastPillar(player);
        digToCorridor(player);
        // Without this the test would also pass if the sign had not been looked at in a single
        // frame.
        EXPECT_GT(framesRead(), 0);
    }
}

TEST(Stage9_3Slime, CanBeReadWholeWhileTheSlimeIsOnTheScreen) {
    inEveryLanguageAndWidth([](Driver& player) {
        player.openStage(9, 3);
        const auto framesRead = keepReadable(player, "STAGE9_3_SLIME_1", [&] {
            return isWhollyOnTheScreen(player.find<game::CopycatSlime>());
        });
        // Here the slime has jumped the wrong way and stays by the shrine, which gives its text
        // time to be seen.
        stopBeforeTheSlimeAtTheShrine(player);
        EXPECT_GT(framesRead(), 0);
    });
}

TEST_F(Stage9_3, CheckpointsOnlyMoveForwardAndTheSecondRetiresTheMissile) {
    player.openStage(9, 3);
    reachSpring(player);
    landOnSpring(player);
    player.restart();
    EXPECT_NEAR(player.heroX(), 984, 1);

    player.forgetSounds();
    reachWallTop(player);
    player.hold(Pad::Right);
    player.restart();
    EXPECT_NEAR(player.heroX(), 1176, 1);

    // The missile may have been heard on the way up the wall. Forgetting it makes the check below
    // speak only of what follows.
    player.forgetSounds();
    // Goes back to the spring, past the first checkpoint, whose restart put him at 984. The next
    // restart must still put him at 1176.
    player.dropAt(1080);
    landOnSpring(player);
    player.restart();
    EXPECT_FALSE(player.heard("Audio_missile.mp3"));
    EXPECT_NEAR(player.heroX(), 1176, 1);
}

}  // namespace
}  // namespace support

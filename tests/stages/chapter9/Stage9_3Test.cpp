#include "support/StageChecks.h"
#include "walkthroughs/BrickMoves.h"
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
    player.stopAt(1032);
    player.jump();
    player.waitUntil([&] { return player.heroFeet() > 280; }, "the spring to throw the hero");
}

void reachWallTop(Driver& player) {
    raiseBricks(player);
    climbBricks(player);
    jumpOverMissile(player);
}

TEST_F(Stage9_3, CanBeWonOnEveryDevice) {
    expectWinOnEveryDevice({9, 3}, playStage9_3);
}

TEST_F(Stage9_3, CanBeWonWithSlowHands) {
    expectWinWithSlowHands({9, 3}, [](Driver& slow) {
        playStage9_3(slow);
        EXPECT_FALSE(slow.earned("Excavator"));
    });
}

TEST_F(Stage9_3, TwentyOneBricksAreWithinReach) {
    expectWinWithSlowHands({9, 3}, [](Driver& slow) {
        playStage9_3ForAchievements(slow);
        EXPECT_TRUE(slow.earned("Excavator"));
    });
}

TEST_F(Stage9_3, TrapsSpring) {
    const auto takeSyringeAtOnce = [this] { player.hold(Pad::Right); };
    const auto walkStraightDown = [this] {
        skipSyringe(player);
        player.hold(Pad::Right);
    };
    const auto restOnPillar = [this] {
        skipSyringe(player);
        dropAt(player, 311);
        dropAt(player, 360);
        player.stopAt(408);
    };
    const auto stayUnderColumn = [this] {
        skipSyringe(player);
        digPastPillar(player);
        player.jump();
    };
    const auto walkCorridor = [this] {
        clearStairs(player);
        player.runTo(800);
        player.hold(Pad::Action);
    };
    const auto runWithoutJumping = [this] {
        clearStairs(player);
        fetchSyringe(player);
    };
    const auto springUpTheWall = [this] {
        reachSpring(player);
        landOnSpring(player);
        player.hold(Pad::Right);
    };
    const auto restOnWall = [this] {
        reachSpring(player);
        raiseBricks(player);
        climbBricks(player);
        player.stopAt(1176);
    };
    expectTrapsToKill(player, {9, 3},
                      {
                          {"syringe", takeSyringeAtOnce, "Saw2_left.png"},
                          {"saws of the stairs", walkStraightDown, "Saw2_left.png"},
                          {"pillar", restOnPillar, A_FALL},
                          {"loose column", stayUnderColumn, "Player_cry.png"},
                          {"corridor, walking", walkCorridor, A_FALL},
                          {"corridor, running", runWithoutJumping, A_FALL},
                          {"spring", springUpTheWall, "Saw_48x12_top.png"},
                          {"missile", restOnWall, "Missile_1.png"},
                      });
}

TEST_F(Stage9_3, RunHidesTheDirectionButtonsUntilItsEnd) {
    player.openStage(9, 3);
    clearStairs(player);
    fetchSyringe(player);
    player.hold(Pad::Left);
    player.wait(0.1f);
    EXPECT_FALSE(player.seesPicture("Thumb_dpad_left.png"));
    EXPECT_FLOAT_EQ(player.heroSpeed().x, 2 * 168);
    player.release(Pad::Left);

    runThroughCorridor(player);
    EXPECT_TRUE(player.seesPicture("Thumb_dpad_left.png"));
    EXPECT_FALSE(player.heard("Audio_laugh.mp3"));
}

TEST_F(Stage9_3, SlimeThatJumpsTheWrongWayGuardsTheShrine) {
    player.openStage(9, 3);
    reachSpring(player);
    reachWallTop(player);
    makeSlimeJump(player, Pad::Right);
    walkToShrine(player);
    player.waitForTextOf("STAGE9_3_SLIME_1");
    player.stopAt(1700);
    player.checkTexts();
    player.jump();
    player.hold(Pad::Right);
    player.waitForFail();
    EXPECT_TRUE(player.seesPicture("Slime_1.png"));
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

    player.forgetSounds();
    player.stopAt(1080);
    player.waitUntilLanded();
    landOnSpring(player);
    player.restart();
    EXPECT_FALSE(player.heard("Audio_missile.mp3"));
    EXPECT_NEAR(player.heroX(), 1176, 1);
}

}  // namespace
}  // namespace support

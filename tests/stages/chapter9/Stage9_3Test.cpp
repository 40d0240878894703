#include "stages/chapter9/Chapter9Test.h"
#include "walkthroughs/Stage9_3.h"

namespace support {
namespace {

using namespace stage9_3;
using Stage9_3 = GameTest;

constexpr engine::Rect FIRST_SAW{310, 350, 30, 100};
constexpr engine::Rect CEILING_SAWS{960, 620, 200, 52};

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

TEST_F(Stage9_3, CanBeWonWithSlowHands) {
    expectToBeWon(3, playStage9_3, {10, 1}, "Excavator", false);
}

TEST_F(Stage9_3, TwentyOneBricksAreWithinReach) {
    expectToBeWon(3, playStage9_3ForAchievements, {10, 1}, "Excavator", true);
}

TEST_F(Stage9_3, TrapsSpring) {
    expectTrapsToSpring(3, {
        {"taking the syringe at once", [](Driver& player) {
             player.waitForTransition();
             player.hold(Pad::Right);
         }, "Audio_miss.mp3", FIRST_SAW},
        {"walking straight down the stairs", [](Driver& player) {
             skipSyringe(player);
             player.hold(Pad::Right);
         }, "Audio_sting.mp3", FIRST_SAW},
        {"resting on the pillar", [](Driver& player) {
             skipSyringe(player);
             for (const float step : {311.f, 360.f, 408.f}) {
                 player.stopAt(step);
                 player.wait(0.5f);
             }
         }, "Audio_boos.mp3", {384, -250, 48, 50}},
        {"staying under the loose column", [](Driver& player) {
             skipSyringe(player);
             digPastPillar(player);
             player.jump();
         }, "Audio_brick_broken.mp3", {432, 192, 48, 48}},
        {"walking the corridor", [](Driver& player) {
             clearStairs(player);
             player.runTo(800);
             player.hold(Pad::Action);
         }, "Audio_laugh.mp3", {624, -250, 336, 50}},
        {"running the corridor without a jump", [](Driver& player) {
             clearStairs(player);
             fetchSyringe(player);
         }, "Audio_gear.mp3", {900, -250, 200, 50}},
        {"springing up along the wall", [](Driver& player) {
             reachSpring(player);
             landOnSpring(player);
             player.hold(Pad::Right);
         }, "Audio_spring.mp3", CEILING_SAWS},
        {"resting on the wall", [](Driver& player) {
             reachSpring(player);
             raiseBricks(player);
             climbBricks(player);
             player.stopAt(1176);
         }, "Missile_1.png", {1128, 576, 96, 48}},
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

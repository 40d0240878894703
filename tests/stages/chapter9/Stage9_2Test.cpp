#include "stages/chapter9/Chapter9Test.h"
#include "walkthroughs/Stage9_2.h"

namespace support {
namespace {

using namespace stage9_2;
using Stage9_2 = GameTest;

constexpr engine::Rect STAIRCASE{1060, 264, 360, 340};

void reachGroundUnderBricks(Driver& player) {
    landOnStump(player);
    player.jumpTo(300);
    player.stopAt(360);
    player.waitUntilLanded();
}

void rideMissile(Driver& player, int stamps) {
    landOnStump(player);
    switchOffLasers(player);
    launchMissile(player);
    stampOnMissile(player, stamps);
}

void jumpOntoStaircase(Driver& player) {
    player.stopAt(1040);
    player.jump();
    player.hold(Pad::Right);
}

TEST_F(Stage9_2, CanBeWonWithSlowHands) {
    expectToBeWon(2, playStage9_2, {9, 3}, "Explorer", false);
}

TEST_F(Stage9_2, TunnelLeadsToTheCupAndBack) {
    expectToBeWon(2, playStage9_2ForAchievements, {9, 3}, "Explorer", true);
}

TEST_F(Stage9_2, TrapsSpring) {
    expectTrapsToSpring(2, {
        {"doing nothing", [](Driver&) {}, "Hill_1_saw.png", {144, 264, 144, 110}},
        {"walking into the tunnel", [](Driver& player) {
             enterTunnel(player);
             player.hold(Pad::Right);
         }, "Audio_shit_fly.mp3", {350, 96, 70, 72}},
        {"walking through the dip", [](Driver& player) {
             enterTunnel(player);
             outwaitFirstCaveIn(player);
             player.hold(Pad::Right);
         }, "Audio_shit_fly.mp3", {696, 24, 120, 100}},
        {"jumping under a laser", [](Driver& player) {
             reachGroundUnderBricks(player);
             player.stopAt(672);
             player.jump();
         }, "Audio_sting.mp3", {660, 320, 24, 60}},
        {"climbing the staircase", [](Driver& player) {
             reachGroundUnderBricks(player);
             jumpOntoStaircase(player);
         }, "Audio_sting.mp3", STAIRCASE},
        {"leaping off the high missile", [](Driver& player) {
             rideMissile(player, 0);
             const engine::Node& missile = player.findPicture("Missile_gbu_1.png");
             while (missile.getPositionX() < 1000) {
                 player.stopAt(missile.getPositionX() + 30);
                 player.waitFrames(1);
             }
             player.jump();
             player.hold(Pad::Right);
         }, "Audio_sting.mp3", STAIRCASE},
        {"one stamp too few", [](Driver& player) {
             rideMissile(player, 3);
             player.wait(6);
             jumpOntoStaircase(player);
         }, "Audio_brick_broken.mp3", STAIRCASE},
    });
}

TEST_F(Stage9_2, LaserBreaksTheMissile) {
    player.openStage(9, 2);
    reachGroundUnderBricks(player);
    launchMissile(player);
    player.wait(2);
    EXPECT_TRUE(player.heard("Audio_brick_broken.mp3"));
    EXPECT_FALSE(player.seesPicture("Missile_gbu_1.png"));
}

TEST_F(Stage9_2, RestartAtTheCheckpointHasNoLasersAndStillNeedsTheMissile) {
    player.openStage(9, 2);
    reachGroundUnderBricks(player);
    jumpOntoStaircase(player);
    player.restart();
    EXPECT_NEAR(player.heroX(), 864, 1);
    EXPECT_TRUE(player.findPictures("Stage9_2_lazer_1.png").empty());

    player.hold(Pad::Right);
    player.wait(3);
    EXPECT_NEAR(player.heroX(), 1070, 1);
    player.stopAt(408);
    player.jump();  // A switch without a laser.
    launchMissile(player);
    stampOnMissile(player, 4);
    followMissile(player);
}

TEST_F(Stage9_2, PipeLeadsOneChapterFurtherThanItsLabel) {
    player.setProgress(9, 2);
    player.openStage(9, 2);
    rideMissile(player, 4);
    followMissile(player);
    EXPECT_TRUE(player.seesText("4-1"));
    player.jumpTo(1524);
    player.stopAt(1560);
    player.waitUntil([&] { return !player.isIn<game::BaseStageScene>(); }, "the world map");
    EXPECT_TRUE(player.heard("Audio_misc_2.mp3"));
    EXPECT_EQ(player.progress(), std::pair(9, 2));
}

}  // namespace
}  // namespace support

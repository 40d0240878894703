/*
 * Checks the traps of stage 9-2, the missile that gets the hero past its staircase, the checkpoint
 * and the pipe. The helpers build on each other: rideMissile lands, switches the lasers off,
 * launches and stamps, and rideMissileToStaircase goes on from there without a stamp. The order
 * matters, since a missile launched with the lasers on is broken. The number of stamps decides the
 * rest: three still end at the saw, four let followMissile go through.
 */
#include "support/StageChecks.h"
#include "walkthroughs/FrontEnd.h"
#include "walkthroughs/Stage9_2.h"

namespace support {
namespace {

using namespace stage9_2;
using Stage9_2 = GameTest;

void reachGroundUnderBricks(Driver& player) {
    landOnLedge(player);
    player.jumpTo(300);
    player.dropAt(360);
}

void rideMissile(Driver& player, int stamps) {
    landOnLedge(player);
    switchOffLasers(player);
    launchMissile(player);
    stampOnMissile(player, stamps);
}

void rideMissileToStaircase(Driver& player) {
    rideMissile(player, 0);
    const engine::Node& missile = player.findPicture("Missile_gbu_1.png");
    // The missile moves on while he walks, so the target is taken anew each time, 30 points ahead
    // of it. If he is close enough already, stopAt may return without a frame having passed; the
    // extra frame keeps the loop from spinning on a missile that stands still. The reference holds
    // only as long as the missile is in the scene.
    while (missile.getPositionX() < 1000) {
        player.stopAt(missile.getPositionX() + 30);
        player.waitFrames(1);
    }
}

void jumpOntoStaircase(Driver& player) {
    player.stopAt(1040);
    player.jump();
    player.hold(Pad::Right);
}

TEST_F(Stage9_2, TrapsSpring) {
    // The first trap needs no input at all: left alone, the hero falls onto the hill.
    const std::vector<Trap> traps{
        {"falling onto the hill", [] {}, "Hill_1_saw.png"},
        {"walking into the tunnel",
         [this] {
             enterTunnel(player);
             player.hold(Pad::Right);
         },
         "BrickGround.png"},
        {"walking through its dip",
         [this] {
             enterTunnel(player);
             outwaitFirstCaveIn(player);
             player.hold(Pad::Right);
         },
         "Sign_3.png"},
        {"jumping under the laser",
         [this] {
             reachGroundUnderBricks(player);
             player.stopAt(672);
             player.jump();
         },
         ANY_BLOW},
        {"climbing the staircase",
         [this] {
             reachGroundUnderBricks(player);
             jumpOntoStaircase(player);
         },
         "Saw2.png"},
        {"leaping onto it from the high missile",
         [this] {
             rideMissileToStaircase(player);
             player.jump();
             player.hold(Pad::Right);
         },
         "Saw2.png"},
        {"stamping once too few",
         [this] {
             rideMissile(player, 3);
             player.wait(6);
             jumpOntoStaircase(player);
         },
         "Saw2.png"},
    };
    expectTrapsToKill(player, {9, 2}, traps);
}

TEST_F(Stage9_2, ASlowThumbCanStillSteerOffTheHill) {
    player.useControls(Driver::Controls::Fingers);
    player.openStage(9, 2);
    // Restarting first makes the 0.45 seconds of hesitation count from the beginning of an
    // attempt.
    player.restart();
    player.wait(0.45f);
    landOnLedge(player);
}

TEST_F(Stage9_2, TunnelIsNoWayRoundTheStaircase) {
    player.openStage(9, 2);
    fetchCup(player);
    player.hold(Pad::Action);
    // Stopping lets go of Left and Right but not of Action, so he keeps trying to jump on the
    // whole way through the tunnel.
    player.stopAt(1080);
    player.hold(Pad::Right);
    // Either way out would count: above the tunnel, with his feet over 168, or past its far end at
    // 2088.
    EXPECT_FALSE(player.happensWithin(10, [&] { return player.heroFeet() > 168 || player.heroX() > 2088; }));
}

TEST_F(Stage9_2, LaserBreaksTheMissile) {
    player.openStage(9, 2);
    reachGroundUnderBricks(player);
    // Unlike rideMissile, this leaves out switchOffLasers, so the missile meets a laser that is
    // still on.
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
    // Three seconds of running right end at 1070, so the staircase still blocks the way after the
    // restart.
    EXPECT_NEAR(player.heroX(), 1070, 1);
    player.stopAt(408);
    player.jump();  // A switch without a laser.
    launchMissile(player);
    stampOnMissile(player, 4);
    followMissile(player);
}

TEST_F(Stage9_2, PipeLeadsOneChapterFurtherThanItsLabel) {
    // Gives the last check a known value to compare with: the pipe must leave the progress at
    // stage 2 of chapter 9.
    player.setProgress(9, 2);
    player.openStage(9, 2);
    rideMissile(player, 4);
    followMissile(player);
    player.jumpTo(1524);
    EXPECT_NEAR(player.waitForText("4-1").getPositionX(), 1560, 1);
    player.stopAt(1560);
    player.waitUntil([&] { return !player.isIn<game::BaseStageScene>(); }, "the world map");
    passWorldMap(player);
    // The label reads 4-1, yet the stage that opens belongs to chapter 5.
    EXPECT_EQ(player.scene<game::BaseStageScene>().getBigIndex(), 5);
    EXPECT_EQ(player.progress(), std::pair(9, 2));
}

}  // namespace
}  // namespace support

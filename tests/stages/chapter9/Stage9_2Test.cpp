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
    player.stopAt(360);
    player.waitUntilLanded();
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

TEST_F(Stage9_2, CanBeWonOnEveryDevice) {
    expectWinOnEveryDevice({9, 2}, playStage9_2);
}

TEST_F(Stage9_2, CanBeWonWithSlowHands) {
    expectWinWithSlowHands({9, 2}, [](Driver& slow) {
        playStage9_2(slow);
        EXPECT_FALSE(slow.earned("Explorer"));
    });
}

TEST_F(Stage9_2, TunnelLeadsToTheCupAndBack) {
    expectWinWithSlowHands({9, 2}, [](Driver& slow) {
        playStage9_2ForAchievements(slow);
        EXPECT_TRUE(slow.earned("Explorer"));
    });
}

TEST_F(Stage9_2, TrapsSpring) {
    const auto walkIntoTunnel = [this] {
        enterTunnel(player);
        player.hold(Pad::Right);
    };
    const auto walkThroughDip = [this] {
        enterTunnel(player);
        outwaitFirstCaveIn(player);
        player.hold(Pad::Right);
    };
    const auto jumpUnderLaser = [this] {
        reachGroundUnderBricks(player);
        player.stopAt(672);
        player.jump();
    };
    const auto climbStaircase = [this] {
        reachGroundUnderBricks(player);
        jumpOntoStaircase(player);
    };
    const auto leapOffMissile = [this] {
        rideMissileToStaircase(player);
        player.jump();
        player.hold(Pad::Right);
    };
    const auto stampOnceTooFew = [this] {
        rideMissile(player, 3);
        player.wait(6);
        jumpOntoStaircase(player);
    };
    expectTrapsToKill(player, {9, 2},
                      {
                          {"hill", [] {}, "Hill_1_saw.png"},
                          {"first cave-in", walkIntoTunnel, "BrickGround.png"},
                          {"second cave-in", walkThroughDip, "Sign_3.png"},
                          {"laser", jumpUnderLaser, "Player_cry.png"},
                          {"staircase", climbStaircase, "Saw2.png"},
                          {"staircase, from the high missile", leapOffMissile, "Saw2.png"},
                          {"the row that is left", stampOnceTooFew, "Saw2.png"},
                      });
}

TEST_F(Stage9_2, ASlowThumbCanStillSteerOffTheHill) {
    player.useControls(Driver::Controls::Fingers);
    player.openStage(9, 2);
    player.restart();
    player.wait(0.45f);
    landOnLedge(player);
}

TEST_F(Stage9_2, TunnelIsNoWayRoundTheStaircase) {
    player.openStage(9, 2);
    fetchCup(player);
    player.hold(Pad::Action);
    player.stopAt(1080);
    player.hold(Pad::Right);
    EXPECT_FALSE(player.happensWithin(10, [&] { return player.heroFeet() > 168 || player.heroX() > 2088; }));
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
    player.jumpTo(1524);
    EXPECT_NEAR(player.waitForText("4-1").getPositionX(), 1560, 1);
    player.stopAt(1560);
    player.waitUntil([&] { return !player.isIn<game::BaseStageScene>(); }, "the world map");
    passWorldMap(player);
    EXPECT_EQ(player.scene<game::BaseStageScene>().getBigIndex(), 5);
    EXPECT_EQ(player.progress(), std::pair(9, 2));
}

}  // namespace
}  // namespace support

/*
 * Climbs the tower of stage 7-2, goes below it and is thrown up towards the exit, checking traps,
 * heights and what the camera shows. The full way runs in a fixed order: climb the tower, open the
 * shaft, go below, dig out the spring. Tests that leave out steps show why they are needed.
 */
#include "support/StageChecks.h"
#include "walkthroughs/Stage7_2.h"

namespace support {
namespace {

using namespace stage7_2;

class Stage7_2 : public GameTest {
protected:
    // Takes a point low in the world and asks whether it lies above the screen's lower edge; with
    // the camera further up, its y is not positive.
    bool showsTheBottom() { return player.onScreen({432, 310}).y > 0; }
};

TEST_F(Stage7_2, TheWayUpCostsEightSlimesAndIsCheeredTwice) {
    player.openStage(7, 2);
    playStage7_2(player);
    EXPECT_EQ(player.timesHeard("Audio_cnm_hurt.mp3"), 8);
    EXPECT_EQ(player.timesHeard("Audio_go.mp3"), 2);
}

TEST_F(Stage7_2, TrapsSpring) {
    const std::vector<Trap> traps{
        {"breaking the first brick under its slime", [this] { player.jump(); }, "Slime_2.png"},
        {"waiting under the first hole",
         [this] {
             player.wait(3);
             player.jump();
         },
         "Slime_2.png"},
        {"taking the step that the frame promises",
         [this] {
             climbTheTower(player);
             player.knockAt(624);
             player.stopAt(570);
             player.jump();
             player.riseTo(1150);
             player.hold(Pad::Right);
         },
         "BadFlower_1.png"},
        {"lingering under the left saws",
         [this] {
             goBelow(player);
             player.stopAt(200);
         },
         "Saw.png"},
        {"lingering under the right saws",
         [this] {
             player.stopAt(800);
             player.wait(2);
             player.stopAt(660);
         },
         "Saw.png"},
        {"walking to the pillar",
         [this] {
             goBelow(player);
             player.hold(Pad::Right);
         },
         A_FALL},
    };
    expectTrapsToKill(player, {7, 2}, traps);
}

TEST_F(Stage7_2, TheClimbAloneEndsFarBelowTheExit) {
    player.beginStage(7, 2);
    climbTheTower(player);
    player.stopAt(640);
    player.jumpTo(720);
    player.jumpTo(500);
    // Even from the top of the tower, jumping gets the feet no higher than this ledge at 1032.
    EXPECT_NEAR(player.heroFeet(), 1032, 2);
    EXPECT_FALSE(showsTheBottom());
}

TEST_F(Stage7_2, TheCameraHidesTheBottomAgainAfterARestart) {
    player.beginStage(7, 2);
    EXPECT_FALSE(showsTheBottom());
    goBelow(player);
    // Proves that the camera had come down, so that its hidden bottom after the restart is a real
    // change back.
    EXPECT_TRUE(showsTheBottom());
    player.hold(Pad::Right);
    player.restart();
    player.wait(0.5f);
    EXPECT_FALSE(showsTheBottom());
}

TEST_F(Stage7_2, AHeroWhoIsThrownPastTheExitComesDownAgain) {
    player.beginStage(7, 2);
    climbTheTower(player);
    openTheShaft(player);
    goBelow(player);
    digOutTheSpring(player);
    player.jump();
    // 1040 lies above the ledge at 1032, so a hero who merely stands there does not meet the
    // condition; he must have been thrown. The landing below then has to bring him back to that
    // same 1032.
    player.surviveUntil([&] { return player.heroFeet() > 1040; }, "the throw");
    player.landAt(540);
    EXPECT_NEAR(player.heroFeet(), 1032, 2);
}

}  // namespace
}  // namespace support

#include "support/StageChecks.h"
#include "walkthroughs/Stage7_2.h"

namespace support {

namespace {

using namespace stage7_2;

class Stage7_2 : public GameTest {
protected:
    void open() {
        player.openStage(7, 2);
        player.waitForTransition();
    }
    bool showsTheBottom() { return player.onScreen({432, 310}).y > 0; }
};

TEST_F(Stage7_2, IsWonOnTheSpring) {
    player.openStage(7, 2);
    playStage7_2(player);
    EXPECT_EQ(player.timesHeard("Audio_cnm_hurt.mp3"), 8);
    EXPECT_EQ(player.timesHeard("Audio_go.mp3"), 2);
    EXPECT_TRUE(earned("Miner"));
    EXPECT_EQ(player.progress(), std::pair(7, 3));
}

TEST_F(Stage7_2, CanBeWonOnEveryDevice) {
    expectWinOnEveryDevice({7, 2}, playStage7_2);
}

TEST_F(Stage7_2, CanBeWonWithSlowHands) {
    expectWinWithSlowHands({7, 2}, playStage7_2);
}

TEST_F(Stage7_2, TrapsSpringOnTheObviousPath) {
    const std::vector<Trap> traps{
        {"breaking the first brick under its slime", [&] { player.jump(); }, "Slime_2.png"},
        {"waiting under the first hole",
         [&] {
             player.wait(3);
             player.jump();
         },
         "Slime_2.png"},
        {"taking the step that the frame promises",
         [&] {
             climbTheTower(player);
             player.stopAt(624);
             player.jump();
             player.waitUntilLanded();
             player.stopAt(570);
             player.jump();
             player.riseTo(1150);
             player.hold(Pad::Right);
         },
         "BadFlower_1.png"},
        {"lingering under the left saws",
         [&] {
             goBelow(player);
             player.stopAt(200);
         },
         "Saw.png"},
        {"lingering under the right saws",
         [&] {
             player.stopAt(800);
             player.wait(2);
             player.stopAt(660);
         },
         "Saw.png"},
        {"walking to the pillar",
         [&] {
             goBelow(player);
             player.hold(Pad::Right);
         },
         A_FALL},
    };
    expectTrapsToKill(player, {7, 2}, traps);
}

TEST_F(Stage7_2, TheClimbAloneEndsFarBelowTheExit) {
    open();
    climbTheTower(player);
    player.stopAt(640);
    player.jumpTo(720);
    player.jumpTo(500);
    EXPECT_NEAR(player.heroFeet(), 1032, 2);
    EXPECT_FALSE(showsTheBottom());
}

TEST_F(Stage7_2, TheCameraHidesTheBottomAgainAfterARestart) {
    open();
    EXPECT_FALSE(showsTheBottom());
    goBelow(player);
    EXPECT_TRUE(showsTheBottom());
    player.hold(Pad::Right);
    player.restart();
    player.wait(0.5f);
    EXPECT_FALSE(showsTheBottom());
}

TEST_F(Stage7_2, AHeroWhoIsThrownPastTheExitComesDownAgain) {
    open();
    climbTheTower(player);
    openTheShaft(player);
    goBelow(player);
    digOutTheSpring(player);
    player.jump();
    player.surviveUntil([&] { return player.heroFeet() > 1040; }, "the throw");
    player.landAt(540);
    EXPECT_NEAR(player.heroFeet(), 1032, 2);
}

}  // namespace

}  // namespace support

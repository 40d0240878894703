#include "support/StageChecks.h"
#include "walkthroughs/Stage8_2.h"

namespace support {
namespace {

using namespace stage8_2;

class Stage8_2 : public GameTest {
protected:
    void reachCheckpoint() {
        landOnTheRim(player);
        stackTheSlimes(player);
        climbTheWall(player);
    }

    void reachCloudAgain() {
        reachCheckpoint();
        takeTheQuestionMark(player);
        climbBack(player);
    }

    bool canGoLeft() {
        const float before = player.heroX();
        player.hold(Pad::Left);
        player.wait(0.1f);
        player.stop();
        return player.heroX() < before - 1;
    }
};

TEST_F(Stage8_2, CanBeWonOnEveryDevice) {
    expectWinOnEveryDevice({8, 2}, playStage8_2);
}

TEST_F(Stage8_2, CanBeWonWithSlowHands) {
    expectWinWithSlowHands({8, 2}, playStage8_2);
}

TEST_F(Stage8_2, AchievementIsEarnedByPlay) {
    player.openStage(8, 2);
    playStage8_2ForAchievements(player);
    EXPECT_TRUE(earned("NeverBack"));
}

TEST_F(Stage8_2, TrapsSpring) {
    const auto hesitate = [] {};
    const auto runRight = [this] { player.hold(Pad::Right); };
    const auto meetSlime = [this] {
        player.runTo(600);
        player.jump();
        player.runTo(760);
    };
    const auto walkIntoSign = [this] {
        landOnTheRim(player);
        player.wait(3);
        player.runTo(600);
        player.jump();
    };
    const auto jumpAtQuestionMark = [this] {
        reachCheckpoint();
        player.runTo(1532);
        player.jump();
    };
    const auto runToTheEnd = [this] {
        reachCheckpoint();
        player.hold(Pad::Right);
    };
    const auto jumpOverTheEnd = [this] {
        reachCheckpoint();
        player.runTo(2070);
        player.jump();
    };
    const auto runUnderCloud = [this] {
        reachCloudAgain();
        player.hold(Pad::Left);
    };
    const auto stepOffPipe = [this] {
        reachCloudAgain();
        returnToThePipe(player);
        player.hold(Pad::Left);
    };
    expectTrapsToKill(player, {8, 2},
                      {{"hesitating over the pipe", hesitate, A_FALL},
                       {"running right", runRight, "Saw2.png"},
                       {"meeting the slime", meetSlime, "Slime_1.png"},
                       {"walking into the sign", walkIntoSign, "Sign_2.png"},
                       {"jumping at the question mark", jumpAtQuestionMark, "Saw2.png"},
                       {"running to the far end", runToTheEnd, "Saw2.png"},
                       {"jumping over the last saws", jumpOverTheEnd, A_FALL},
                       {"running under the cloud on the way back", runUnderCloud, "Slime_1.png"},
                       {"stepping off the pipe", stepOffPipe, "Saw2.png"}});
}

TEST_F(Stage8_2, SlimeLeftToItselfDiesOnTheSawsAndTheWallStaysTooHigh) {
    player.openStage(8, 2);
    landOnTheRim(player);
    player.waitForPicture("Saw2.png");
    player.runTo(560);
    player.jumpTo(712);
    EXPECT_NEAR(player.heroFeet(), 192, 2);
    player.stopAt(900);
    player.hold(Pad::Right);
    player.jump();
    player.wait(2);
    EXPECT_LT(player.heroX(), 1032);
}

TEST_F(Stage8_2, NoKeyOrFingerLeadsTowardsTheExitWithoutTheQuestionMark) {
    player.openStage(8, 2);
    landOnTheRim(player);
    const float rimX = player.heroX();
    player.hold(Pad::Left);
    player.fingerDown(0, {player.placeOf(*player.pad().getBtnDir2()).x - 90, 40});
    player.jump();
    player.slideFinger(0, {0, 40}, 0.5f);
    player.waitUntilLanded();
    EXPECT_NEAR(player.heroX(), rimX, 1);
}

TEST_F(Stage8_2, RestartKeepsTheCheckpointButNotTheLeftButton) {
    player.openStage(8, 2);
    reachCheckpoint();
    EXPECT_FALSE(canGoLeft());
    takeTheQuestionMark(player);
    EXPECT_TRUE(canGoLeft());
    player.hold(Pad::Right);
    player.restart();

    player.forgetSounds();
    player.wait(9);
    EXPECT_NEAR(player.heroX(), 1152, 1);
    EXPECT_FALSE(canGoLeft());
    EXPECT_FALSE(player.heard("Audio_bullet.mp3"));
}

}  // namespace
}  // namespace support

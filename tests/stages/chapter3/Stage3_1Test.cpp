#include "support/StageChecks.h"
#include "walkthroughs/Stage3_1.h"

namespace support {
namespace {

class Stage3_1 : public GameTest {
protected:
    void crossBridge() {
        wakeBridgeFish(player);
        jumpOverBridge(player);
    }

    void reachTenthCivilian() {
        crossBridge();
        climbBricksOverCivilians(player);
        clearLooseGround(player);
    }
};

TEST_F(Stage3_1, CanBeWonOnEveryDevice) {
    expectWinOnEveryDevice({3, 1}, playStage3_1);
}

TEST_F(Stage3_1, CanBeWonWithSlowHands) {
    expectWinWithSlowHands({3, 1}, playStage3_1);
}

TEST_F(Stage3_1, AchievementIsEarnedByPlay) {
    player.openStage(3, 1);
    playStage3_1ForAchievements(player);
    EXPECT_TRUE(earned("TooCurios"));
}

TEST_F(Stage3_1, TrapsSpring) {
    const auto walkOverBridge = [this] { player.hold(Pad::Right); };
    const auto leapOverBridge = [this] {
        player.runTo(330);
        player.jump();
    };
    const auto retreatTooFar = [this] {
        wakeBridgeFish(player);
        player.stopAt(250);
    };
    const auto walkOverBridgeLater = [this] {
        wakeBridgeFish(player);
        player.hold(Pad::Right);
    };
    const auto walkPastCivilians = [this] {
        crossBridge();
        player.hold(Pad::Right);
    };
    const auto jumpOverLooseGround = [this] {
        crossBridge();
        player.runTo(935);
        player.jump();
    };
    const auto jumpFromAfar = [this] {
        crossBridge();
        player.runTo(880);
        player.jump();
    };
    const auto jumpOffBricks = [this] {
        crossBridge();
        climbBricksOverCivilians(player);
        player.runTo(990);
        player.jump();
    };
    const auto meetTenth = [this] { reachTenthCivilian(); };
    const auto outrunTenth = [this] {
        reachTenthCivilian();
        player.runTo(1250);
        player.jump();
    };
    expectTrapsToKill(player, {3, 1},
                      {{"walking over the bridge", walkOverBridge, "Fish_1.png"},
                       {"leaping over the bridge", leapOverBridge, "Fish_2.png"},
                       {"backing away too far", retreatTooFar, A_FALL},
                       {"trusting the bridge after the fish", walkOverBridgeLater, A_FALL},
                       {"walking past the civilians", walkPastCivilians, A_FALL},
                       {"jumping over the loose ground", jumpOverLooseGround, A_FALL},
                       {"jumping from before the bricks", jumpFromAfar, A_FALL},
                       {"jumping off the bricks", jumpOffBricks, "Cloud_2_bad.png"},
                       {"walking into the tenth civilian", meetTenth, "Civilian_attack.png"},
                       {"running from the tenth civilian", outrunTenth, "Civilian_attack.png"}});
}

TEST_F(Stage3_1, NineCiviliansCheerOnceEach) {
    player.openStage(3, 1);
    reachTenthCivilian();
    player.stopAt(1250);
    player.stopAt(1150);
    EXPECT_EQ(player.timesHeard("Audio_congratulations.mp3"), 9);
}

}  // namespace
}  // namespace support

#include "support/StageChecks.h"
#include "walkthroughs/Stage6_3.h"

namespace support {
namespace {

using namespace stage6_3;

class Stage6_3 : public GameTest {
protected:
    void reachThirdDoor() {
        openFirstDoor(player);
        openSecondDoor(player);
    }

    void reachBridge() {
        reachThirdDoor();
        passThirdDoor(player);
    }

    void walkOverBridgeTo(float x) {
        reachBridge();
        player.wait(10);  // until the missile is out of the way
        player.runTo(x);
    }
};

TEST_F(Stage6_3, CanBeWonOnEveryDevice) {
    expectWinOnEveryDevice({6, 3}, playStage6_3);
}

TEST_F(Stage6_3, CanBeWonWithSlowHands) {
    expectWinWithSlowHands({6, 3}, playStage6_3);
}

TEST_F(Stage6_3, AchievementIsEarnedByPlay) {
    player.openStage(6, 3);
    playStage6_3ForAchievements(player);
    EXPECT_TRUE(earned("TooImpatient"));
    EXPECT_EQ(player.timesHeard("Audio_light.mp3"), 5) << "the ceremony must end with the hero";
}

TEST_F(Stage6_3, TrapsSpring) {
    const auto standStill = [] {};
    const auto walkIntoFirstSwitch = [this] { player.hold(Pad::Right); };
    const auto stayAtSecondSwitch = [this] {
        openFirstDoor(player);
        player.stopAt(790);
    };
    const auto throwThirdSwitch = [this] {
        reachThirdDoor();
        player.wait(1.5f);
        player.stopAt(1080);
    };
    const auto walkOverBridge = [this] { walkOverBridgeTo(1500); };
    const auto jumpOffFallingBridge = [this] {
        walkOverBridgeTo(1590);
        player.jump();
    };
    const auto rideToTheEnd = [this] {
        reachBridge();
        boardTheMissile(player);
        rideTheMissileTo(player, 1704);
    };
    expectTrapsToKill(player, {6, 3},
                      {{"standing still", standStill, "Missile_1.png"},
                       {"walking into the first switch", walkIntoFirstSwitch, A_FALL},
                       {"staying at the second switch", stayAtSecondSwitch, "BrickChip.png"},
                       {"throwing the third switch", throwThirdSwitch, A_FALL},
                       {"walking over the bridge", walkOverBridge, A_FALL},
                       {"jumping off the falling bridge", jumpOffFallingBridge, "Slime_1.png"},
                       {"riding the missile to the end", rideToTheEnd, A_FALL}});
    EXPECT_FALSE(earned("TooImpatient"));
}

TEST_F(Stage6_3, MissileCannotBeRiddenPastTheDoors) {
    player.openStage(6, 3);
    player.waitForTransition();
    player.stopAt(200);
    const engine::Node& missile = player.findPicture("Missile_2.png");
    player.surviveUntil([&] { return missile.getBoundingBox().maxX() > 150; }, "the missile");
    player.jump();
    player.waitUntilLanded();
    EXPECT_NEAR(player.heroFeet(), 312, 2);
    rideTheMissileTo(player, 620);
    EXPECT_LT(player.heroX(), 528);
}

}  // namespace
}  // namespace support

/*
 * Checks stage 6-3 with its three doors, the bridge and a missile that can be ridden. The reach
 * methods chain the walkthrough steps in the order of the doors, so a trap further on starts by
 * playing all that comes before it. The last test shows that boarding the missile early does not
 * carry the hero past the doors.
 */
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

TEST_F(Stage6_3, TheCeremonyEndsWithAnImpatientHero) {
    player.openStage(6, 3);
    playStage6_3ForAchievements(player);
    EXPECT_EQ(player.timesHeard("Audio_light.mp3"), 5);
}

TEST_F(Stage6_3, TrapsSpring) {
    const std::vector<Trap> traps{
        {"standing still", [] {}, "Missile_1.png"},
        {"walking into the first switch", [this] { player.hold(Pad::Right); }, A_FALL},
        {"staying at the second switch",
         [this] {
             openFirstDoor(player);
             player.stopAt(790);
         },
         "BrickChip.png"},
        {"throwing the third switch",
         [this] {
             reachThirdDoor();
             player.wait(1.5f);
             player.stopAt(1080);
         },
         A_FALL},
        {"walking over the bridge", [this] { walkOverBridgeTo(1500); }, A_FALL},
        {"jumping off the falling bridge",
         [this] {
             walkOverBridgeTo(1590);
             player.jump();
         },
         "Slime_1.png"},
        {"riding the missile to the end",
         [this] {
             reachBridge();
             boardTheMissile(player);
             rideTheMissileTo(player, 1704);
         },
         A_FALL},
    };
    expectTrapsToKill(player, {6, 3}, traps);
    // The fixture's awards outlive the trap runs, so one check after the list covers all these
    // deaths.
    EXPECT_FALSE(earned("TooImpatient"));
}

TEST_F(Stage6_3, MissileCannotBeRiddenPastTheDoors) {
    player.beginStage(6, 3);
    player.stopAt(200);
    const engine::Node& missile = player.findPicture("Missile_2.png");
    player.surviveUntil([&] { return missile.getBoundingBox().maxX() > 150; }, "the missile");
    player.hop();
    // Feet at 312 show that he really stands on the missile. Without this, a missed hop would
    // leave him on the ground and the limit below would prove nothing.
    EXPECT_NEAR(player.heroFeet(), 312, 2);
    // The ride aims for 620, but he must still be short of 528 when it ends.
    rideTheMissileTo(player, 620);
    EXPECT_LT(player.heroX(), 528);
}

}  // namespace
}  // namespace support

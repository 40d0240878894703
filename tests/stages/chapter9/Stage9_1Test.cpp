/*
 * Tries the wrong ways out of the cage in stage 9-1 and the traps beyond it, then what one switch,
 * a black hole and a restart do to the room. The two helpers at the top make the gestures inside
 * the cage, and leaveCage from the walkthrough brings the hero out for the rest. Saws are counted
 * to tell the state of the room: 36 after a restart, 18 after one slime has been dropped.
 */
#include "support/StageChecks.h"
#include "walkthroughs/Stage9_1.h"

namespace support {
namespace {

using namespace stage9_1;
using Stage9_1 = GameTest;

// Both ends are offsets from screen x 400. A swipe from -60 to 20 runs from 340 to 420 and springs
// the trap.
void swipeOverRope(Driver& player, float fromMiddle, float toMiddle) {
    player.waitForTransition();
    player.swipe({400 + fromMiddle, 430}, {400 + toMiddle, 430});
}

void lowerCage(Driver& player, int times) {
    player.waitForTransition();
    for (int time = 0; time < times; ++time) {
        player.tapPicture("Thumb_down.png");
        player.wait(0.3f);
    }
}

TEST_F(Stage9_1, TrapsSpring) {
    const std::vector<Trap> traps{
        {"cutting the rope to the right", [this] { swipeOverRope(player, -60, 20); }, "Stage4_explosion.png"},
        {"cutting it to the left", [this] { swipeOverRope(player, 60, -20); }, "Stage4_explosion.png"},
        {"lowering the cage a fourth time", [this] { lowerCage(player, 4); }, "Stage4_explosion.png"},
        {"walking to the switch",
         [this] {
             leaveCage(player);
             player.stopAt(456);
         },
         "Saw_tiny.png"},
        {"jumping on the fragile brick",
         [this] {
             leaveCage(player);
             player.stopAt(600);
             player.jump();
         },
         "UnknownBrickOver.png"},
        {"jumping over the slime",
         [this] {
             leaveCage(player);
             player.stopAt(820);
             player.jumpTo(900);
             player.jump();
             player.hold(Pad::Right);
         },
         "Slime_1.png"},
    };
    expectTrapsToKill(player, {9, 1}, traps);
}

TEST_F(Stage9_1, HalfHeartedGesturesAndThreeLoweringsLeaveTheCageShut) {
    player.openStage(9, 1);
    // Ends at 419, one point short of the swipe that springs the trap, so it pins the limit from
    // below.
    swipeOverRope(player, -60, 19);
    pullFloor(player, 84);
    player.drag(player.onScreen({690, 728}), player.onScreen({690, 600}));
    lowerCage(player, 3);
    player.wait(3);
    EXPECT_FALSE(player.isDead());
    // Each lowering takes him down 24 points, so three bring his feet from 742 to 670. The fourth
    // is the one that kills.
    EXPECT_NEAR(player.heroFeet(), 742 - 3 * 24, 1);

    // The failed gestures must not have used anything up: the proper way out still has to work.
    leaveCage(player);
}

TEST_F(Stage9_1, OneSwitchLeavesHalfOfTheSawsAndTheSparkAsleep) {
    for (const Walkthrough dropSlime : {dropLeftSlime, dropRightSlime}) {
        // A fresh launch for each slime, so that the second round doesn't inherit the switch of
        // the first.
        player.launch();
        player.openStage(9, 1);
        leaveCage(player);
        dropSlime(player);
        EXPECT_EQ(countSaws(player), 18);

        // Through the brick beside the island, if it is still there, a dive reaches the spark before the
        // saws.
        player.stopAt(608);
        // If the brick is gone he is falling already, and jump would wait for ground before the
        // dive could begin.
        if (player.isGrounded()) {
            player.jump();
        }
        player.surviveUntil([&] { return player.heroFeet() < 290; }, "the dive to begin");
        player.hold(Pad::Right);
        // A death before x 634 fails the test here; the one that waitForFail expects may come only
        // after that.
        player.surviveUntil([&] { return player.heroX() > 634; }, "the hero to touch the spark");
        player.waitForFail();
    }
}

TEST_F(Stage9_1, BlackHoleDropsTheHeroOntoASwitch) {
    player.openStage(9, 1);
    leaveCage(player);
    dropRightSlime(player);
    player.stopAt(750);
    player.jumpTo(900);
    player.stopAt(1080);
    player.waitForFail();
    EXPECT_TRUE(player.heard("Audio_misc_2.mp3"));
    // No button is held after stopAt, so his own steps can't have brought him from 1080 back to
    // 840.
    EXPECT_NEAR(player.heroX(), 840, 1);
}

TEST_F(Stage9_1, RestartStaysOutOfTheCageButResetsTheRoom) {
    player.openStage(9, 1);
    leaveCage(player);
    dropRightSlime(player);
    player.hold(Pad::Right);
    player.restart();
    player.waitUntilLanded();
    EXPECT_NEAR(player.heroFeet(), 312, 1);
    EXPECT_EQ(player.onScreen({648, 240}), (engine::Vec2{400, 240}));
    EXPECT_FALSE(player.seesPicture("Thumb_down.png"));
    // Dropping the slime had changed the count, so the full 36 shows that the switch has been
    // undone.
    EXPECT_EQ(countSaws(player), 36);
}

TEST_F(Stage9_1, FingerAdvisesCuttingTheRopeInTheFourthAttemptOnly) {
    player.openStage(9, 1);
    for (int attempt = 1; attempt <= 5; ++attempt) {
        player.wait(0.5f);
        // The attempt is named in the message because the same check expects no finger in rounds
        // 1, 2, 3 and 5.
        EXPECT_EQ(player.seesPicture("Finger.png"), attempt == 4) << attempt;
        swipeOverRope(player, -60, 60);
        player.restart();
    }
}

}  // namespace
}  // namespace support

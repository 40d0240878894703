#include "stages/chapter9/Chapter9Test.h"
#include "walkthroughs/Stage9_1.h"

namespace support {
namespace {

using namespace stage9_1;
using Stage9_1 = GameTest;

constexpr engine::Rect UP_IN_THE_AIR{545, 480, 206, 400};
constexpr engine::Rect PIT{432, 120, 432, 100};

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

TEST_F(Stage9_1, CanBeWonWithSlowHands) {
    expectToBeWon(1, playStage9_1, {9, 2}, "FoodLover", false);
}

TEST_F(Stage9_1, ThreePoisonsOverThreeAttemptsMakeAFoodLover) {
    expectToBeWon(1, playStage9_1ForAchievements, {9, 2}, "FoodLover", true);
}

TEST_F(Stage9_1, TrapsSpring) {
    const auto below = [](std::function<void(Driver&)> move) {
        return [move = std::move(move)](Driver& player) {
            leaveCage(player);
            move(player);
        };
    };
    expectTrapsToSpring(1, {
        {"rope cut to the right", [](Driver& player) { swipeOverRope(player, -60, 20); }, "Stage4_explosion.png", UP_IN_THE_AIR},
        {"rope cut to the left", [](Driver& player) { swipeOverRope(player, 60, -20); }, "Stage4_explosion.png", UP_IN_THE_AIR},
        {"lowered four times", [](Driver& player) { lowerCage(player, 4); }, "Stage4_explosion.png", UP_IN_THE_AIR},
        {"walking to the switch", below([](Driver& player) { player.hold(Pad::Left); }), "Audio_sting.mp3", PIT},
        {"jumping under a hidden brick", below([](Driver& player) { player.stopAt(600); player.jump(); }), "Audio_gold.mp3", PIT},
        {"jumping over a slime", below([](Driver& player) {
             player.stopAt(820);
             player.jumpTo(900);
             player.jump();
             player.hold(Pad::Right);
         }), "Slime_1.png", {900, 336, 160, 230}},
    });
}

TEST_F(Stage9_1, HalfHeartedGesturesAndThreeLoweringsLeaveTheCageShut) {
    player.openStage(9, 1);
    swipeOverRope(player, -60, 19);
    pullFloor(player, 84);
    player.drag(player.onScreen({690, 728}), player.onScreen({690, 600}));
    lowerCage(player, 3);
    player.wait(3);
    EXPECT_FALSE(player.isDead());
    EXPECT_NEAR(player.heroFeet(), 742 - 3 * 24, 1);

    leaveCage(player);
}

TEST_F(Stage9_1, OneSwitchLeavesHalfOfTheSaws) {
    player.openStage(9, 1);
    leaveCage(player);
    dropRightSlime(player);
    EXPECT_EQ(countSaws(player), 18);
    player.stopAt(780);
    player.waitForFail();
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
    EXPECT_EQ(countSaws(player), 36);
}

TEST_F(Stage9_1, FingerAdvisesCuttingTheRopeInTheFourthAttemptOnly) {
    player.openStage(9, 1);
    for (int attempt = 1; attempt <= 5; ++attempt) {
        player.wait(0.5f);
        EXPECT_EQ(player.seesPicture("Finger.png"), attempt == 4) << attempt;
        swipeOverRope(player, -60, 60);
        player.restart();
    }
}

}  // namespace
}  // namespace support

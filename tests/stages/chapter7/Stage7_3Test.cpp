#include "support/StageChecks.h"
#include "walkthroughs/Stage7_3.h"

namespace support {

namespace {

using namespace stage7_3;

class Stage7_3 : public GameTest {
protected:
    void reachTheCheckpoint() {
        sinkTheStep(player);
        outlastThePipes(player);
        crossTheFallingFloor(player);
    }
    void reachTheBase() {
        reachTheCheckpoint();
        boardAFloat(player);
        dropTheSaws(player);
    }
};

TEST_F(Stage7_3, IsWonFromTheCheckpointAfterAMurder) {
    player.openStage(7, 3);
    playStage7_3ForAchievements(player);
    EXPECT_TRUE(earned("Murderer"));
    EXPECT_EQ(player.progress(), std::pair(8, 1));
}

TEST_F(Stage7_3, CanBeWonOnEveryDevice) {
    expectWinOnEveryDevice({7, 3}, playStage7_3);
}

TEST_F(Stage7_3, CanBeWonWithSlowHands) {
    expectWinWithSlowHands({7, 3}, playStage7_3);
}

TEST_F(Stage7_3, TrapsSpringOnTheObviousPath) {
    const std::vector<Trap> traps{
        {"jumping the step",
         [&] {
             player.stopAt(266);
             waitForPipe(player, 432);
             player.stopAt(432);
             waitForPipe(player, 528);
             player.runTo(545);
             player.jump();
         },
         "PipeBad.png"},
        {"trusting the pipes to take turns",
         [&] {
             sinkTheStep(player);
             waitForPipe(player, 528);
             player.stopAt(528);
         },
         "PipeBad.png"},
        {"walking over the last floor",
         [&] {
             sinkTheStep(player);
             outlastThePipes(player);
             player.hold(Pad::Right);
         },
         A_FALL},
        {"jumping from the edge of the shaft",
         [&] {
             reachTheCheckpoint();
             player.runTo(955);
             player.jump();
         },
         A_FALL},
        {"riding a float to the top",
         [&] {
             reachTheCheckpoint();
             boardAFloat(player);
         },
         "Saw.png"},
        {"jumping off a float",
         [&] {
             reachTheCheckpoint();
             boardAFloat(player);
             player.runTo(1195);
             player.jump();
         },
         "Saw.png"},
        {"touching the base with the slime one hop short of the shaft",
         [&] {
             reachTheBase();
             reachTheHighLedge(player, 3);
             cornerTheBase(player);
         },
         "Slime_1.png"},
    };
    expectTrapsToKill(player, {7, 3}, traps);
}

TEST_F(Stage7_3, TheBaseCannotBeJumpedOverAndProtestsWhenCornered) {
    player.openStage(7, 3);
    player.waitForTransition();
    reachTheBase();
    const engine::Node& base = player.findPicture("Base.png");
    player.waitForTextOf("STAGE7_3_BASE_1");
    player.jumpTo(1560);
    EXPECT_NEAR(base.getPositionX(), 1560 + 144, 3);
    player.checkTexts();
    player.stopAt(1424);
    reachTheHighLedge(player, 4);
    cornerTheBase(player);
    EXPECT_NEAR(base.getPositionX(), 1440, 1);
    player.waitForTextOf("STAGE7_3_BASE_2");
    player.checkTexts();
}

}  // namespace

}  // namespace support

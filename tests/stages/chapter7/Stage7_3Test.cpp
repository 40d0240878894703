/*
 * Plays stage 7-3 over its pipes to a checkpoint, up a float past the saws and on to a base that
 * moves away from the hero. Later steps need the earlier ones, so reachTheBase goes checkpoint,
 * float, saws in that order. The remaining tests cover how the base is cornered, whether its lines
 * can be read, and what a restart keeps.
 */
#include "support/StageChecks.h"
#include "walkthroughs/Stage7_3.h"

namespace support {
namespace {

using namespace stage7_3;

class Stage7_3 : public GameTest {
protected:
    void reachTheBase() {
        reachTheCheckpoint(player);
        boardAFloat(player);
        dropTheSaws(player);
    }
};

TEST_F(Stage7_3, TrapsSpring) {
    const std::vector<Trap> traps{
        {"jumping the step",
         [this] {
             player.stopAt(266);
             // The wait comes before the step onto the pipe at that x, and again for the next
             // pipe; the trap is the jump that follows, not a badly timed crossing.
             waitForPipe(player, 432);
             player.stopAt(432);
             waitForPipe(player, 528);
             player.runTo(545);
             player.jump();
         },
         "PipeBad.png"},
        {"trusting the pipes to take turns",
         [this] {
             sinkTheStep(player);
             waitForPipe(player, 528);
             player.stopAt(528);
         },
         "PipeBad.png"},
        {"walking over the last floor",
         [this] {
             sinkTheStep(player);
             outlastThePipes(player);
             player.hold(Pad::Right);
         },
         A_FALL},
        {"jumping from the edge of the shaft",
         [this] {
             reachTheCheckpoint(player);
             player.runTo(955);
             player.jump();
         },
         A_FALL},
        {"riding a float to the top",
         [this] {
             reachTheCheckpoint(player);
             boardAFloat(player);
         },
         "Saw.png"},
        {"jumping off a float",
         [this] {
             reachTheCheckpoint(player);
             boardAFloat(player);
             player.runTo(1195);
             player.jump();
         },
         "Saw.png"},
        {"touching the base with the slime one hop short of the shaft",
         [this] {
             reachTheBase();
             // Three hops here against four in the test of the cornered base: the one missing hop
             // leaves the slime where it kills the hero.
             reachTheHighLedge(player, 3);
             cornerTheBase(player);
         },
         "Slime_1.png"},
    };
    expectTrapsToKill(player, {7, 3}, traps);
}

TEST_F(Stage7_3, TheBaseCannotBeJumpedOverAndProtestsWhenCornered) {
    player.beginStage(7, 3);
    reachTheBase();
    const engine::Node& base = player.findPicture("Base.png");
    EXPECT_EQ(player.stepOfLine("STAGE7_3_BASE_1"), 2);
    player.jumpTo(1560);
    // The base keeps 144 ahead of him: a jump that lands at 1560 finds it at 1704, so he never
    // comes down behind it.
    EXPECT_NEAR(base.getPositionX(), 1560 + 144, 3);
    player.checkTexts();
    player.stopAt(1424);
    reachTheHighLedge(player, 4);
    cornerTheBase(player);
    // This time the base is held at 1440, just 16 from where the hero stood at 1424 before the
    // hops, and it protests.
    EXPECT_NEAR(base.getPositionX(), 1440, 1);
    player.waitForTextOf("STAGE7_3_BASE_2");
    player.checkTexts();
}

TEST(Stage7_3Base, CanBeReadWholeWhileItIsOnTheScreen) {
    inEveryLanguageAndWidth([](Driver& player) {
        player.openStage(7, 3);
        // Looks the base up anew at each call, so the condition can be handed over before the
        // stage has been played that far. Both watches share it but count their own frames, so
        // neither line can stand in for the other.
        const auto baseIsOnTheScreen = [&] { return isWhollyOnTheScreen(player.findPicture("Base.png")); };
        const auto warningRead = keepReadable(player, "STAGE7_3_BASE_1", baseIsOnTheScreen);
        const auto protestRead = keepReadable(player, "STAGE7_3_BASE_2", baseIsOnTheScreen);
        playStage7_3(player);
        EXPECT_GT(warningRead(), 0);
        EXPECT_GT(protestRead(), 0);
    });
}

TEST_F(Stage7_3, ARestartKeepsTheCheckpointAndHangsTheSawsAgain) {
    player.beginStage(7, 3);
    reachTheBase();
    player.hold(Pad::Right);
    player.restart();
    // One frame lets the restarted stage settle before positions and pictures are read.
    player.waitFrames(1);
    EXPECT_NEAR(player.heroX(), 864, 1);
    // reachTheBase had dropped the saws, so finding 16 shows that they hang again, although the
    // hero himself resumes at the checkpoint.
    EXPECT_EQ(player.countPictures("Saw.png"), 16);
    EXPECT_EQ(player.countPictures("Switch_machine_off.png"), 1);
    // The base is back at its starting place too, wherever it had been driven before.
    EXPECT_NEAR(player.findPicture("Base.png").getPositionX(), 1584, 1);
}

}  // namespace
}  // namespace support

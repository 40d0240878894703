/*
 * Runs stage 8-2 right to a checkpoint and a question mark, and then back left to the pipe near
 * the start. Until the question mark is taken the hero cannot go left, so the way back needs the
 * helpers in order: checkpoint, question mark, climb back, pipe. The tests check the traps on both
 * ways, the missing left control and what survives a restart.
 */
#include "support/StageChecks.h"
#include "walkthroughs/Stage8_2.h"

namespace support {
namespace {

using namespace stage8_2;

class Stage8_2 : public GameTest {
protected:
    void reachCloudAgain() {
        reachTheCheckpoint(player);
        takeTheQuestionMark(player);
        climbBack(player);
    }

    // Finds out by trying: holds Left for a tenth of a second and asks for more than one unit of
    // movement, so that a slight shift is not taken for a step. It may move the hero, so positions
    // are checked before it is called.
    bool canGoLeft() {
        const float before = player.heroX();
        player.hold(Pad::Left);
        player.wait(0.1f);
        player.stop();
        return player.heroX() < before - 1;
    }
};

TEST_F(Stage8_2, ThePipeSinksIntoPlainWhite) {
    player.beginStage(8, 2);
    const auto covers = player.findAll<engine::LayerColor>();
    const auto isCover = [](const engine::LayerColor* layer) {
        return layer->getContentSize() == engine::Size{96, 96};
    };
    // Picks the cover out of all colour layers by its size, 96 by 96. Being an ASSERT, it ends the
    // test when there is none, so the search below never dereferences the end of the list.
    ASSERT_EQ(std::ranges::count_if(covers, isCover), 1);
    EXPECT_EQ((*std::ranges::find_if(covers, isCover))->getColor(), engine::WHITE);
    player.screenshot("stage8-2-pipe");
}

TEST_F(Stage8_2, TrapsSpring) {
    const std::vector<Trap> traps{
        {"hesitating over the pipe", [] {}, A_FALL},
        {"running right", [this] { player.hold(Pad::Right); }, "Saw2.png"},
        {"meeting the slime",
         [this] {
             player.runTo(600);
             player.jump();
             player.runTo(760);
         },
         "Slime_1.png"},
        {"walking into the sign",
         [this] {
             landOnTheRim(player);
             player.wait(3);
             player.runTo(600);
             player.jump();
         },
         "Sign_2.png"},
        {"jumping at the question mark",
         [this] {
             reachTheCheckpoint(player);
             player.runTo(1532);
             player.jump();
         },
         "Saw2.png"},
        {"running to the far end",
         [this] {
             reachTheCheckpoint(player);
             player.hold(Pad::Right);
         },
         "Saw2.png"},
        {"jumping over the last saws",
         [this] {
             reachTheCheckpoint(player);
             player.runTo(2070);
             player.jump();
         },
         A_FALL},
        {"running under the cloud on the way back",
         [this] {
             reachCloudAgain();
             // Left works by now, as reachCloudAgain has taken the question mark; earlier in the
             // stage this trap could not be sprung.
             player.hold(Pad::Left);
         },
         "Slime_1.png"},
        {"stepping off the pipe",
         [this] {
             reachCloudAgain();
             returnToThePipe(player);
             player.hold(Pad::Left);
         },
         "Saw2.png"},
    };
    expectTrapsToKill(player, {8, 2}, traps);
}

TEST_F(Stage8_2, SlimeLeftToItselfDiesOnTheSawsAndTheWallStaysTooHigh) {
    player.openStage(8, 2);
    landOnTheRim(player);
    player.waitForPicture("Saw2.png");
    player.runTo(560);
    player.jumpTo(712);
    // Feet at 192 show that the jump has landed him on something, with the slime out of the way.
    // Even so, two seconds of running and a jump from 900 do not take him to 1032.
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
    // Tries a held Left and a finger together: the finger goes down 90 left of the second
    // direction button and slides to the screen's edge while he is in the air, where any push
    // would show as drift.
    player.fingerDown(0, {player.placeOf(*player.pad().getBtnDir2()).x - 90, 40});
    player.jump();
    player.slideFinger(0, {0, 40}, 0.5f);
    player.waitUntilLanded();
    EXPECT_NEAR(player.heroX(), rimX, 1);
}

TEST_F(Stage8_2, RestartKeepsTheCheckpointButNotTheLeftButton) {
    player.openStage(8, 2);
    reachTheCheckpoint(player);
    // Checked before and after the question mark, so that the loss of Left after the restart is
    // known to be a change.
    EXPECT_FALSE(canGoLeft());
    takeTheQuestionMark(player);
    EXPECT_TRUE(canGoLeft());
    player.hold(Pad::Right);
    player.restart();

    player.forgetSounds();
    // Nine seconds in which he must neither leave the checkpoint at 1152 nor hear a bullet. Sounds
    // were forgotten first, so those of the earlier run do not count.
    player.wait(9);
    EXPECT_NEAR(player.heroX(), 1152, 1);
    EXPECT_FALSE(canGoLeft());
    EXPECT_FALSE(player.heard("Audio_bullet.mp3"));
}

}  // namespace
}  // namespace support

/*
 * Walks the hero through stage 6-2 and checks its traps, the hill's line, the fish and the switch
 * that swaps the direction buttons. The walkthrough helpers build on each other: pipes, pit, tree,
 * ledge, and a later one needs the hero where the earlier one left him. A trap pairs a way to die
 * with the picture of what kills, or A_FALL, and expectTrapsToKill plays the list.
 */
#include "support/StageChecks.h"
#include "walkthroughs/Stage6_2.h"

namespace support {
namespace {

using namespace stage6_2;

class Stage6_2 : public GameTest {
protected:
    void reachTree() {
        walkPastThePipes(player);
        crossThePit(player);
    }

    void reachLedge() {
        reachTree();
        outwitTheSlimes(player);
    }

    // The buttons themselves trade places, so their x positions tell the state: unswapped, the
    // first lies left of the second.
    bool buttonsAreSwapped() {
        return player.pad().getBtnDir1()->getPositionX() > player.pad().getBtnDir2()->getPositionX();
    }
};

TEST_F(Stage6_2, TrapsSpring) {
    // Makes a trap's action for one take-off point. The inner lambda copies takeOff, because it
    // runs long after the call that made it has returned.
    const auto jumpAtPit = [this](float takeOff) {
        return [this, takeOff] {
            player.dropAt(60);
            player.runTo(takeOff);
            player.jump();
        };
    };
    // An action may return with the hero still alive, as the first does after merely pressing
    // Right; waiting for the death is left to expectTrapsToKill.
    const std::vector<Trap> traps{
        {"walking over the pipes", [this] { player.hold(Pad::Right); }, "Fish_1.png"},
        {"climbing the last pipe",
         [this] {
             walkPastThePipes(player);
             player.jump();
         },
         "Fish_1.png"},
        {"knocking the question brick",
         [this] {
             player.dropAt(60);
             player.stopAt(336);
             player.jump();
         },
         "Fish_1.png"},
        {"jumping from the pit's edge", jumpAtPit(594), A_FALL},
        {"jumping from before the hidden brick", jumpAtPit(546), A_FALL},
        {"lingering on the brick",
         [this] {
             walkPastThePipes(player);
             player.knockAt(590);
             player.stopAt(552);
             player.climbTo(618, 268);
         },
         A_FALL},
        {"staying on the tree",
         [this] {
             reachTree();
             player.jumpTo(936);
         },
         "Slime_1.png"},
        {"taking to the tree late",
         [this] {
             // Same leap as in the trap before, but after a detour to 905, back to 800 and a
             // second's pause: the tree is no refuge early or late.
             reachTree();
             player.stopAt(905);
             player.stopAt(800);
             player.wait(1);
             player.jumpTo(936);
         },
         "Slime_1.png"},
        {"jumping at the hill",
         [this] {
             reachTheHill(player);
             player.runTo(1760);
             player.jump();
         },
         "UnknownBrickOver.png"},
        {"jumping over the walking hill",
         [this] {
             reachTheHill(player);
             player.runTo(1722);
             player.stopAt(1600);
             // Held by reference, so the condition below reads the hill's present place in each
             // frame. The hero waits at 1600 until the hill's left edge is below 1660, at most 60
             // away, and then jumps towards it.
             const engine::Node& hill = player.findPicture("HillMonster.png");
             player.surviveUntil([&] { return hill.getBoundingBox().x < 1660; }, "the hill to come close");
             player.hold(Pad::Right);
             player.jump();
         },
         "HillMonster_jump.png"},
    };
    expectTrapsToKill(player, {6, 2}, traps);
}

TEST_F(Stage6_2, TheHillsGreetingIsAStepOfTheScript) {
    player.openStage(6, 2);
    reachTheHill(player);
    player.runTo(1722);
    player.stopAt(1600);
    EXPECT_EQ(player.stepOfLine("STAGE6_2_HILL_1"), 2);
    player.wait(0.5f);
    player.checkTexts();
    player.screenshot("stage6-2-hill");
}

TEST(Stage6_2Hill, CanBeReadWholeWhileTheHillIsOnTheScreen) {
    inEveryLanguageAndWidth([](Driver& player) {
        player.openStage(6, 2);
        // The watch is set before the walkthrough plays, since the line appears on the way.
        // Counting the frames read guards against a line that never showed, which would otherwise
        // pass unnoticed.
        const auto framesRead = keepReadable(player, "STAGE6_2_HILL_1", [&] {
            return isWhollyOnTheScreen(player.findPicture("HillMonster.png"));
        });
        playStage6_2(player);
        EXPECT_GT(framesRead(), 0);
    });
}

TEST_F(Stage6_2, EndlessFishSpareAHeroOnTheGroundAndDoNotPileUp) {
    player.beginStage(6, 2);
    for (const float pipeEdge : {186.0f, 282.0f, 377.0f}) {
        player.stopAt(pipeEdge);
        player.wait(2);
    }
    walkPastThePipes(player);
    player.wait(20);
    EXPECT_FALSE(player.isDead());
    // Both pictures are counted, as a fish may show either. After 20 seconds the sum must still
    // lie between 10 and 12.
    EXPECT_NEAR(player.countPictures("Fish_1.png") + player.countPictures("Fish_2.png"), 11, 1);
}

TEST_F(Stage6_2, EveryTouchOfTheSwitchSwapsTheButtonsUntilARestart) {
    player.openStage(6, 2);
    reachLedge();
    player.jumpTo(1220);
    // One round goes back to 1340 and on to 1390 and flips the buttons once. Three rounds, an odd
    // number, leave them swapped, so that the restart has something to undo.
    for (const bool swapped : {true, false, true}) {
        player.stopAt(1340);
        player.stopAt(1390);
        EXPECT_EQ(buttonsAreSwapped(), swapped);
        EXPECT_EQ(player.seesPicture("Switch_machine_on.png"), swapped);
    }
    player.hold(Pad::Right);
    player.restart();
    EXPECT_FALSE(buttonsAreSwapped());
}

TEST_F(Stage6_2, SwitchTurnsBackAHeldFingerButNotAHeldKey) {
    for (const auto controls : {Driver::Controls::Fingers, Driver::Controls::Keys}) {
        player.launch();
        player.useControls(controls);
        player.openStage(6, 2);
        reachLedge();
        player.jumpTo(1220);
        player.hold(Pad::Right);
        player.surviveUntil([&] { return buttonsAreSwapped(); }, "the switch");
        player.wait(0.1f);
        // The finger stays on its spot, where the left button now lies, so the hero turns round; a
        // key stands for a direction and is not affected by where the buttons are.
        EXPECT_EQ(player.heroSpeed().x < 0, controls == Driver::Controls::Fingers);
    }
}

}  // namespace
}  // namespace support

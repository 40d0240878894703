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

    void reachHill() {
        reachLedge();
        crossTheLedge(player);
    }

    bool buttonsAreSwapped() {
        return player.pad().getBtnDir1()->getPositionX() > player.pad().getBtnDir2()->getPositionX();
    }
};

TEST_F(Stage6_2, CanBeWonOnEveryDevice) {
    expectWinOnEveryDevice({6, 2}, playStage6_2);
}

TEST_F(Stage6_2, CanBeWonWithSlowHands) {
    expectWinWithSlowHands({6, 2}, playStage6_2);
}

TEST_F(Stage6_2, AchievementIsEarnedByPlay) {
    player.openStage(6, 2);
    playStage6_2ForAchievements(player);
    EXPECT_TRUE(earned("TooYoung"));
}

TEST_F(Stage6_2, TrapsSpring) {
    const auto walkOverPipes = [this] { player.hold(Pad::Right); };
    const auto climbLastPipe = [this] {
        walkPastThePipes(player);
        player.jump();
    };
    const auto knockBrick = [this] {
        player.stopAt(60);
        player.waitUntilLanded();
        player.stopAt(336);
        player.jump();
    };
    const auto jumpAtPit = [this](float takeOff) {
        return [this, takeOff] {
            player.stopAt(60);
            player.waitUntilLanded();
            player.runTo(takeOff);
            player.jump();
        };
    };
    const auto lingerOnBrick = [this] {
        walkPastThePipes(player);
        player.stopAt(590);
        player.jump();
        player.waitUntilLanded();
        player.stopAt(552);
        player.jump();
        player.riseTo(268);
        player.landAt(618);
    };
    const auto stayOnTree = [this] {
        reachTree();
        player.jumpTo(936);
    };
    const auto takeRefugeLate = [this] {
        reachTree();
        player.stopAt(905);
        player.stopAt(800);
        player.wait(1);
        player.jumpTo(936);
    };
    const auto jumpOverHill = [this] {
        reachHill();
        player.runTo(1760);
        player.jump();
    };
    const auto jumpOverWalkingHill = [this] {
        reachHill();
        player.runTo(1722);
        player.stopAt(1600);
        const engine::Node& hill = player.findPicture("HillMonster.png");
        player.surviveUntil([&] { return hill.getBoundingBox().x < 1660; }, "the hill to come close");
        player.hold(Pad::Right);
        player.jump();
    };
    expectTrapsToKill(player, {6, 2},
                      {{"walking over the pipes", walkOverPipes, "Fish_1.png"},
                       {"climbing the last pipe", climbLastPipe, "Fish_1.png"},
                       {"knocking the question brick", knockBrick, "Fish_1.png"},
                       {"jumping from the pit's edge", jumpAtPit(594), A_FALL},
                       {"jumping from before the hidden brick", jumpAtPit(546), A_FALL},
                       {"lingering on the brick", lingerOnBrick, A_FALL},
                       {"staying on the tree", stayOnTree, "Slime_1.png"},
                       {"taking to the tree late", takeRefugeLate, "Slime_1.png"},
                       {"jumping at the hill", jumpOverHill, "UnknownBrickOver.png"},
                       {"jumping over the walking hill", jumpOverWalkingHill, "HillMonster_jump.png"}});
}

TEST_F(Stage6_2, EndlessFishSpareAHeroOnTheGroundAndDoNotPileUp) {
    player.openStage(6, 2);
    player.waitForTransition();
    for (const float pipeEdge : {186.0f, 282.0f, 377.0f}) {
        player.stopAt(pipeEdge);
        player.wait(2);
    }
    walkPastThePipes(player);
    player.wait(20);
    EXPECT_FALSE(player.isDead());
    EXPECT_NEAR(player.findPictures("Fish_1.png").size() + player.findPictures("Fish_2.png").size(), 11, 1);
}

TEST_F(Stage6_2, EveryTouchOfTheSwitchSwapsTheButtonsUntilARestart) {
    player.openStage(6, 2);
    reachLedge();
    player.jumpTo(1220);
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
        EXPECT_EQ(player.heroSpeed().x < 0, controls == Driver::Controls::Fingers);
    }
}

}  // namespace
}  // namespace support

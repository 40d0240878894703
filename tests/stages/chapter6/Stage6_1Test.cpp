/*
 * Plays the lane game of stage 6-1 by taps and waits, then judges it by gold, cell shadows, sounds
 * and awards. The fixture opens the stage and sits out the intro, so its tests begin with the
 * tools in reach; the field tests build their own Driver because they also open chapter 7. Shadows
 * depend on the tool in hand, so a tool is chosen before free cells are counted.
 */
#include "support/GameTest.h"
#include "walkthroughs/Stage6_1.h"

namespace support {
namespace {

using namespace stage6_1;

class Stage6_1 : public GameTest {
protected:
    Stage6_1() {
        player.openStage(6, 1);
        hearLaneIntro(player);
    }

    int freeCellsOffered() { return player.countPictures("StagePlant_shadow.png"); }
    std::size_t slimes() { return player.findAll<game::PlantSlime>().size(); }

    // The second gun comes 28 + 4 = 32 frames after the first and one cell further on, so the
    // bullets of both fly level and reach a target in the same step. Another wait, or another
    // number of taps in useTool, would pull them apart, and the double-hit tests would pass
    // without testing a double hit.
    void setUpGunsWhoseBulletsArriveTogether(int lane) {
        useTool(player, LaneTool::Gun, lane, 0);
        // With the four frames of the taps, this is how long a bullet takes from one cell to the next.
        player.waitFrames(28);
        useTool(player, LaneTool::Gun, lane, 1);
    }
};

TEST(Stage6_1Field, FitsTheNarrowestScreen) {
    for (const int chapter : {6, 7}) {
        Driver player;
        // The width has to be set before the stage opens, so that the field is laid out for it.
        player.device().width = 640;
        player.openStage(chapter, 1);
        hearLaneIntro(player);
        // With a gun in hand the cell shadows show; without them the loop would find no shadow and
        // check nothing.
        chooseTool(player, LaneTool::Gun);
        for (const char* picture : {"StagePlant_shadow.png", "StagePlant_pig.png", "Fish_1.png"}) {
            for (const engine::Node* node : player.findPictures(picture)) {
                EXPECT_GE(node->getWorldBoundingBox().x, 0) << picture;
                EXPECT_LE(node->getWorldBoundingBox().maxX(), 640) << picture;
            }
        }
    }
}

TEST(Stage6_1Field, TheHerosOpeningWordsAreAStepOfTheScript) {
    for (const auto& [chapter, step] : {std::pair{6, 8}, {7, 9}}) {
        Driver player;
        player.openStage(chapter, 1);
        player.waitForTransition();
        EXPECT_EQ(player.stepOfLine(engine::formatText("STAGE%d_1_PLAYER_1", chapter)), step);
    }
}

TEST_F(Stage6_1, PigPaysThreeTimesAndIsNotReplaced) {
    robPig(player);
    player.wait(3);
    EXPECT_EQ(laneGold(player), 650);
    EXPECT_TRUE(earned("Robber"));
    // With 650 gold in hand, price cannot be why no cell is offered.
    chooseTool(player, LaneTool::Pig);
    EXPECT_EQ(freeCellsOffered(), 0);
}

TEST_F(Stage6_1, PigBrokenByTwoBulletsAtOncePaysForOne) {
    setUpGunsWhoseBulletsArriveTogether(1);
    useTool(player, LaneTool::Pig, 1, 2);
    player.wait(8);
    EXPECT_EQ(laneGold(player), 600);
    EXPECT_EQ(player.timesHeard("Audio_brick_broken.mp3"), 1);
}

TEST_F(Stage6_1, ToolsAreOfferedOnlyWhereTheyFitAndWhenPaidFor) {
    chooseTool(player, LaneTool::Gun);
    EXPECT_EQ(freeCellsOffered(), 18);
    chooseTool(player, LaneTool::Gun);
    EXPECT_EQ(freeCellsOffered(), 0);

    useTool(player, LaneTool::Flower, 1, 0);
    useTool(player, LaneTool::Flower, 2, 5);
    EXPECT_EQ(laneGold(player), 40);
    // At 40 gold the gun is refused and does not stay in hand: otherwise the second choice below,
    // at 60 gold, would put it down again, as the repeated choice above does.
    chooseTool(player, LaneTool::Gun);
    EXPECT_EQ(freeCellsOffered(), 0);
    waitForGold(player, 60, 3);
    chooseTool(player, LaneTool::Gun);
    EXPECT_EQ(freeCellsOffered(), 16);

    chooseTool(player, LaneTool::Shovel);
    EXPECT_EQ(player.countPictures("StagePlant_shadow_pure.png"), 2);
    tapCell(player, 2, 5);
    EXPECT_EQ(player.countPictures("StagePlant_flower.png"), 1);
    chooseTool(player, LaneTool::Gun);
    EXPECT_EQ(freeCellsOffered(), 17);
}

TEST_F(Stage6_1, CellIsFreeAfterDiggingWhereASlimeHasJustEaten) {
    useTool(player, LaneTool::Flower, 0, 5);
    // The shovel is taken up while the flower still stands, so the tap below digs at a cell that
    // has emptied in the meantime.
    chooseTool(player, LaneTool::Shovel);
    player.waitUntil([&] { return player.countPictures("StagePlant_flower.png") == 0; },
                     "the flower to be eaten");
    tapCell(player, 0, 5);
    chooseTool(player, LaneTool::Flower);
    EXPECT_EQ(freeCellsOffered(), 18);
}

TEST_F(Stage6_1, SlimeHitByTwoBulletsAtOnceDiesOnce) {
    setUpGunsWhoseBulletsArriveTogether(0);
    waitForGold(player, 10);
    EXPECT_EQ(laneGold(player), 10);
    EXPECT_EQ(player.timesHeard("Audio_cnm_hurt.mp3"), 1);
}

TEST_F(Stage6_1, OneGunALaneStopsAllButTheCrowned) {
    robPig(player);
    useTool(player, LaneTool::Gun, 1, 0);
    useTool(player, LaneTool::Gun, 2, 0);
    player.waitForFail(90);
    EXPECT_EQ(player.timesHeard("Audio_cnm_hurt.mp3"), 9);
    EXPECT_EQ(player.countPictures("Crown.png"), 3);
    EXPECT_FALSE(player.seesPicture("Box_1.png"));
}

TEST_F(Stage6_1, HintDialogHoldsTheSlimesBack) {
    player.openHints();
    // Five seconds bring no slime, yet two seconds after closing there is exactly one, so the time
    // spent in the dialog is not made up for.
    player.wait(5);
    EXPECT_EQ(slimes(), 0);
    player.closeHints();
    player.wait(2);
    EXPECT_EQ(slimes(), 1);
}

TEST_F(Stage6_1, RestartSkipsTheIntroAndForgetsTheRest) {
    useTool(player, LaneTool::Gun, 1, 0);
    useTool(player, LaneTool::Pig, 1, 1);
    player.waitForFail(35);
    player.restart();
    player.wait(1.1f);
    EXPECT_EQ(slimes(), 1);
    EXPECT_FALSE(player.seesText("650"));
    EXPECT_EQ(laneGold(player), 100);
    chooseTool(player, LaneTool::Pig);
    EXPECT_EQ(freeCellsOffered(), 18);
}

}  // namespace
}  // namespace support

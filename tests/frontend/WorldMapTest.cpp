/*
 * Enters the world map as a player would and checks which land it shows, what it waits for and how
 * soon the stage begins. The stored worldMapUnvisited flag separates the long first visit from
 * later ones, so tests that need a certain kind of visit set it before entering. landShown only
 * looks, while secondsUntilTheStage runs the game on until the stage scene is there, so the land
 * has to be checked first.
 */
#include "frontend/ArtifactStageSelectScene.h"
#include "frontend/FrontEndTest.h"

namespace support {
namespace {

class WorldMap : public FrontEndTest {
protected:
    void enter(int chapter, int stage) {
        player.open([=] { StageMap::gotoStage(chapter, stage); });
    }

    float secondsUntilTheStage() {
        const float start = player.now();
        player.waitForScene<BaseStageScene>();
        return player.now() - start;
    }

    /// The land whose piece is seen together with its name, or 0.
    int landShown() {
        for (int land = 1; land <= 5; ++land) {
            if (player.seesPicture(formatText("ArtifactStageSelect_map_%d.png", land))) {
                // A picture seen without its name gives 0 at once, without a look at the later
                // lands.
                return player.seesTextOf(formatText("STAGE_5_TITLE_OF_%d", land)) ? land : 0;
            }
        }
        return 0;
    }
};

TEST_F(WorldMap, TheFirstVisitWaitsForATapAfterTheHeroHasSpoken) {
    enter(5, 1);
    // Entering alone clears the flag, before any tap.
    EXPECT_FALSE(player.stored(Saved::worldMapUnvisited));
    player.wait(1.5f);
    player.tap(screenCenter());
    player.wait(20);
    ASSERT_TRUE(player.seesTextOf("STAGE_5_BEGIN_SENTENCE"));

    player.tap(screenCenter());
    player.wait(1);
    player.tap(screenCenter());
    player.wait(1.5f);
    EXPECT_EQ(landShown(), 1);
    EXPECT_NEAR(secondsUntilTheStage(), 1.2f, 0.1f);
    EXPECT_EQ(runningStage(), std::pair(5, 1));

    // With the flag cleared, the map goes on to the stage without a tap.
    enter(5, 1);
    EXPECT_NEAR(secondsUntilTheStage(), 2.2f, 0.1f);
}

// However the map is first come to, through the first stage of its first chapter or of a later one.
TEST_F(WorldMap, TheHerosWordsGoOnWithSpaceAsInEveryTalk) {
    for (const int chapter : {5, 7}) {
        SCOPED_TRACE(chapter);
        player.store(Saved::worldMapUnvisited, true);
        enter(chapter, 1);
        player.waitForTextOf("STAGE_5_BEGIN_SENTENCE");
        player.wait(20);
        player.pressKey(Key::Space);
        player.waitForScene<BaseStageScene>(5);
        EXPECT_EQ(runningStage(), std::pair(chapter, 1));
    }
}

TEST_F(WorldMap, ScrollsToEachNewLandOnce) {
    player.store(Saved::worldMapUnvisited, false);
    for (int land = 2; land <= 5; ++land) {
        SCOPED_TRACE(land);
        // Chapters 6 to 9 belong to lands 2 to 5, so chapter 7 first shows land 2 and then scrolls
        // to land 3.
        enter(land + 4, 1);
        EXPECT_EQ(landShown(), land - 1);
        player.wait(2.1f);
        EXPECT_EQ(landShown(), land);
        EXPECT_NEAR(secondsUntilTheStage(), 1.6f, 0.1f);

        player.launch();
        enter(land + 4, 2);
        EXPECT_EQ(landShown(), land);
        EXPECT_NEAR(secondsUntilTheStage(), 1.7f, 0.1f);
    }
}

TEST_F(WorldMap, GreysThePassedStagesAndFlashesTheOneEntered) {
    player.store(Saved::worldMapUnvisited, false);
    player.setProgress(5, 2);
    enter(5, 2);
    player.wait(2);
    std::vector<Color> tints;
    for (const Node* circle : player.findPictures("ArtifactStageSelect_circle.png")) {
        if (isSeen(*circle)) {
            tints.push_back(circle->getColor());
        }
    }
    // In order: stage 1 is passed and grey, stage 2 is being entered and flashes, stage 3 is still
    // white.
    EXPECT_THAT(tints, testing::ElementsAre(Color{166, 166, 166}, Color{255, 95, 25}, WHITE));
    EXPECT_TRUE(player.heard("Audio_into.mp3"));
}

}  // namespace
}  // namespace support

/*
 * Checks the stage list: which thumbnails a save brings up, what they open, how the list scrolls
 * and what happens when a stage's files are damaged. Tests write the save first and open the list
 * afterwards, opening it anew whenever the save has changed. Damaged files are put into the
 * platform's storage under the resource's path, where they are found in place of the good ones
 * until erased.
 */
#include <climits>

#include "frontend/FrontEndTest.h"
#include "frontend/StageSelectScene.h"

namespace support {
namespace {

class StageSelect : public FrontEndTest {
protected:
    void openList() {
        player.open(StageMap::gotoStageSelect);
        player.wait(0.5f);
    }

    float offset() { return player.find<ScrollView>().getContentOffset().y; }
};

TEST_F(StageSelect, OffersWhatHasBeenReachedWhateverTheSaveHolds) {
    struct Case {
        int chapter;
        int stage;
        std::size_t thumbnails;
    };
    // Chapter 1 has three stages, so 2-1 gives 4. An oversized stage shows its whole chapter and
    // no more: chapter 3 with INT_MAX gives 7. A negative one adds nothing to the chapters before
    // it, so chapter 4 with -1 gives 7 too. A chapter beyond the last shows all 26, one below the
    // first none.
    for (const Case& each : std::vector<Case>{{1, 1, 1},
                                              {2, 1, 4},
                                              {5, 2, 12},
                                              {9, 3, 25},
                                              {10, 1, 26},
                                              {3, INT_MAX, 7},
                                              {4, -1, 7},
                                              {INT_MAX, INT_MIN, 26},
                                              {INT_MIN, 1, 0}}) {
        player.setProgress(each.chapter, each.stage);
        openList();
        // The back button is of the same class as the thumbnails and has to be taken off the
        // count.
        const std::size_t backButtons = 1;
        EXPECT_EQ(player.findAll<MyButton>().size() - backButtons, each.thumbnails)
            << each.chapter << "-" << each.stage;
    }
}

TEST_F(StageSelect, EveryThumbnailOpensItsOwnStage) {
    havePlayedUpTo(10, 1);
    // Walks the game's own order of stages from 1-1 and stops at chapter 10. The last stage is
    // opened separately below and known by its class name.
    for (StageIndex index{1, 1}; index.chapter < 10;
         index = StageMap::getNextStageIndexWithCurrent(index.chapter, index.stage)) {
        // Choosing a stage leaves the list, so it is opened again in each round.
        openList();
        chooseStage(player, index.chapter, index.stage);
        EXPECT_EQ(runningStage(), std::pair(index.chapter, index.stage));
    }
    openList();
    chooseFinalStage(player);
    EXPECT_THAT(sceneName(), HasSubstr("StageEnd_2Scene"));
}

TEST_F(StageSelect, AStageWhoseHeroIsDamagedDoesNotOpen) {
    havePlayedUpTo(3, 1);
    player.platform().storage.files[resources().pathOf("Player.plist")] = "<plist><dict><key>frames";
    // The error is announced before the tap that causes it.
    player.expectError("malformed resource: Player.plist");
    openList();
    player.tapPicture("Startup_screen_2_2.png");
    player.wait(0.5f);
    EXPECT_TRUE(player.isIn<StageSelectScene>());
    // Stage 2-1 still opens after the failure, so the damage to one stage leaves the list usable.
    chooseStage(player, 2, 1);
    EXPECT_EQ(runningStage(), std::pair(2, 1));
}

// Each of a map, a sheet and a body's outline that a stage loads for itself. A stage behind the world map
// leaves it for the title screen, as the map has no way back of its own.
TEST_F(StageSelect, AStageWhoseOwnFileIsDamagedDoesNotOpenUntilItIsMended) {
    struct Case {
        int chapter;
        int stage;
        const char* file;
    };
    havePlayedUpTo(10, 1);
    for (const Case& each : {Case{5, 2, "TMX_5_2_left.tmx"}, Case{5, 2, "TMX_5_2_repeat.tmx"},
                             Case{3, 2, "King.plist"}, Case{6, 2, "HillMonster_phy.plist"}}) {
        SCOPED_TRACE(each.file);
        // What has loaded once stays loaded.
        player.launch();
        const std::string path = resources().pathOf(each.file);
        player.platform().storage.files[path] = "<plist><dict><key>";
        player.expectError(std::string("malformed resource: ") + each.file);
        openList();
        const Node& thumbnail =
            player.findPicture(formatText("Startup_screen_%d_%d.png", each.chapter, each.stage));
        scrollTo(player, thumbnail);
        player.tap(thumbnail);
        passWorldMap(player);
        player.wait(0.5f);
        EXPECT_FALSE(player.isIn<BaseStageScene>());
        // From chapter 5 on, the way to a stage leads over the world map. That is why these cases
        // end on the title screen and the earlier ones on the list.
        EXPECT_TRUE(each.chapter < 5 ? player.isIn<StageSelectScene>() : player.isIn<StartupScene>());

        // Taking the damaged copy away mends the file. The stage then opens without a new launch,
        // so the failure must not have been remembered.
        player.platform().storage.files.erase(path);
        openList();
        chooseStage(player, each.chapter, each.stage);
        EXPECT_EQ(runningStage(), std::pair(each.chapter, each.stage));
    }
}

TEST_F(StageSelect, ADragScrollsAndIsNoClick) {
    havePlayedUpTo(10, 1);
    openList();
    // The thumbnail moves with the finger, so each drag ends on it. The short one never lets go of it.
    for (const float distance : {20.0f, 60.0f}) {
        const float before = offset();
        // The place is looked up again in each round, since the first drag has moved the list.
        const Vec2 thumbnail = player.placeOf(player.findPicture("Startup_screen_2_1.png"));
        player.drag(thumbnail, thumbnail + Vec2{0, distance});
        ASSERT_TRUE(player.isIn<StageSelectScene>());
        EXPECT_NEAR(offset() - before, distance, 8);
    }
    // After about 80 in all, the first thumbnail is partly faded as it leaves the list, while 2-1
    // is still fully visible.
    const Node& leaving = player.findPicture("Startup_screen_1_1.png");
    EXPECT_GT(leaving.getOpacity(), 0);
    EXPECT_LT(leaving.getOpacity(), 255);
    EXPECT_EQ(player.findPicture("Startup_screen_2_1.png").getOpacity(), 255);
}

TEST_F(StageSelect, RemembersItsPlaceUntilTheProgramEnds) {
    havePlayedUpTo(10, 1);
    openList();
    const float top = offset();
    player.drag({400, 100}, {400, 400});
    const float scrolled = offset();
    ASSERT_NE(scrolled, top);

    player.pressKey(Key::Backspace);
    openStageSelect(player);
    // The place outlasts the scene, but the new launch below brings the top back: it is kept in
    // memory and not in the save.
    EXPECT_EQ(offset(), scrolled);
    player.tapPicture("Thumb_back.png");
    EXPECT_TRUE(player.isIn<StartupScene>());
    // Neither way back from the list plays the title screen's entry effects, unlike the return
    // from the achievements.
    EXPECT_FALSE(player.heard("Audio_hody_strike.mp3"));

    player.launch();
    openList();
    EXPECT_EQ(offset(), top);
}

TEST_F(StageSelect, JokeModesComeWithVellsAffection) {
    // Opens the list anew and counts the hard and the rich buttons, in that order. The second flag
    // adds its button without taking the first one's away.
    const auto offered = [&] {
        openList();
        return std::pair(nodesWhere(withText(player.textOf("HARD_MODE"))).size(),
                         nodesWhere(withText(player.textOf("RICH_MODE"))).size());
    };
    havePlayedUpTo(2, 1);
    EXPECT_THAT(offered(), testing::Pair(0U, 0U));
    player.store(Saved::relationshipGrewTwice, true);
    EXPECT_THAT(offered(), testing::Pair(1U, 0U));
    player.store(Saved::relationshipGrewThrice, true);
    EXPECT_THAT(offered(), testing::Pair(1U, 1U));
}

TEST_F(StageSelect, EachModeButtonOpensItsMode) {
    havePlayedUpTo(10, 1);
    player.store(Saved::relationshipGrewTwice, true);
    player.store(Saved::relationshipGrewThrice, true);
    for (const auto& [key, scene] : {std::pair{"SIMPLE_MODE", "LevelSimpleScene"},
                                     {"HARD_MODE", "LevelHardScene"},
                                     {"RICH_MODE", "LevelRichScene"}}) {
        openList();
        chooseMode(player, key);
        // A type's name differs between compilers and may hold more than the class name, so only a
        // part is compared.
        EXPECT_THAT(sceneName(), HasSubstr(scene));
    }
}

}  // namespace
}  // namespace support

/*
 * Plays the strange place and the simple, hard and rich modes as a player would, by taps on texts
 * and pictures, and checks which scene follows, what is earned and what is stored. The tests of
 * the strange place set the progress first and then open the stage, since its quiz depends on the
 * chapter reached. Likes and dislikes can be given only once the quiz is answered, so those tests
 * call answerQuiz before likeVell or dislikeVell.
 */
#include "endings/LevelHardLayer.h"
#include "frontend/BlueErrorScene.h"
#include "frontend/StageSelectScene.h"
#include "frontend/StartupScene.h"
#include "stage/StageMap.h"
#include "support/GameTest.h"
#include "walkthroughs/FrontEnd.h"
#include "walkthroughs/StrangePlace.h"

namespace support {
namespace {

using namespace game;

class StrangePlace : public GameTest {
protected:
    void visitAtChapter(int chapter) {
        player.setProgress(chapter, 1);
        player.open(StageMap::gotoStrangePlaceStage);
    }
};

TEST_F(StrangePlace, HasOnlyACatBeforeChapterThree) {
    visitAtChapter(2);
    player.tapTextOf("WHAT_IS_THIS");
    player.waitForTextOf("STRANGE_PLACE_PROMPT_NOTHING");
    player.wait(0.5f);
    player.tapTextOf("SO_WHAT");
    player.tapTextOf("SCREW_YOU");
    for (int tap = 0; tap < 20; ++tap) {
        player.tapPicture("Prompt_cat.png");
    }
    EXPECT_TRUE(earned("Lidpeeker"));
}

TEST_F(StrangePlace, TheQuizReachesAsFarAsThePlayerHas) {
    // The second argument of answerQuiz grows with the chapter: 1 for chapter 3, 4 for chapter 6
    // and 7 for chapter 9.
    for (const int chapter : {3, 6, 9}) {
        visitAtChapter(chapter);
        answerQuiz(player, chapter - 2);
        EXPECT_TRUE(player.isIn<StartupScene>()) << "chapter " << chapter;
    }
    EXPECT_FALSE(earned("BigFan"));
}

TEST_F(StrangePlace, AWrongAnswerFailsAndAHastySecondOkIsIgnored) {
    visitAtChapter(10);
    player.wait(0.5f);
    player.tapTextOf("STRANGE_PLACE_ITEM_1_4");
    player.tapTextOf("OK");
    // This OK follows the right answer without a wait. If it counted for the second question,
    // which has no choice made yet, the error sound would be heard within the two seconds below.
    player.tapTextOf("OK");
    player.wait(2);
    EXPECT_TRUE(player.seesTextOf("STRANGE_PLACE_DESC_2"));
    EXPECT_FALSE(player.heard("Audio_error.mp3"));

    // After the wait the same tap does count and fails the player, and the restart leads back to
    // the first question.
    player.tapTextOf("OK");
    player.waitForPicture("RedCross.png");
    player.restart();
    EXPECT_TRUE(player.seesTextOf("STRANGE_PLACE_DESC_1"));
    EXPECT_EQ(player.timesHeard("Audio_surrender_prompt.mp3"), 1);
}

TEST_F(StrangePlace, OnlyTheLikesOfOneVisitGrowTheRelationship) {
    // The repeated 5 shows that visits are not added up: a sum of 10 would already set the first
    // two flags. The counts never fall, because a flag stored in one round is still set in the
    // next.
    for (const int likes : {5, 5, 6, 10, 16}) {
        visitAtChapter(10);
        answerQuiz(player);
        likeVell(player, likes);
        EXPECT_EQ(player.stored(Saved::relationshipGrewOnce), likes >= 6);
        EXPECT_EQ(player.stored(Saved::relationshipGrewTwice), likes >= 10);
        EXPECT_EQ(player.stored(Saved::relationshipGrewThrice), likes >= 16);
    }
    EXPECT_TRUE(earned("BigFan"));
    EXPECT_TRUE(player.seesText("65572"));
    player.tapTextOf("SHARE");
    EXPECT_EQ(player.coins(), 300);
}

TEST_F(StrangePlace, TenLikesOfferTwoModesAndSixteenTheThird) {
    player.store(Saved::hasStarted, true);
    for (const int likes : {10, 16}) {
        visitAtChapter(10);
        answerQuiz(player);
        likeVell(player, likes);
        player.tapPicture("Thumb_back.png");
        openStageSelect(player);
        // The search for the rich mode's text must come back empty at 10 likes and find something
        // at 16.
        EXPECT_EQ(nodesWhere(withText(player.textOf("RICH_MODE"))).empty(), likes < 16) << likes << " likes";
        chooseMode(player, "HARD_MODE");
        EXPECT_TRUE(player.isIn<LevelHardScene>());
    }
}

TEST_F(StrangePlace, TheEighthDislikeCrashesTheGame) {
    visitAtChapter(10);
    answerQuiz(player);
    dislikeVell(player, 7);
    EXPECT_FALSE(player.isIn<BlueErrorScene>());
    // One more in the same visit makes eight, so the two checks pin the limit from both sides.
    dislikeVell(player, 1);
    EXPECT_TRUE(player.isIn<BlueErrorScene>());
}

using Modes = GameTest;

TEST_F(Modes, TheEasyOneCrushesWhoeverStaysAndCanBeLeftByTheKey) {
    player.open(StageMap::gotoSimpleMode);
    player.tapTextOf("WHAT_IS_THIS");
    player.tapTextOf("OK");
    player.wait(8);
    EXPECT_FALSE(player.isDead());
    player.waitForFail();
    // The place is taken after the fail and compared a second later, so a ceiling that went on
    // moving would be noticed.
    const Vec2 ceiling = player.findPicture("StageSimple_block_top.png").getPosition();
    player.wait(1);
    EXPECT_EQ(player.findPicture("StageSimple_block_top.png").getPosition(), ceiling);
    player.pressKey(Key::Back);
    EXPECT_TRUE(player.isIn<StageSelectScene>());
}

TEST_F(Modes, TheHardOneOnlyApologises) {
    player.open(StageMap::gotoHardMode);
    EXPECT_EQ(player.music(), "Audio_bgm_twomoon.mp3");
    EXPECT_FALSE(player.platform().audio.musicLoops);
    playHardMode(player);
    EXPECT_TRUE(player.stored(Saved::hardModeReached));
}

TEST_F(Modes, TheRichOneIsLostByPayingForEverythingAndWonByDragging) {
    // The width is set before the mode opens, so that the stage is laid out for it. The check
    // below then wants the right edge of the money message to stay left of the mode's title.
    player.device().width = 640;
    player.open(StageMap::gotoRichMode);
    player.tapTextOf("YES");
    player.waitForTextOf("RICH_TIP_2");
    player.tapTextOf("YES");
    player.tapTextOf("YES");
    EXPECT_LT(player.waitForTextOf("MONEY_NOT_ENOUGH", 0.1f).getWorldBoundingBox().maxX(),
              player.waitForTextOf("RICH_MODE").getWorldBoundingBox().x);
    player.restart();
    EXPECT_FALSE(earned("RichMan"));

    playRichMode(player);
    EXPECT_TRUE(earned("RichMan"));
    EXPECT_TRUE(player.stored(Saved::richModeWon));
}

}  // namespace
}  // namespace support

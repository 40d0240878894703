/*
 * Checks the title screen from its arrival to the ways out of it: starting, continuing, the
 * speaker, the rating question and the dialogs. Tests that only need the screen open it directly,
 * with or without its entry effects. Those about what is kept between launches go through the
 * splash, which counts as a new launch. Most results are read from the save, the sounds played or
 * the calls made to the Java side.
 */
#include <climits>

#include "frontend/ArtifactStageSelectScene.h"
#include "frontend/FrontEndTest.h"
#include "walkthroughs/Splash.h"
#include "widgets/MyDialog.h"

namespace support {
namespace {

using testing::Contains;

class TitleScreen : public FrontEndTest {
protected:
    bool nextLaunchAsksForRating() {
        // Each call is a launch of its own, so the order and number of calls decide the answer.
        launchThroughSplash(player);
        player.wait(2);
        return player.seesTextOf("RATE_US_CONTENT");
    }
};

TEST_F(TitleScreen, FollowsThePrologueAndRewardsOnlyThoseWhoSatThroughIt) {
    player.beginStage(1, 1);
    player.tapTextOf("SKIP_PRE_STAGE");
    player.wait(0.5f);
    player.tapTextOf("SKIP");
    waitForTitleScreen(player);
    EXPECT_EQ(player.progress(), std::pair(2, 1));
    EXPECT_FALSE(earned("NotSkip"));

    // Moves on from 1-3, the prologue's last stage, as if it had been watched to the end. This
    // time the achievement is given.
    player.open([] { StageMap::gotoNextStageWithCurrentIndex(1, 3); });
    waitForTitleScreen(player);
    EXPECT_TRUE(earned("NotSkip"));
}

TEST_F(TitleScreen, SavesTheFirstRealStageUnlessThePlayerIsBeyondIt) {
    player.store(Saved::chapter, 2);  // a save that names no stage, so it reads 2-1
    openTitleScreen();
    EXPECT_EQ(player.saved().getInteger(Saved::stage.key, 0), 1) << "a stored 2-1 is written again";

    // Each pair holds what is stored and what must be saved afterwards. Only 1-3 lies before the
    // first real stage and is raised to 2-1; the others stay as they are.
    const std::vector<std::pair<std::pair<int, int>, std::pair<int, int>>> storedAndSaved{
        {{1, 3}, {2, 1}}, {{2, 1}, {2, 1}}, {{2, 2}, {2, 2}}, {{3, 1}, {3, 1}}};
    for (const auto& [stored, saved] : storedAndSaved) {
        player.setProgress(stored.first, stored.second);
        openTitleScreen();
        EXPECT_EQ(player.progress(), saved);
    }
}

TEST_F(TitleScreen, ArrivesPieceByPieceOnlyWithItsEntryEffects) {
    openTitleScreen(false);
    EXPECT_TRUE(player.seesTextOf("STARTUP_START"));
    EXPECT_TRUE(player.seesPicture("Thumb_about.png"));
    // The music is the only sound, so no strike was played without the effects.
    EXPECT_THAT(player.platform().audio.played, testing::ElementsAre("Audio_bgm_into_the_castle.mp3"));
    const Vec2 restingPlace = player.placeOf(player.findPicture("Startup_bottomsep.png"));

    openTitleScreen(true);
    const float opened = player.now();
    EXPECT_TRUE(player.heard("Audio_hody_strike.mp3"));
    player.waitForTextOf("STARTUP_START");
    // With the effects, the start button comes about 0.7 seconds after opening and the settings
    // stick at about 1.2.
    EXPECT_NEAR(player.now() - opened, 0.7f, 0.05f);
    player.waitUntil([&] { return !player.findAll<ButtonStick>().empty(); }, "the settings stick");
    EXPECT_NEAR(player.now() - opened, 1.2f, 0.05f);
    // The piece that moved in has to come to rest where it stands without effects.
    EXPECT_NEAR(player.placeOf(player.findPicture("Startup_bottomsep.png")).x, restingPlace.x, 0.01f);
}

TEST_F(TitleScreen, StartOpensTheFirstRealStageAndUnlocksTheStageSelect) {
    openTitleScreen();
    // Nobody has started yet, so this tap must lead nowhere.
    player.tapTextOf("STARTUP_STAGE_SELECT");
    EXPECT_TRUE(player.isIn<StartupScene>());

    player.tapTextOf("STARTUP_START");
    // The stage opens between 0.4 and 0.6 seconds after the tap, not at once.
    player.wait(0.4f);
    EXPECT_TRUE(player.isIn<StartupScene>());
    player.wait(0.2f);
    EXPECT_EQ(runningStage(), std::pair(2, 1));

    launchThroughSplash(player);
    // The button now offers to go on, which shows that having started was saved.
    player.waitForTextOf("STARTUP_GO_ON");
    openStageSelect(player);
}

TEST_F(TitleScreen, CanBeLeftBeforeItHasArrived) {
    openTitleScreen(true);
    // At 0.35 seconds the start button, due at 0.7, is still to come. Leaving now must cancel it,
    // or it would turn up over the next screen.
    player.wait(0.35f);
    player.tapTextOf("ACHIEVEMENT_TITLE");
    EXPECT_FALSE(player.happensWithin(1, [&] { return player.seesTextOf("STARTUP_START"); }));
    EXPECT_THAT(sceneName(), HasSubstr("AchievementScene"));
}

TEST_F(TitleScreen, ContinueOpensTheStoredStageOrTheNearestThatExists) {
    struct Case {
        std::pair<int, int> stored;
        std::pair<int, int> opened;
    };
    // A stage that does not exist leads to the first of its chapter: 3-3 opens 3-1 and 8 with
    // INT_MAX opens 8-1. Whatever lies before 2-1 opens 2-1, so INT_MIN with stage 7 does too.
    for (const Case& each : std::vector<Case>{{{1, 2}, {2, 1}},
                                              {{2, 2}, {2, 2}},
                                              {{4, 3}, {4, 3}},
                                              {{5, 1}, {5, 1}},
                                              {{6, 2}, {6, 2}},
                                              {{9, 3}, {9, 3}},
                                              {{INT_MIN, 7}, {2, 1}},
                                              {{3, 3}, {3, 1}},
                                              {{7, -1}, {7, 1}},
                                              {{8, INT_MAX}, {8, 1}}}) {
        SCOPED_TRACE(testing::PrintToString(each.stored));
        havePlayedUpTo(each.stored.first, each.stored.second);
        openTitleScreen();
        player.tapTextOf("STARTUP_GO_ON");
        // The world map comes up from chapter 5 on, judged by the stage that is opened and not by
        // the one stored.
        EXPECT_EQ(player.isIn<ArtifactStageSelectScene>(), each.opened.first >= 5);
        passWorldMap(player);
        EXPECT_EQ(runningStage(), each.opened);
    }
}

TEST_F(TitleScreen, LeadsToTheFinalStageAndTheStrangePlace) {
    // A chapter far beyond the last has to lead to the final stage just as 10 does.
    for (const int chapter : {10, INT_MAX}) {
        havePlayedUpTo(chapter, 1);
        openTitleScreen();
        playOn(player);
        EXPECT_THAT(sceneName(), HasSubstr("StageEnd_2Scene"));
    }
    openTitleScreen();
    openStrangePlace(player);
    EXPECT_THAT(sceneName(), HasSubstr("StrangePlaceScene"));
}

TEST_F(TitleScreen, SpeakerSwitchSurvivesANewLaunch) {
    havePlayedUpTo(2, 1);
    openTitleScreen();
    player.tapPicture("Thumb_speaker_on.png");
    EXPECT_EQ(player.music(), "");

    // Forgets what was played before, so that the empty list below speaks for the new launch
    // alone.
    player.forgetSounds();
    launchThroughSplash(player);
    waitForTitleScreen(player);
    EXPECT_THAT(player.platform().audio.played, testing::IsEmpty());
    EXPECT_TRUE(player.seesPicture("Startup_button_setting_disabled.png"));
    player.tapPicture("Thumb_speaker_off.png");
    EXPECT_EQ(player.music(), "Audio_bgm_into_the_castle.mp3");
    // Switching the speaker on again brings back the effects along with the music.
    EXPECT_TRUE(player.stored(Saved::effectsOn));
}

TEST_F(TitleScreen, SixteenSpeakerClicksEarnAnAchievementAcrossLaunches) {
    havePlayedUpTo(2, 1);
    openTitleScreen();
    // The place is kept rather than the picture, because the picture changes between on and off
    // with each click.
    const Vec2 speaker = player.placeOf(player.findPicture("Thumb_speaker_on.png"));
    for (int click = 0; click < 15; ++click) {
        player.tap(speaker);
    }
    EXPECT_FALSE(earned("SpeakerCrusher"));
    launchThroughSplash(player);
    waitForTitleScreen(player);
    // The sixteenth click comes after a new launch and still completes the count, so the fifteen
    // before it were saved.
    player.tap(speaker);
    EXPECT_TRUE(earned("SpeakerCrusher"));
}

TEST_F(TitleScreen, AsksForARatingOnceALaunchFromTheThirdOn) {
    havePlayedUpTo(2, 1);
    EXPECT_FALSE(nextLaunchAsksForRating());
    EXPECT_FALSE(nextLaunchAsksForRating());
    EXPECT_TRUE(nextLaunchAsksForRating());
    player.tapTextOf("ACHIEVEMENT_TITLE");
    player.wait(1);
    EXPECT_TRUE(player.isIn<StartupScene>()) << "the veil let a tap through";

    player.tapTextOf("RATE_US_NEXT_TIME");
    EXPECT_FALSE(player.seesTextOf("RATE_US_CONTENT"));
    // Coming back to the title screen is no new launch, so the question put off stays away until
    // the next one.
    openTitleScreen();
    EXPECT_FALSE(player.seesTextOf("RATE_US_CONTENT"));
    EXPECT_TRUE(nextLaunchAsksForRating());

    player.tapTextOf("RATE_US_NEVER_AGAIN");
    EXPECT_FALSE(nextLaunchAsksForRating());
    // Neither answer so far opened the store page.
    EXPECT_THAT(javaCalls(), testing::Not(Contains("nativeRateUs")));
}

TEST_F(TitleScreen, StopsAskingOnceTheStorePageHasBeenOpened) {
    havePlayedUpTo(2, 1);
    // With two launches stored, the next is the third and so the first to ask.
    player.store(Saved::launchCount, 2);
    ASSERT_TRUE(nextLaunchAsksForRating());
    player.tapTextOf("RATE_US_RATE");
    EXPECT_FALSE(nextLaunchAsksForRating());
    player.tapPicture("Thumb_rateus.png");
    // One call comes from the dialog and one from the title screen's own button, which still works
    // when the question is no longer asked.
    EXPECT_EQ(std::ranges::count(javaCalls(), "nativeRateUs"), 2);
}

TEST_F(TitleScreen, BackKeyClosesTheAboutDialogAndThenTheProgram) {
    openTitleScreen();
    // Opened, closed and opened again: just one dialog may be there. The first press of the back
    // key then closes it, and only the second ends the program.
    player.tapPicture("Thumb_about.png");
    player.tapTextOf("OK");
    player.tapPicture("Thumb_about.png");
    EXPECT_EQ(player.findAll<AboutLayer>().size(), 1U);

    player.pressKey(Key::Back);
    EXPECT_FALSE(player.seesPicture("Black_logo_quillfern.png"));
    EXPECT_FALSE(player.hasQuit());
    player.pressKey(Key::Back);
    EXPECT_TRUE(player.hasQuit());
}

TEST_F(TitleScreen, AboutHasTheAddressInItsTopRightCorner) {
    openTitleScreen();
    player.tapPicture("Thumb_about.png");
    player.wait(0.5f);
    const Rect dialog = player.find<MyDialog>().getWorldBoundingBox();
    const Rect address = player.waitForText("complaints@quillfern.example").getWorldBoundingBox();
    // Both distances are measured from the dialog's lower left corner to the address's right and
    // top edges.
    EXPECT_FLOAT_EQ(address.maxX() - dialog.x, 550 - 25);
    EXPECT_FLOAT_EQ(address.maxY() - dialog.y, 267);
    player.screenshot("about");
}

TEST_F(TitleScreen, MoreGamesLosesItsDotForGoodAndLeavesNoButtonBehind) {
    // Here the advertisement's button lies over the start button.
    player.device().width = 640;
    openTitleScreen();
    player.tapPicture("Thumb_red_dot.png");
    player.wait(0.5f);
    // The box is copied now, because the button is gone once the dialog has been closed.
    const Rect getIt = player.findPicture("Prompt_btn_frame.png").getWorldBoundingBox();
    player.tapTextOf("MORE_GAME_GET_IT");
    EXPECT_THAT(javaCalls(), Contains("nativeGetMoreWandrelGames"));
    player.tapTextOf("BACK");
    EXPECT_FALSE(player.seesPicture("Thumb_red_dot.png"));

    // Taps where the closed dialog's button was, 2 below its top edge. The start button beneath
    // has to take the tap, which the saved flag shows.
    player.tap({getIt.middle().x, getIt.maxY() - 2});
    EXPECT_TRUE(player.stored(Saved::hasStarted));
    launchThroughSplash(player);
    waitForTitleScreen(player);
    EXPECT_FALSE(player.seesPicture("Thumb_red_dot.png"));
}

}  // namespace
}  // namespace support

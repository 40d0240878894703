/*
 * Plays the practice stage through failures, restarts and wins, and checks what they leave behind:
 * stored counts, progress, achievements, the curtain and the replays. The stage is stage 20-1,
 * with a pit at x 1200 and, where a test asks for them, a checkpoint and a goal. Most of the
 * playing goes through the fixture's fallIntoThePit and jumpThePitAndWin, so the order of those
 * calls makes the history that a test then inspects.
 */
#include "app/VersionManager.h"
#include "stage/PracticeStage.h"
#include "stage/RestartLayer.h"
#include "stage/StageMap.h"
#include "stage/TransitionLayer.h"

namespace support {
namespace {

using namespace game;

using Attempts = PracticeStage;

TEST_F(Attempts, AFailureCostsIQAndTheNextAttemptStartsAtTheCheckpoint) {
    open(addCheckpointAndGoal);
    fallIntoThePit();
    EXPECT_TRUE(player.seesText("250"));
    player.wait(0.5f);
    EXPECT_TRUE(player.seesText("200"));
    player.checkTexts();
    EXPECT_EQ(player.stored(Saved::failureCount), 1);
    EXPECT_EQ(player.stored(Saved::lowestIQ), 200);

    player.pressKey(Key::Space);
    EXPECT_EQ(layer().getInt("started"), 1);
    EXPECT_EQ(scene().getTransitionLayer(), nullptr);
    EXPECT_NEAR(player.heroX(), 984, 0.1);
    // The view is 800 wide and keeps him in its middle: 400 - 984 = -584. He himself stands 24 to
    // the right of the checkpoint's 960.
    EXPECT_NEAR(layer().getPositionX(), -584, 1);

    player.useControls(Driver::Controls::Fingers);
    jumpThePitAndWin();
    player.wait(0.5f);
    // Winning 20-1 moves the progress on to 21-1. The failure before it is what withholds the
    // achievement below.
    EXPECT_EQ(player.progress(), std::pair(21, 1));
    EXPECT_FALSE(earned("IQ250"));
}

TEST_F(Attempts, AFlawlessWinIsRewardedAndNeverLowersTheProgress) {
    // Already beyond the 21-1 that this win would bring.
    player.setProgress(22, 1);
    open(addCheckpointAndGoal);
    jumpThePitAndWin();
    EXPECT_TRUE(earned("IQ250"));
    EXPECT_EQ(player.progress(), std::pair(22, 1));
}

TEST_F(Attempts, TheSixthFailureAndTheHundredthAreAchievements) {
    // The seventh failure of the loop is the hundredth, 93 + 7. At the 50 that the first one
    // costs, five failures bring the IQ from 250 to 0 and the sixth takes it below.
    player.store(Saved::failureCount, 93);
    open(addCheckpointAndGoal);
    std::string lastFace;
    for (int failure = 1; failure <= 7; ++failure) {
        fallIntoThePit();
        EXPECT_EQ(earned("IQNegetive"), failure >= 6);
        EXPECT_EQ(earned("DeathChampion"), failure == 7);
        const std::string face = scene().getRestartLayer()->getEmoji()->getPicture();
        // The exchange hands back the previous face while storing the new one, so two failures in
        // a row may not show the same picture.
        EXPECT_NE(face, std::exchange(lastFace, face));
        player.restart();
    }
}

TEST_F(Attempts, OnlyTheFirstResultCounts) {
    open([](PlatformStageLayer& layer) {
        layer.makeDeadly(layer.addObject("Saw.png", leftBottom(200, GROUND), staticSensor, 10));
        // Saw and win zone share a spot, but the win comes 0.2 seconds after the touch, when he
        // has already failed.
        layer.onEnter({200, GROUND, 24, 24}, [&layer] { layer.doJob([&layer] { layer.gotoWin(0); }, 0.2f); });
    });
    player.hold(Pad::Right);
    player.waitForFail();
    // Long enough for the delayed win to come due and be refused.
    player.wait(2);
    EXPECT_FALSE(player.hasWon());
    EXPECT_FALSE(player.heard(WIN_SOUND));
}

TEST_F(Attempts, TheCurtainStartsTheStageOnTimeEvenIfSwipedOpen) {
    for (const auto& [transition, seconds] :
         {std::pair{Transition::Curtain, 1.6f}, std::pair{Transition::SwipeableCurtain, 3.61f}}) {
        open({}, {.transition = transition, .transitionOnRestart = true});
        fallIntoThePit();
        player.restart();
        const float start = player.now();
        player.wait(0.25f);
        player.swipe({350, 240}, {150, 240});
        player.waitUntil([&] { return player.now() > start + 1.1f; }, "the swipe to act");
        // After 1.1 seconds the plain curtain is still in sight, as the swipe does nothing to it,
        // while the swipeable one has gone. Even so the stage waits for its full time, 3.61
        // seconds, before it starts.
        EXPECT_EQ(player.seesPicture("Transition_left.png"), transition == Transition::Curtain);
        player.waitUntil([this] { return layer().getInt("started") == 2; }, "the stage to start");
        EXPECT_NEAR(player.now() - start, seconds, 0.05);
    }
}

TEST_F(Attempts, ProgressDecidesWhatIsPassedAndWhatCanBeChosen) {
    // Progress 3-2 means that 3-2 is the next to play: it can be chosen but is not passed, 2-2 is
    // passed, and 4-1 is still closed.
    player.setProgress(3, 2);
    EXPECT_TRUE(StageMap::isStagePassed(2, 2));
    EXPECT_FALSE(StageMap::isStagePassed(3, 2));
    EXPECT_TRUE(StageMap::isStageTouchable(3, 2));
    EXPECT_FALSE(StageMap::isStageTouchable(4, 1));
    open();
    const Scene* running = &scene();
    // 4-7 lies beyond the progress, so the same scene must still be running after two frames.
    StageMap::gotoStageInner(4, 7);
    player.waitFrames(2);
    EXPECT_EQ(&scene(), running);
}

TEST_F(Attempts, TheShippedGameHasNoGhosts) {
    open();
    fallIntoThePit();
    EXPECT_FALSE(player.seesTextOf("REPLAY"));
    EXPECT_TRUE(scene().getGhosts().getAll().empty());
}

TEST_F(Attempts, GhostsReplayPauseAndCloseWhereTheEditionHasThem) {
    player.launch();
    // Set after the launch but before the stage opens, so that the stage is played in this
    // edition.
    VersionManager::sharedInstance().edition = VersionManager::Edition::Win32;
    open(addCheckpointAndGoal);
    fallIntoThePit();
    player.restart();
    jumpThePitAndWin();
    player.wait(0.5f);
    player.tapTextOf("REPLAY");
    // Ghosts are listed in the order of the attempts: first the run that fell, then the one that
    // won from the checkpoint.
    const Player* loser = scene().getGhosts().getAll().at(0);
    const Player* winner = scene().getGhosts().getAll().at(1);

    player.waitUntil([&] { return loser->getPositionX() > 500; }, "the first ghost to run");
    EXPECT_LT(winner->getPositionX(), 0) << "a run from the checkpoint waits for the full one";
    player.tapPicture("Thumb_replay_pause.png");
    const Vec2 paused = loser->getPosition();
    player.wait(1);
    EXPECT_EQ(loser->getPosition(), paused);
    player.tapPicture("Thumb_replay_play.png");
    player.waitForWin();
    EXPECT_GT(winner->getPositionX(), 1480);

    player.wait(0.5f);
    player.tapTextOf("REPLAY");
    player.tapPicture("Thumb_replay_square.png");
    EXPECT_TRUE(player.hasWon());
    // The fall was replayed too, but only the real one counts.
    EXPECT_EQ(player.stored(Saved::failureCount), 1);
}

}  // namespace
}  // namespace support

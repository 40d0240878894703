/*
 * Turns steps of a walkthrough into waits and taps on what the screen shows. Set-up calls go
 * through launchIfNeeded(), so a test may begin with any of them; most other steps expect a
 * launched game. The state of a stage is never stored here: runningStage() and goOnArrow() ask the
 * running scene anew on each call, so no node pointer is kept across a change of scene.
 */
#include "support/GameDriver.h"

#include <algorithm>

#include "app/AppDelegate.h"
#include "app/LocalizeManager.h"
#include "frontend/SplashScene.h"
#include "stage/BaseStageScene.h"
#include "stage/RestartLayer.h"
#include "stage/StageMap.h"
#include "stage/TransitionLayer.h"
#include "stage/WinLayer.h"
#include "widgets/TalkBox.h"

namespace support {

using namespace engine;

namespace {

/// Dialogs and overlays pop up in this many seconds.
constexpr float POP_UP_TIME = 0.4f;
// From 30 points left of and above the face to 30 right of and below it: a face at (400, 240) is
// crossed from (370, 270) to (430, 210).
constexpr Vec2 HALF_A_SLAP{30, -30};
/// More than any stage asks for.
constexpr int MOST_SLAPS = 1000;

Node* goOnArrow() {
    return frontMostSeen([first = withPicture("PromptGoOn_1.png"), second = withPicture("PromptGoOn_2.png")](
                             Node& node) { return first(node) || second(node); });
}

// Null without a running scene and also when the scene is no stage, so callers check it before
// they ask for an overlay.
const game::BaseStageScene* runningStage() {
    return dynamic_cast<game::BaseStageScene*>(Director::get().getRunningScene());
}

bool isUp(const game::NavigationLayer* overlay) {
    return overlay && overlay->isShown();
}

}  // namespace

void GameDriver::launch() {
    startEngine();
    application_ = &game::start(game::createSplashScene);
    if (!application_->applicationDidFinishLaunching()) {
        throw StepFailed("the game did not launch");
    }
    waitFrames(1);
}

// Looks only at the pointer, so a game that has quit is not launched again.
void GameDriver::launchIfNeeded() {
    if (!application_) {
        launch();
    }
}

void GameDriver::goToBackground() {
    director().events().focusLost();
    forgetInput();
    application_->applicationDidEnterBackground();
}

void GameDriver::comeToForeground() {
    application_->applicationWillEnterForeground();
}

void GameDriver::openStage(int chapter, int stage) {
    open([=] { game::StageMap::gotoStageInner(chapter, stage); });
}

void GameDriver::beginStage(int chapter, int stage) {
    openStage(chapter, stage);
    waitForTransition();
}

void GameDriver::open(const std::function<void()>& opener) {
    launchIfNeeded();
    // The reference keeps the old scene alive. Were it freed, the new scene could be allocated at
    // the same address and the comparison below would see no change.
    const RefPtr<Scene> before = director().getRunningScene();
    opener();
    // The opener has this one frame to take effect; a scene that came later would count as a
    // failure.
    waitFrames(1);
    if (director().getRunningScene() == before) {
        fail("no scene opened");
    }
}

void GameDriver::setProgress(int chapter, int stage) {
    store(game::Saved::chapter, chapter);
    store(game::Saved::stage, stage);
}

void GameDriver::setCoins(int coins) {
    store(game::Saved::coinsEarned, coins);
    // The balance is earned less spent. With 50 spent before, setting 30 as earned alone would
    // leave -20.
    store(game::Saved::coinsSpent, 0);
}

std::string GameDriver::patternOf(const std::string& key) {
    launchIfNeeded();
    std::string text = game::localized(key);
    // A lone space stands for a missing key. Caught here, a misspelt key fails by its name instead
    // of as a vain search for blank text.
    if (text == " ") {
        fail("there is no text with the key " + key);
    }
    return text;
}

bool GameDriver::canGoOn() const {
    return goOnArrow() != nullptr;
}

void GameDriver::goOn(int lines) {
    for (int line = 1; line <= lines; ++line) {
        waitUntil([this] { return canGoOn(); }, formatText("line %d of %d to be said", line, lines));
        tap(*goOnArrow());
    }
}

void GameDriver::goOnAfter(const std::string& key) {
    waitForTextOf(key);
    goOn();
}

int GameDriver::stepOfLine(const std::string& key) {
    // Climbs from the label through its parents, since the step is the tag of the enclosing talk
    // box and not of the text.
    for (const Node* node = &waitForTextOf(key); node; node = node->getParent()) {
        if (dynamic_cast<const game::TalkBox*>(node)) {
            return game::stageTagOf(node);
        }
    }
    fail("the line " + key + " is in no talk box");
}

void GameDriver::talkUntil(const Condition& condition, const std::string& what, float seconds) {
    const float deadline = now() + seconds;
    // The condition is tested before the clock, so one that already holds taps nothing and cannot
    // time out.
    while (!condition()) {
        if (now() > deadline) {
            fail("talked in vain, waiting for " + what);
        }
        if (const Node* arrow = goOnArrow()) {
            tap(*arrow);
        } else {
            // Lets the line run on, and moves the clock towards the deadline while there is no
            // arrow to tap.
            waitFrames(1);
        }
    }
}

void GameDriver::waitForTransition() {
    const auto isOpen = [] {
        const auto* curtain = runningStage() ? runningStage()->getTransitionLayer() : nullptr;
        // The curtain counts as open once none of its direct children runs an action. A scene that
        // is no stage, or a stage without a curtain, passes at once.
        return !curtain || std::ranges::none_of(curtain->getChildren(), &Node::hasRunningActions);
    };
    waitUntil(isOpen, "the curtain to open");
}

bool GameDriver::hasWon() const {
    return runningStage() && isUp(runningStage()->getWinLayer());
}

bool GameDriver::hasFailed() const {
    return runningStage() && isUp(runningStage()->getRestartLayer());
}

void GameDriver::waitForWin(float seconds) {
    // Waits for either outcome, since waiting for the win alone would spend all of `seconds` on a
    // stage already failed.
    waitUntil([this] { return hasWon() || hasFailed(); }, "the stage to be won", seconds);
    if (!hasWon()) {
        fail("the stage was failed instead of won");
    }
    releaseAll();
}

void GameDriver::waitForFail(float seconds) {
    waitUntil([this] { return hasWon() || hasFailed(); }, "the stage to be failed", seconds);
    if (!hasFailed()) {
        fail("the stage was won instead of failed");
    }
    releaseAll();
}

void GameDriver::restart() {
    waitForFail();
    // The overlay counts as up while it is still popping up, so the button gets time to reach its
    // place before the tap.
    wait(POP_UP_TIME);
    tapTextOf("FAIL_RESTART");
}

void GameDriver::goToNext() {
    waitForWin();
    wait(POP_UP_TIME);
    tapTextOf("WIN_GOTO_NEXT");
}

void GameDriver::openHints() {
    waitForTransition();
    tapPicture("Thumb_book.png");
    waitForPicture("Prompt_cat.png", 1);
    wait(POP_UP_TIME);
}

void GameDriver::slap() {
    const Vec2 face = placeOf(waitForPicture("Prompt_vell.png"));
    swipe(face - HALF_A_SLAP, face + HALF_A_SLAP);
}

int GameDriver::slapForHints() {
    // The count covers earlier unlocks too, so only a rise matters: with 2 heard before, the slap
    // that makes it 3 ends the loop.
    const int unlocksBefore = timesHeard("Audio_unlock.mp3");
    for (int slaps = 1; slaps <= MOST_SLAPS; ++slaps) {
        slap();
        if (timesHeard("Audio_unlock.mp3") > unlocksBefore) {
            return slaps;
        }
    }
    fail("no number of slaps unlocked the hints");
}

}  // namespace support

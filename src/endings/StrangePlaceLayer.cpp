/*
 * Shows a tappable cat below chapter 3, and from then on a quiz that can end in a portrait card.
 * makeDialogWithIndex() builds the dialog for one question, and its OK button leads to
 * nameChoosed(), which crosses out a wrong pick or, on a right one, opens the next question,
 * leaves for the startup screen or calls showVell(). currentIndex_ tells the second method which
 * question the first one asked. The scene class swaps the usual hints for a pair of tips.
 */
#include "endings/StrangePlaceLayer.h"

#include "app/AchievementManager.h"
#include "app/Animation.h"
#include "app/Saved.h"
#include "app/ShareManager.h"
#include "app/VersionManager.h"
#include "endings/TipVeil.h"
#include "endings/VellCard.h"
#include "stage/StageMap.h"
#include "stage/TappableCat.h"
#include "stages/patterns/WrongAnswer.h"
#include "widgets/AchieveBanner.h"
#include "widgets/HangingButton.h"
#include "widgets/MyAchWithLogoButton.h"

namespace game {

REGISTER_SCENE(StrangePlaceScene);

namespace {

constexpr int FIRST_QUIZ_CHAPTER = 3;
constexpr int ANSWERS_PER_QUESTION = 4;
/// Always the last one, until the player has come to rely on that.
constexpr std::array RIGHT_ANSWERS{3, 3, 3, 3, 3, 3, 3, 1};

bool isQuizOpen() {
    return Saved::chapter.get() >= FIRST_QUIZ_CHAPTER;
}

// Text keys count questions and answers from 1, while the rest of the quiz counts from 0: the
// fourth answer to the second question is STRANGE_PLACE_ITEM_2_4, but has index 3 in the dialog
// and in RIGHT_ANSWERS.
std::vector<std::string> answersTo(int question) {
    std::vector<std::string> answers;
    for (int answer = 1; answer <= ANSWERS_PER_QUESTION; ++answer) {
        answers.push_back(localized(formatText("STRANGE_PLACE_ITEM_%d_%d", question, answer)));
    }
    return answers;
}

}  // namespace

void StrangePlaceLayer::initStageWithoutPhysics() {
    if (isQuizOpen()) {
        makeDialogWithIndex(0);
    } else {
        addTo(this, create<TappableCat>(), centered(screenCenter()), 1);
    }
    addChild(HangingButton::createBack([] { StageMap::gotoStartup(false, false); }), 100);
    if (!isRestart()) {
        playSound("Audio_surrender_prompt.mp3");
    }
    AudioManager::preloadEffect("Cat_1.mp3");
    AudioManager::preloadEffect("Cat_2.mp3");
}

void StrangePlaceLayer::makeDialogWithIndex(int index) {
    currentIndex_ = index;
    answerLocked_ = false;
    currentDialog_ = addTo(this, MyRadioDialog::create(index < 2 ? 500 : 600), centered(screenCenter()), 1);
    currentDialog_->setContent(localized(formatText("STRANGE_PLACE_DESC_%d", index + 1)), 25);
    currentDialog_->addToggleItems(answersTo(index + 1));
    currentDialog_->addBtns({localized("OK")});
    currentDialog_->getButton(0)->setClickSound("");
    currentDialog_->getButton(0)->setClickedFunc([this] {
        // The lock drops further taps during the 0.1 seconds before the answer is judged, so one
        // question is not judged twice. The next call of makeDialogWithIndex() releases it.
        if (!std::exchange(answerLocked_, true)) {
            delayRun(0.1f, [this] { nameChoosed(currentDialog_->getSelectedIndex()); });
        }
    });
    currentDialog_->show();
}

void StrangePlaceLayer::nameChoosed(int index) {
    if (index != RIGHT_ANSWERS.at(currentIndex_)) {
        crossOutAnswer(*this, *currentDialog_->getCheckBox(index));
        return;
    }
    // The last question is tested first, so no question past the end of RIGHT_ANSWERS is built,
    // however high the chapter.
    if (currentIndex_ + 1 == std::ssize(RIGHT_ANSWERS)) {
        discard(currentDialog_);
        // At chapter 5, indexes 0 and 1 go on (3 and 4 are below 5) but index 2 does not, so three
        // questions are asked. The eighth needs chapter 10.
        showVell();
    } else if (currentIndex_ + FIRST_QUIZ_CHAPTER < Saved::chapter.get()) {
        discard(currentDialog_);
        makeDialogWithIndex(currentIndex_ + 1);
    } else {
        StageMap::gotoStartup(true, false);
    }
    playSound(WIN_SOUND);
}

void StrangePlaceLayer::showVell() {
    // The banner may be null, which the callback below allows for. Both this line and the next go
    // through the parent, so the layer must already be in its scene.
    AchieveBanner* banner = AchievementManager::reportAchivement("BigFan", getParent());
    getParentScene()->getOptionLayer()->getPromptBtn()->setInvisableAndUntouchable(true);
    showShareBtn();

    auto* card = addTo(this, create<VellCard>(), centered(screenCenter()), 1);
    fadeInFromNothing(card, 1);
    card->relationshipGrewFunc = [this, banner](const std::string& news, float seconds) {
        // Asked at the first news only; it is hidden by then, and hiding it again does nothing.
        if (banner) {
            banner->hide();
        }
        showTopBanner(news, seconds);
    };
}

void StrangePlaceLayer::showShareBtn() {
    auto* button = MyAchWithLogoButton::create(localized("SHARE"), "Thumb_share.png");
    addTo(this, button, rightTop(visibleSize().width - 10, visibleSize().height + 3), 11);
    button->setClickedFunc(ShareManager::share);
    // Its logo fades in with it, rather than standing alone in full over a button that is still blank.
    button->setNeedSyncChildOpacity(true);
    fadeInFromNothing(button, 1);
}

bool StrangePlaceScene::init() {
    if (!StageSceneOf::init()) {
        return false;
    }
    // The layer adds a back button of its own, so the option layer's one is hidden.
    getOptionLayer()->getBackBtn()->setInvisableAndUntouchable(true);
    // The first tip depends on whether the quiz is open as the scene starts; for the second, only
    // the button's caption varies, by platform.
    TipVeil::replaceHints(
        *this, 350,
        {{isQuizOpen() ? "STRANGE_PLACE_PROMPT" : "STRANGE_PLACE_PROMPT_NOTHING", "SO_WHAT"},
         {"STRANGE_PLACE_PROMPT_THEN", VersionManager::isAndroid() ? "SCREW_YOU" : "OK"}});
    return true;
}

}  // namespace game

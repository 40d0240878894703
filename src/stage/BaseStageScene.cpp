/*
 * Builds an attempt at a stage from a background, controls, the stage layer and an optional
 * transition, then answers its result with an overlay. A restart drops those layers and runs init
 * again on the same scene, so the IQ, the level indices and the result overlays carry over. A
 * failure lowers the IQ and updates the saved records, while a win or a skip raises the saved
 * progress.
 */
#include "stage/BaseStageScene.h"

#include "app/AchievementManager.h"
#include "app/Saved.h"
#include "stage/PromptLayer.h"
#include "stage/RestartLayer.h"
#include "stage/StageMap.h"
#include "stage/TransitionLayer.h"
#include "stage/WinLayer.h"
#include "widgets/TopBanner.h"

namespace game {

bool BaseStageScene::init() {
    bkg_ = addChild(create<LayerColor>(settings_.background), Z_BACKGROUND);
    initOptionLayer();
    if (!initMainStage()) {
        return false;
    }
    // Comes after the stage layer, because the transition's callback starts that layer's script.
    initTransitionLayer();
    NavigationLayer::preload();
    playBGM();
    finishAttempt();
    // A restart starts the script after the music rather than before it, one order for both kinds of scene;
    // no script plays music of its own at once, so nothing is heard differently.
    if (isRestart_) {
        stageLayer_->initAfterTransition();
    }
    return true;
}

void BaseStageScene::setLevel(int chapter, int stage) {
    bigIndex_ = chapter;
    smallIndex_ = stage;
}

void BaseStageScene::initOptionLayer() {
    optionLayer_ = addChild(create<OptionLayer>(), Z_CONTROLS);
    optionLayer_->setPromptClickedCallback([this] { showPromptLayer(); });
    optionLayer_->setBackClickedCallback([this] { back(); });
    optionLayer_->getBackBtn()->setInvisableAndUntouchable(!settings_.optionButtons);
    optionLayer_->getPromptBtn()->setInvisableAndUntouchable(!settings_.optionButtons);
}

bool BaseStageScene::initMainStage() {
    stageLayer_ = getMainStageLayer();
    if (!stageLayer_) {
        return false;
    }
    // The parent is set before the content is built, so that stage code can already ask the scene,
    // for instance whether this is a restart.
    stageLayer_->setParentScene(this);
    stageLayer_->initStageWithoutPhysics();
    addChild(stageLayer_, Z_STAGE);
    return true;
}

void BaseStageScene::initTransitionLayer() {
    if (settings_.transition == Transition::None || (isRestart_ && !settings_.transitionOnRestart)) {
        return;
    }
    transitionLayer_ =
        settings_.transition == Transition::Curtain ? create<TransitionLayer>() : create<TransitionLayer2>();
    transitionLayer_->finishedFunc = [this] { stageLayer_->initAfterTransition(); };
    addChild(transitionLayer_, Z_TRANSITION);
}

void BaseStageScene::playBGM() {
    playMusic(settings_.music);
}

void BaseStageScene::restart() {
    removeLayer();
    // Set before init, which reads it to choose the transition and to start the script at once.
    isRestart_ = true;
    init();
}

void BaseStageScene::removeLayer() {
    discard(bkg_);
    discard(stageLayer_);
    discard(promptLayer_);
    discard(optionLayer_);
    discard(transitionLayer_);
}

void BaseStageScene::back() {
    StageMap::gotoStartup(false, false);
    playSound(CLICK_SOUND);
}

void BaseStageScene::gotoFail() {
    // Lowered before the overlay opens, so that it shows the new value.
    currentIQ_ -= ConfigManager::IQ_LOST_PER_FAILURE;
    showRestartLayer();
    if (currentIQ_ < 0) {
        reportAchievement("IQNegetive");
    }
    countFailure();
}

void BaseStageScene::countFailure() {
    // Equality reports this only when the count hits the number exactly, not at each failure after
    // it.
    if (Saved::failureCount.add(1) == ConfigManager::DEATH_COUNT_NEEDED_TO_GET_CHAMPION_ACHIEVEMENT) {
        reportAchievement("DeathChampion");
    }
    if (currentIQ_ < Saved::lowestIQ.get()) {
        Saved::lowestIQ.set(currentIQ_);
    }
    settings().flush();
}

void BaseStageScene::gotoWin() {
    showWinLayer();
    saveProgess();
    // A restart does not reset the IQ, so a win after a failed attempt in this scene does not
    // count here.
    if (currentIQ_ == ConfigManager::INITIAL_IQ) {
        reportAchievement("IQ250");
    }
}

void BaseStageScene::gotoNext() {
    StageMap::gotoNextStageWithCurrentIndex(bigIndex_, smallIndex_);
    // A win has saved this already, but a stage that goes on without the win overlay saves only
    // here.
    saveProgess();
}

void BaseStageScene::saveProgess() const {
    StageMap::raiseProgress(StageMap::getNextStageIndexWithCurrent(bigIndex_, smallIndex_));
}

void BaseStageScene::showRestartLayer() {
    if (!restartLayer_) {
        restartLayer_ = create<RestartLayer>([this] { restart(); });
        addOverlay(restartLayer_);
    }
    restartLayer_->show(currentIQ_);
}

void BaseStageScene::showWinLayer() {
    if (!winLayer_) {
        // The indices are copied when the overlay is first made, so setLevel must have run before
        // the first win.
        winLayer_ = create<WinLayer>(StageIndex{bigIndex_, smallIndex_}, [this] { gotoNext(); });
        addOverlay(winLayer_);
    }
    winLayer_->show(currentIQ_);
}

void BaseStageScene::addOverlay(NavigationLayer* overlay) {
    if (needReplayBtn()) {
        overlay->initDropBtnWithReplay([this] { replay(); });
    }
    addChild(overlay, Z_RESULT);
}

void BaseStageScene::initPromptLayer() {
    promptLayer_ = addChild(create<PromptLayer>(static_cast<PromptHost&>(*this)), Z_PROMPT);
}

void BaseStageScene::showPromptLayer() {
    if (!promptLayer_) {
        initPromptLayer();
    }
    promptLayer_->show();
}

std::vector<std::string> BaseStageScene::getPromtImageFileNames() const {
    // Chapters up to 1 have no hint pictures, nor has a scene whose level is not set yet. For
    // chapter 2, stage 3, one picture gives PromptImage_2_3.png, while two give
    // PromptImage_2_3_part_1.png and PromptImage_2_3_part_2.png.
    if (bigIndex_ <= 1 || smallIndex_ <= 0) {
        return {};
    }
    if (settings_.hintPictures == 1) {
        return {formatText("PromptImage_%d_%d.png", bigIndex_, smallIndex_)};
    }
    std::vector<std::string> names;
    for (int page = 1; page <= settings_.hintPictures; ++page) {
        names.push_back(formatText("PromptImage_%d_%d_part_%d.png", bigIndex_, smallIndex_, page));
    }
    return names;
}

void BaseStageScene::reportAchievement(const std::string& id) {
    AchievementManager::reportAchivement(id, this);
}

// There is no call to take the banner down early: every stage gives it a time, after which it goes by itself.
void BaseStageScene::showTopBanner(const std::string& text, float seconds) {
    if (!topBanner_) {
        // Leaves 220 of the width free, up to a limit of 500: a visible width of 640 gives 420,
        // and one of 800 gives 500 rather than 580.
        topBanner_ = addChild(TopBanner::create(std::min(visibleSize().width - 220, 500.0f)), Z_BANNER);
    }
    topBanner_->setContent(text);
    topBanner_->show(0.5f, seconds);
}

}  // namespace game

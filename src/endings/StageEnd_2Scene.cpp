/*
 * Plays two endings that start from the hint dialog. vellBegging() shows a plea and a tear, and
 * once the text has finished a yes/no banner follows: yes puts up the normal end screen, no hands
 * control back to the hint dialog through notForgive(). gotoWorldEnd() puts up the dark end
 * screen, whose own banner then decides where the player goes. The node pointers set in one step
 * are used by a later one, so the steps must run in this order.
 */
#include "endings/StageEnd_2Scene.h"

#include "app/Animation.h"
#include "app/LocalizeManager.h"
#include "endings/YesNoBanner.h"
#include "stage/PromptLayer.h"
#include "stage/StageMap.h"
#include "stages/patterns/EndScreen.h"
#include "stages/patterns/GoodEnding.h"
#include "widgets/TalkBox2.h"

namespace game {

namespace {

constexpr int Z_END_SCREEN = 100;

}  // namespace

StageEnd_2Scene::StageEnd_2Scene()
    : StageSceneOf({.music = "Audio_bgm_graveyard_lord.mp3", .slaps = 65535, .replay = false}) {}

// A restart at the fight keeps the king's music.
void StageEnd_2Scene::playBGM() {
    if (!isRestart()) {
        StageSceneOf::playBGM();
    }
}

void StageEnd_2Scene::initPromptLayer() {
    StageSceneOf::initPromptLayer();
    // Set after the base call, because the flag belongs to the layer that call leaves behind.
    getPromptLayer()->needIntroAnim = false;
}

PromptLayer& StageEnd_2Scene::requirePromptLayer() {
    if (!getPromptLayer()) {
        initPromptLayer();
    }
    return *getPromptLayer();
}

std::vector<std::string> StageEnd_2Scene::getPromtImageFileNames() const {
    return {"PromptImage_end_2_part_1.png", "PromptImage_end_2_part_2.png"};
}

void StageEnd_2Scene::vellBegging() {
    // Without the dialog, its frame or the picture there is nothing to hang the plea on, so the
    // whole chain is skipped, banner included.
    PromptLayer* dialog = getPromptLayer();
    if (!dialog || !dialog->getMainFrame() || !dialog->getVell()) {
        return;
    }
    GameObject* vell = dialog->getVell();
    auto* plea = TalkBox2::createBeside(localized("STAGE_END_2_BEGGING"), 180, 14);
    // The box becomes a sibling of the picture, not its child, so its place is worked out from the
    // picture's edges in the parent's coordinates.
    begBox_ = addTo(vell->getParent(), plea, leftTop(vell->getMinX() + 79, vell->getMinY() + 88),
                    vell->getLocalZOrder() + 10);
    plea->getContentLabel()->setFinishedFunc([this] { showIfForgiveDeveloperBanner(); });
    plea->show(0.1f);

    playSound("Audio_vell_cry.mp3");
    tear_ = addTo(vell, GameObject::create("Prompt_vell_slice_tear_0.png"), centered(vell->getCenter()), 1);
    tear_->runAction(repeatForever(animate(numberedFrames("Prompt_vell_slice_tear_%d.png", 0, 3), 0.2f)));
}

void StageEnd_2Scene::showIfForgiveDeveloperBanner() {
    forgiveBanner_ =
        create<YesNoBanner>(localized("STAGE_END_IF_FORGIVE"), [this](bool yes) { forgiveBtnClicked(yes); });
    addChild(forgiveBanner_, Z_PROMPT + 1);
}

void StageEnd_2Scene::forgiveBtnClicked(bool forgive) {
    // The tear's animation repeats forever, so it has to be dropped on either answer; the plea box
    // goes only on a no.
    discard(tear_);
    if (forgive) {
        gotoWithDeveloperEnd();
    } else {
        discard(begBox_);
        getPromptLayer()->notForgive();
    }
    forgiveBanner_->slideAway();
}

void StageEnd_2Scene::gotoWithDeveloperEnd() {
    playMusic("Audio_bgm_end.mp3");
    auto* screen = create<EndScreen>(EndScreenSpec{.title = localized("NORMAL_END"),
                                                   .sentence = localized("STAGE_END_WITH_DEVELOPER_DESC")});
    screen->sentenceStartedFunc = [this] { reportAchievement("EndingNormal"); };
    addChild(screen, Z_END_SCREEN);
}

void StageEnd_2Scene::gotoWorldEnd() {
    reportAchievement("EndingBad");
    playMusic("Audio_bgm_twomoon.mp3", false);
    auto* screen = create<EndScreen>(
        EndScreenSpec{.title = localized("BAD_END"), .sentence = localized("STAGE_END_DESC"), .dark = true});
    screen->sentenceTypedFunc = [this] {
        scheduleOnce("showIfRestartBanner", 0.8f, [this] { showIfRestartBanner(); });
    };
    blackLayer_ = addChild(screen, Z_END_SCREEN);
}

void StageEnd_2Scene::showIfRestartBanner() {
    const auto answered = [](bool goBack) {
        if (goBack) {
            // Raised before leaving, on the object that GoodEnding::get() returns rather than on
            // this scene.
            GoodEnding::get().s_canShowGoodEnd = true;
            StageMap::leaveForStage(1, 3);
        } else {
            StageMap::gotoStartup(true, false);
        }
    };
    // A child of the end screen, so it is drawn over it. blackLayer_ must already be set, which
    // gotoWorldEnd() does before the sentence can finish and the 0.8 seconds pass.
    blackLayer_->addChild(create<YesNoBanner>(localized("STAGE_END_IF_RESTART"), answered), 2);
}

}  // namespace game

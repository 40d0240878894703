/*
 * Passes a stage's results and requests on to its scene, and gives stage code helpers for delays,
 * pictures and talk boxes. A win and a fail share one claim, so the first of them counts and a
 * later one makes no sound and opens no overlay. Going straight to the next stage has a flag of
 * its own and works whether or not a result was claimed.
 */
#include "stage/BaseStageLayer.h"

#include "stage/BaseStageScene.h"
#include "stage/PromptLayer.h"

namespace game {

bool BaseStageLayer::init() {
    scheduleUpdate();
    initBackKeyBoadEvent();
    return loadOwnFiles();
}

void BaseStageLayer::initBackKeyBoadEvent() {
    // parentScene_ is read when the key is pressed, not here, as the scene sets it only once it
    // has been handed the layer.
    MiscUtil::onBackKey(this, [this] { parentScene_->back(); });
}

void BaseStageLayer::gotoFail() {
    if (claimResult()) {
        playSound(FAIL_SOUND);
        parentScene_->gotoFail();
    }
}

void BaseStageLayer::gotoWin() {
    if (claimResult()) {
        playSound(WIN_SOUND);
        parentScene_->gotoWin();
    }
}

void BaseStageLayer::gotoNext() {
    if (!std::exchange(nextRequested_, true)) {
        parentScene_->gotoNext();
    }
}

bool BaseStageLayer::isRestart() const {
    return parentScene_->isRestart();
}

bool BaseStageLayer::isPromptShowing() const {
    const PromptLayer* prompt = parentScene_->getPromptLayer();
    return prompt && prompt->isShowing();
}

void BaseStageLayer::reportAchievement(const std::string& id) const {
    parentScene_->reportAchievement(id);
}

void BaseStageLayer::delayRun(float seconds, std::function<void()> callback) {
    runAction(sequence(delay(seconds), call(std::move(callback))));
}

GameObject* BaseStageLayer::addScenery(const std::string& picture, const Placement& where, int z) {
    return addTo(this, GameObject::create(picture), where, z);
}

// The box is not kept as the layer's current one: each shown box hears the space key itself.
TalkBox* BaseStageLayer::createTalkBox(const TalkBoxSpec& spec) {
    TalkBox* box = TalkBox::create(spec.width, spec.side, spec.altStyle);
    box->setContent(spec.text);
    box->setEmojiFile(spec.emoji);
    box->setAnchorType(spec.anchor);
    box->setStageLayer(this);
    setStageTag(box, spec.step);
    return addChild(box, spec.z);
}

void BaseStageLayer::showTopBanner(const std::string& text, float seconds) const {
    parentScene_->showTopBanner(text, seconds);
}

int BaseStageLayer::getInt(const std::string& name, int fallback) const {
    // A stored 0 comes back as 0; the fallback is only for names that were never set.
    return intMap_.contains(name) ? intMap_.at(name) : fallback;
}

}  // namespace game

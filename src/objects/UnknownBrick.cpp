#include "objects/UnknownBrick.h"

#include "app/AudioManager.h"

namespace game {

// Its frame and its used look are drawn pixel-sharp; the question mark inside stays smooth.
UnknownBrick::UnknownBrick() : GameObject("BrickUnknown_frame.png") {
    setType(TYPE_QUESTION_BRICK);
    setFilter(Filter::Sharp);
}

bool UnknownBrick::init() {
    inner_ = GameObject::create("BrickUnknown_inner.png", this, true, 1);
    if (!GameObject::init() || !inner_) {
        return false;
    }
    inner_->setPosition(getCenter());
    AudioManager::preloadEffect("Audio_gold.mp3");
    return true;
}

void UnknownBrick::shakeIfNeeded() {
    if (isUsed_) {
        return;
    }
    playSound("Audio_gold.mp3");
    // Relative moves, so that a second knock during the bump still leaves the brick where it was.
    const Vec2 bump{0, upsideDown_ ? -10.0f : 10.0f};
    runAction(sequence(moveBy(0.1f, bump), moveBy(0.05f, -bump), call([this] { onKnockEnd(); })));

    auto* gold = addTo(this, engine::create<Sprite>("Gold.png"), centered(24, 72));
    gold->runAction(sequence(moveBy(0.2f, {0, 60}), removeSelf()));
}

void UnknownBrick::onKnockEnd() {
    if (--knocksLeft == 0) {
        showUsedLook();
        knockedFunc();
        showUsedText();
    }
}

void UnknownBrick::forceSolid() {
    showUsedLook();
    showUsedText();
}

void UnknownBrick::showUsedLook() {
    isUsed_ = true;
    inner_->setVisible(false);
    mySetSpriteFrame(usedFrameName);
}

void UnknownBrick::showUsedText() {
    if (usedText.empty()) {
        return;
    }
    if (!label_) {
        label_ = addTo(this, MyLabelTTF::create("", {.size = 24}), centered(getCenter()), 1);
    }
    label_->setString(usedText);
}

}  // namespace game

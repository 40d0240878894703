/*
 * Builds the result card once and then shows and hides it as often as needed. The flag shown_ ties
 * the parts together: show() sets it, hide() clears it, and both the veil and the space key obey
 * it. The button and the space key meet in confirm(), which hides the overlay before it calls
 * back.
 */
#include "stage/NavigationLayer.h"

#include "app/LocalizeManager.h"
#include "app/MiscUtil.h"
#include "widgets/MyAchWithLogoButton.h"

namespace game {

namespace {

constexpr const char* CARD_PICTURE = "FailFrame.png";
constexpr Size CARD{244, 311};
constexpr float MIDDLE = CARD.width / 2;

}  // namespace

NavigationLayer::NavigationLayer(const Content& content, Callback<> confirmed)
    : content_(content),
      confirmed_(std::move(confirmed)),
      mainFrame_(
          addTo(this, Panel::create(CARD_PICTURE, {64, 73, 121, 177}, CARD), centered(screenCenter()), 1)) {
    // The card already exists here, made in the initializer list, because the avatar and the
    // certificate are hung on it.
    initBKG();
    initAvatar();
    initCertificate();
    button_ = MyButton::createCommon(localized(content.buttonTitleKey), 25, 44, [this] { confirm(); });
    addTo(mainFrame_, button_, centered(MIDDLE, 64));
    listenToKeys({.pressed = [this](Key key) {
        // The key listener stays in place while the overlay is hidden, so without the flag a jump
        // in the stage would also confirm.
        if (key == Key::Space && shown_) {
            confirm();
        }
    }});
}

void NavigationLayer::preload() {
    resources().preload(CARD_PICTURE);
}

void NavigationLayer::initBKG() {
    blackLayer_ = addChild(create<LayerColor>(WHITE), -1);
    blackLayer_->setOpacity(0);
    // The veil stays a child when faded out; refusing the touch while hidden leaves it to the
    // stage below.
    blackLayer_->listenToTouches({.swallows = true, .began = [this](const Touch&) { return shown_; }});
}

void NavigationLayer::initAvatar() {
    auto* frame = addTo(mainFrame_, Panel::create("AvatarFrame.png", {20, 20, 15, 15}, {58, 58}),
                        centered(MIDDLE, CARD.height - 3));
    emoji_ = addTo(frame, create<GameObject>(), centered(frame->getCenter()), 1);
}

void NavigationLayer::initCertificate() {
    float bottom = CARD.height;
    // Hangs each item under the one before and remembers its lower edge. The first label has its
    // top at 311 - 60 = 251; a negative gap such as -9 moves an item up over its predecessor by 9
    // points.
    const auto stack = [this, &bottom](auto* item, float gap) {
        bottom = addTo(mainFrame_, item, middleTop(MIDDLE, bottom - gap))->getMinY();
        return item;
    };
    stack(MyLabelTTF::create("IQ", {.size = 18}), 60);
    stack(GameObject::create("Fail_number_frame.png"), 4);
    iqCountLabel_ = stack(MyLabelTTF::create("250", {.size = 60, .font = FIGURE_FONT}), -1);
    // The flip comes after the lower edge has been read, so it does not shift the next line.
    stack(GameObject::create("Fail_number_frame.png"), -9)->setScaleY(-1);
    stack(MyLabelTTF::create(localized("FAIL_CER"), {.size = 13}), 4);
}

void NavigationLayer::initDropBtnWithReplay(const Callback<>& replayFunc) {
    // A top at height 5 tucks the button 5 points under the card's lower edge.
    dropBtn_ = addTo(mainFrame_, MyAchWithLogoButton::create(localized("REPLAY"), "Thumb_replay.png"),
                     middleTop(MIDDLE, 5));
    dropBtn_->setClickedFunc([this, replayFunc] {
        hide();
        replayFunc();
    });
}

void NavigationLayer::show(int /*currentIQ*/) {
    shown_ = true;
    mainFrame_->popIn();
    // Stopped first, here and on hiding, or a fade still running from before would end over the new one.
    blackLayer_->stopAllActions();
    blackLayer_->runAction(fadeTo(0.3f, 200));
    enableButtons(true);
    refreshEmoji();
}

void NavigationLayer::hide() {
    // A second call ends here, so the fade is not started again.
    if (!std::exchange(shown_, false)) {
        return;
    }
    blackLayer_->stopAllActions();
    blackLayer_->runAction(fadeOut(0.2f));
    mainFrame_->setVisible(false);
    enableButtons(false);
}

void NavigationLayer::refreshEmoji() {
    lastEmojiIndex_ = MiscUtil::getRandomOtherThan(lastEmojiIndex_, content_.emojiCount);
    // The index counts from 0 but the pictures from 1: index 0 asks for picture 1.
    emoji_->mySetSpriteFrame(formatText(content_.emojiPattern, lastEmojiIndex_ + 1));
}

void NavigationLayer::enableButtons(bool enabled) {
    button_->setTouchEnabled(enabled);
    // Null unless initDropBtnWithReplay() has been called.
    if (dropBtn_) {
        dropBtn_->setTouchEnabled(enabled);
    }
}

void NavigationLayer::confirm() {
    hide();
    confirmed_();
}

}  // namespace game

/*
 * Builds and runs the hint dialog, where the player opens the hint pages either by slapping Vell
 * often enough or by paying. Both ways meet in showPromptContent. The dialog is built once and
 * starts hidden; show and hide switch it, and the slap gesture checks that state both when a touch
 * begins and when it ends. With an ending host set, slaps are no longer counted and lead to talk
 * instead of pages.
 */
#include "stage/PromptLayer.h"

#include "app/Animation.h"
#include "app/CooUtil.h"
#include "app/LocalizeManager.h"
#include "app/MiscUtil.h"
#include "app/Saved.h"
#include "stage/PromptPages.h"
#include "stage/PromptPaySide.h"

namespace game {

namespace {

constexpr Size FRAME{550, 330};
constexpr float MIDDLE = FRAME.width / 2;
constexpr int Z_CONTENT = 10;
constexpr int Z_DEMO = 13;
constexpr int Z_PAGES = 20;
constexpr int Z_FRONT = 30;

/// A slap may start this many points away from Vell, and must travel this far on both axes.
constexpr float SLAP_REACH = 80;
constexpr float SLAP_TRAVEL = 20;
constexpr int SLAP_TIP_COUNT = 4;

}  // namespace

// The host is kept by reference and asked again later, so it must outlive the dialog. The order of
// the steps matters: the slap side is placed from the heading's label, the pay side from the
// separator, and the closing hide needs the back button and the pay side to exist.
PromptLayer::PromptLayer(PromptHost& host) : host_(host), slapsLeft_(host.getNeedSlapCount()) {
    initBackdrop();
    mainFrame_ =
        addTo(this, Panel::create("BoxFrame.png", {24, 26, 80, 25}, FRAME), centered(screenCenter()), 1);
    initHeading();
    initSlapSide();
    initPaySide();
    backBtn_ = addTo(mainFrame_, MyButton::createCommon(localized("BACK_TITLE"), 20, 45, [this] { hide(); }),
                     centered(MIDDLE, 37), Z_FRONT);
    initSlapGesture();
    takeIntroDemo();
    hide();
}

void PromptLayer::initBackdrop() {
    // The sheet is white in spite of its name. It lies below the frame; show fades it in to an
    // opacity of 200 and hide sets it back to 0.
    blackLayer_ = addChild(create<LayerColor>(WHITE), -1);
    MiscUtil::applyOverrideTouchBelow(blackLayer_);
}

void PromptLayer::initHeading() {
    titleBook_ = GameObject::create("Thumb_book.png");
    // The frame is 20 points wider than the book picture. It is centred 3 points below the
    // dialog's top edge, so with its height of 58 it sticks out 26 points above it.
    auto* title = Panel::create("AvatarFrame.png", {20, 20, 15, 15}, {titleBook_->myGetWidth() + 20, 58});
    addTo(mainFrame_, title, centered(MIDDLE, FRAME.height - 3), Z_FRONT);
    addTo(title, titleBook_, centered(title->getCenter()), 1);

    descLbl_ = addTo(mainFrame_, MyLabelTTF::create(localized("PROMPT_WAYS"), {.size = 18}),
                     middleTop(MIDDLE, FRAME.height - 40), Z_CONTENT);
    sep_ = addTo(mainFrame_, create<LayerColor>(BLACK, Size{2, 144}),
                 middleTop(MIDDLE, descLbl_->getMinY() - 15), Z_CONTENT);
}

void PromptLayer::initSlapSide() {
    auto* heading = addTo(mainFrame_, MyLabelTTF::create(localized("PROMPT_WAY_1"), {.size = 18}),
                          leftTop(33, descLbl_->getMinY() - 15), Z_CONTENT);
    vell_ = addTo(mainFrame_, GameObject::create("Prompt_vell.png"), leftTop(33, heading->getMinY() - 14),
                  Z_CONTENT);
    vell_->setNeedSyncChildOpacity(false);
    // The cuff is a child of Vell, so it turns with him when showSlap mirrors him.
    cuff_ = GameObject::create("Prompt_cuff.png", vell_, false, 2);
    cuff_->setPosition({62, 51});

    countRemainLabel_ = mainFrame_->addChild(MyLabelTTF::create("", {.size = 16}), Z_CONTENT);
    slapTipsLabel_ = MyLabelTTF::create(localized("PROMPT_DEVELOPER"),
                                        {.size = 13, .dimensions = {150, 50}, .vAlign = VAlign::Top});
    addTo(mainFrame_, slapTipsLabel_, centered(vell_->getMidX(), vell_->getMinY() - 29), Z_CONTENT);

    arrow_ = GameObject::create("Arrow_lt_to_rb.png", mainFrame_, false, Z_DEMO);
    arrow_->setPosition(vell_->getPosition());
    finger_ = GameObject::create("Finger.png", mainFrame_, false, Z_DEMO);
    // Positions and swipes then refer to a spot near the top left of the picture and not to its
    // middle.
    finger_->setAnchorPoint({0.26f, 0.9f});
}

void PromptLayer::initPaySide() {
    // The separator is 2 points wide and centred at 275, so the pay side starts at 276 + 23 = 299.
    rightLayer_ = mainFrame_->addChild(
        create<PromptPaySide>(Vec2{sep_->getBoundingBox().maxX() + 23, descLbl_->getMinY() - 15}), Z_CONTENT);
    rightLayer_->paidFunc = [this] { showPromptContent(); };
    // The function is looked up at the moment of the touch, so it may be set after the dialog is
    // built.
    rightLayer_->catTouchedFunc = [this] { catTouchedFunc(); };
}

void PromptLayer::initSlapGesture() {
    const auto isNearVell = [this](const Touch& touch) {
        return isShowing_ && slapEnabled_ && !promptContentLayer_ &&
               CooUtil::isNodeContainsTouch(vell_, touch, SLAP_REACH, SLAP_REACH);
    };
    const auto slapIfDiagonal = [this](const Touch& touch) {
        const auto [dx, dy] = touch.travel();
        // Asked again at the end: a swipe begun before the pages opened or the dialog closed slaps nothing.
        if (std::abs(dx) > SLAP_TRAVEL && std::abs(dy) > SLAP_TRAVEL && isShowing_ && slapEnabled_ &&
            !promptContentLayer_) {
            slap(dx > 0);
        }
    };
    vell_->listenToTouches({.swallows = true, .began = isNearVell, .ended = slapIfDiagonal});
}

void PromptLayer::takeIntroDemo() {
    needIntroAnim = Saved::slapDemosLeft.get() > 0;
    if (needIntroAnim) {
        // One demo is used up when the dialog is built, whether or not it is ever shown, and saved
        // at once.
        Saved::slapDemosLeft.add(-1);
        settings().flush();
    }
}

void PromptLayer::show() {
    isShowing_ = true;
    refreshCountRemainLabel();
    rightLayer_->refreshCoinLabel();
    mainFrame_->popIn();
    blackLayer_->setVisible(true);
    blackLayer_->runAction(fadeTo(0.3f, 200));
    setControlsEnabled(true);
    // Taking the flag here makes the demo play only the first time this dialog is shown.
    if (std::exchange(needIntroAnim, false)) {
        beginAnim();
    }
}

void PromptLayer::hide() {
    isShowing_ = false;
    // A fade still running from show would raise the opacity again after it is set to 0.
    blackLayer_->stopAllActions();
    blackLayer_->setOpacity(0);
    blackLayer_->setVisible(false);
    mainFrame_->setVisible(false);
    setControlsEnabled(false);
    // The pages are thrown away, so the next show starts with the two ways to open them.
    discard(promptContentLayer_);
}

void PromptLayer::setControlsEnabled(bool enabled) {
    backBtn_->setTouchEnabled(enabled);
    // In the ending the pay side stays off, while the back button goes on working.
    rightLayer_->setTouchEnabled(enabled && !endingHost_);
}

// Shows a swipe from the top right down to the left, then one from the top left down to the right.
// The arrow is mirrored before the first and turned back before the second. Each finger position
// is worked out when its step runs, not when the sequence is built, so it follows the arrow as it
// then stands. A swipe lasts 0.8 seconds, and the delay of at least 1 second after it lets it
// finish.
void PromptLayer::beginAnim() {
    const auto aim = [this](float scaleX) { return call([this, scaleX] { arrow_->setScaleX(scaleX); }); };
    const auto swipe = [this](Corner from, Vec2 distance) {
        return call([=, this] {
            finger_->setPosition(CooUtil::getPointInCorner(arrow_, from));
            finger_->setVisible(true);
            finger_->runAction(moveBy(0.8f, distance));
        });
    };
    arrow_->runAction(sequence(delay(0.5f), aim(-1), appear(), delay(0.3f),
                               swipe(Corner::TopRight, {-86, -99}), delay(1), aim(1), delay(0.5f),
                               swipe(Corner::TopLeft, {86, -99}), delay(1.3f), vanish(),
                               call([this] { finger_->setVisible(false); })));
}

void PromptLayer::slap(bool toRight) {
    if (endingHost_) {
        showSlap(toRight);
        playSound("Audio_slap.mp3");
        refreshEndTalkBox();
        return;
    }
    // Reached with 0 only if the host asks for no slaps at all; the slap is then ignored.
    if (slapsLeft_ <= 0) {
        return;
    }
    showSlap(toRight);
    --slapsLeft_;
    // The unlock sound is picked with the slap's and so plays just before the pages open, in the same frame.
    playSound(slapsLeft_ > 0 ? "Audio_slap.mp3" : "Audio_unlock.mp3");
    // With 3 slaps needed, the first two only count down. The third opens the pages and sets the
    // count back to 3, before the label is refreshed, so the label shows the new count and not 0.
    if (slapsLeft_ == 0) {
        showPromptContent();
        slapsLeft_ = host_.getNeedSlapCount();
    }
    refreshCountRemainLabel();
}

void PromptLayer::showSlap(bool toRight) {
    vell_->setScaleX(toRight ? 1 : -1);
    lastTipIndex_ = MiscUtil::getRandomOtherThan(lastTipIndex_, SLAP_TIP_COUNT);
    // The index counts from 0 and the text keys from 1, so index 0 shows PROMPT_SLAP_TIPS_1.
    slapTipsLabel_->setString(localized(formatText("PROMPT_SLAP_TIPS_%d", lastTipIndex_ + 1)));
    cuff_->setVisible(true);
    cuff_->setOpacity(255);
    // Without this, a slap within 3 seconds of the last would leave two fades working on the cuff
    // at once.
    cuff_->stopAllActions();
    cuff_->runAction(fadeOut(3));
}

void PromptLayer::refreshCountRemainLabel() {
    countRemainLabel_->setString(localized("PROMPT_COUNT_LEFT", slapsLeft_));
    // Placed again after each change of text, so that the left edge stays 10 points from Vell
    // however wide the new text is.
    place(countRemainLabel_, leftMiddle(vell_->getMaxX() + 10, vell_->getMidY() + 3));
}

void PromptLayer::showPromptContent() {
    constexpr Vec2 CORNER{20, 25};
    host_.reportAchievement("Prompt");
    // The slap demo stops when the pages open, or its finger would go on swiping over them.
    arrow_->stopAllActions();
    arrow_->setVisible(false);
    finger_->setVisible(false);
    // Pages that are already open are left as they are; only the book in the title plays again.
    if (!promptContentLayer_) {
        promptContentLayer_ =
            create<PromptPages>(host_.getPromtImageFileNames(), screenCenter().x - MIDDLE + CORNER.x);
        addTo(mainFrame_, promptContentLayer_, leftBottom(CORNER), Z_PAGES);
    }
    titleBook_->stopAllActions();
    titleBook_->setScale(0.8f);
    // The frames play at 0.8 of the size; then the book's own picture and full size come back in
    // one instant. Stopping the old actions first keeps an earlier run from restoring them too
    // soon.
    titleBook_->runAction(sequence(animate(numberedFrames("Stage4_screen_lock_%d.png", 1, 3), 0.4f),
                                   showPicture("Thumb_book.png"), scaleTo(0, 1)));
}

}  // namespace game

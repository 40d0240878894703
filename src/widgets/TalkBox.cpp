#include "widgets/TalkBox.h"

#include "app/StringUtil.h"
#include "widgets/TypeWriterTTF.h"

namespace game {

namespace {

constexpr const char* TYPING = "typing";
constexpr float SLIDE_DISTANCE = 15;
/// A left bubble is to be narrowed until it ends 5 points inside the screen, however little room that leaves;
/// with less room than this it is not narrowed at all, as its text would break every few letters: it runs off
/// the edge instead.
constexpr float NARROWEST = 120;

std::string sidePicture(Side side, bool altStyle) {
    return formatText("TalkBox_%s_%d.png", side == Side::Left ? "left" : "right", altStyle ? 2 : 1);
}

}  // namespace

TalkBox::TalkBox(float width, const std::string& picture, Rect capInsets)
    : Panel(picture, capInsets), boxWidth_(width) {}

bool TalkBox::init() {
    btnGoOn_ = engine::create<Sprite>("PromptGoOn_1.png");
    if (!Panel::init() || !btnGoOn_) {
        return false;
    }
    setContentSize({boxWidth_, 0});
    setOpacity(0);
    scheduleUpdate();

    addChild(btnGoOn_, 1);
    btnGoOn_->setVisible(false);
    btnGoOn_->runAction(repeatForever(animate({"PromptGoOn_1.png", "PromptGoOn_2.png"}, 0.2f)));

    listenToTouches({.began = [this](const Touch&) {
        if (isShowing_) {
            tapped();
        }
        return false;
    }});
    listenToKeys({.pressed = [this](Key key) {
        if (key == Key::Space) {
            tapped();
        }
    }});
    return true;
}

TalkBox* TalkBox::create(float width, Side side, bool altStyle) {
    TalkBox* box = create(width, sidePicture(side, altStyle), {});
    if (box) {
        box->direction_ = side;
        box->altStyle = altStyle;
        box->hasSidePictures_ = true;
    }
    return box;
}

TalkBox* TalkBox::create(float width, const std::string& picture, Rect capInsets) {
    return engine::create<TalkBox>(width, picture, capInsets);
}

void TalkBox::turnTo(Side side) {
    if (side == direction_ || !hasSidePictures_) {
        return;
    }
    direction_ = side;
    setPicture(sidePicture(side, altStyle));
    setAnchorType(side == Side::Left ? AnchorType::LeftBottom : AnchorType::RightBottom);
    if (contentLabel_) {
        layOut();
    } else {
        setContentSize({boxWidth_, 0});
    }
}

void TalkBox::setAnchorType(AnchorType type) {
    setAnchorPoint({type == AnchorType::RightBottom ? 1.0f : 0.0f, 0});
}

void TalkBox::setPosition(Vec2 position) {
    anchorPosition_ = position;
    Node::setPosition(position);
}

void TalkBox::setContent(const std::string& text, float width, HAlign hAlign, VAlign vAlign) {
    text_ = text;
    if (width > 0) {
        boxWidth_ = width;
    }
    if (!contentLabel_) {
        contentLabel_ = addChild(MyLabelTTF::create("", {.size = fontSize}), 1);
    }
    contentLabel_->setAlignment(hAlign, vAlign);
    contentLabel_->setString("");
    layOut();
}

void TalkBox::layOut() {
    const std::string shown = contentLabel_->getString();
    contentLabel_->setWrappedString(text_, boxWidth_ - 40);
    contentLabel_->setString(shown);
    setContentSize({boxWidth_, contentLabel_->myGetHeight() + 75});
    contentLabel_->setPosition({boxWidth_ / 2 + 2, (myGetHeight() - 27) / 2 + 18});
    btnGoOn_->setPosition({boxWidth_ - 30, 34});
    placeEmoji();
}

void TalkBox::setEmojiFile(const std::string& file) {
    if (file.empty()) {
        return;
    }
    // One face sprite is kept and shown a new picture, rather than made anew each time: it looks the same.
    if (!emoji_) {
        emoji_ = addChild(engine::create<Sprite>(), 1);
        emoji_->setOpacity(0);
    }
    emoji_->setPicture(file);
    placeEmoji();
}

void TalkBox::placeEmoji() {
    if (!emoji_) {
        return;
    }
    const bool onTheLeft = altStyle == (direction_ == Side::Left);
    const float left = altStyle ? 18 : 20;
    emoji_->setPosition({onTheLeft ? left : myGetWidth() - 18, myGetHeight() - 2});
}

// A left bubble is narrowed only when shown, where its place is final, rather than when its text is set.
bool TalkBox::narrowToScreen() {
    const Rect box = getWorldBoundingBox();
    const float room = visibleSize().width - 5 - box.x;
    if (direction_ != Side::Left || box.maxX() <= visibleSize().width || room < NARROWEST) {
        return false;
    }
    boxWidth_ = room;
    return true;
}

void TalkBox::balance() {
    Node::setPosition(anchorPosition_);
    if (!autoBalance) {
        return;
    }
    // Laid out again at once, so the narrower width shows now and not only with the next text.
    if (narrowToScreen()) {
        layOut();
    }
    keepBelowTop();
}

void TalkBox::keepBelowTop() {
    const float excess = getWorldBoundingBox().maxY() - (visibleSize().height - 35);
    setPositionY(getPositionY() - std::max(excess, 0.0f));
}

void TalkBox::show(float fadeTime, bool typewriter, bool animated, float interval) {
    // A fade or slide still running from the last line would fight the new one.
    stopAction(fade_);
    balance();
    isShowing_ = true;
    shownCount_ = 0;
    btnGoOn_->setVisible(false);
    if (typewriter) {
        schedule(TYPING, typingInterval(interval), [this] { typeNext(); });
    } else {
        showFull();
    }
    setOpacity(animated ? 0 : 255);
    if (animated) {
        slideIn(fadeTime);
    }
    contentLabel_->stopAllActions();
    contentLabel_->setOpacity(255);
}

void TalkBox::slideIn(float fadeTime) {
    const Vec2 sideways{direction_ == Side::Left ? SLIDE_DISTANCE : -SLIDE_DISTANCE, 0};
    const Vec2 slide = showFromBottom ? Vec2{0, SLIDE_DISTANCE} : sideways;
    Node::setPosition(getPosition() - slide);
    fade_ = spawn(fadeIn(fadeTime), moveBy(0.5f, slide));
    runAction(fade_);
}

void TalkBox::typeNext() {
    if (shownCount_ < characterCount()) {
        contentLabel_->setString(StringUtil::getContentByLength(text_, ++shownCount_));
    } else {
        finishTyping();
    }
}

// Unlike show(), this does not put the bubble back in its place: a tap during the slide-in would make it
// end the slide off its place.
void TalkBox::showFull() {
    if (shownCount_ < characterCount()) {
        shownCount_ = characterCount();
        contentLabel_->setString(text_);
        finishTyping();
    }
}

// The arrow shows before the callback at the end of typing too, not after it: no callback changes the arrow.
void TalkBox::finishTyping() {
    unschedule(TYPING);
    btnGoOn_->setVisible(goOnEnabled);
    typeFinishedFunc();
}

void TalkBox::hide(float time) {
    isShowing_ = false;
    stopAllActions();
    fade_ = fadeOut(time);
    runAction(fade_);
    contentLabel_->runAction(fadeOut(time));
}

void TalkBox::tapped() {
    if (isTypeWriterRunning() && canSkipTyping) {
        showFull();
        return;
    }
    if (!canGoOn() || !goOnEnabled) {
        return;
    }
    // A tap may come between the last character and the tick that reports it. That tick would come after
    // going on, and report the end of a line already gone; so the typing is finished here first.
    if (isScheduled(TYPING)) {
        finishTyping();
    }
    if (!keepAfterGoOn) {
        hide(0);
    }
    if (stageLayer_) {
        stageLayer_->talkBoxSaidGoOn(this);
    }
    goOnFunc();
}

int TalkBox::characterCount() const {
    return StringUtil::getRealLengh(text_);
}

void TalkBox::update(float /*dt*/) {
    for (Node* child : getChildren()) {
        if (child != contentLabel_) {
            child->setOpacity(getOpacity());
        }
    }
}

}  // namespace game

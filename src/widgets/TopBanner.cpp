/*
 * Keeps a banner waiting just above the screen, slides it down by its own height to show it and
 * moves it back up to hide it.
 */
#include "widgets/TopBanner.h"

namespace game {

namespace {

constexpr const char* HIDE = "hide";

Vec2 aboveTheScreen() {
    return {visibleSize().width / 2, visibleSize().height};
}

}  // namespace

TopBanner::TopBanner(float width, const std::string& picture, Rect capInsets)
    : Panel(picture, capInsets), bannerWidth_(width) {
    // Anchored at the middle of its lower edge, the banner is wholly out of sight when placed at
    // the screen's upper edge.
    setAnchorPoint({0.5f, 0});
}

TopBanner* TopBanner::create(float width) {
    return engine::create<TopBanner>(width);
}

void TopBanner::setContent(const std::string& text) {
    if (!contentLabel_) {
        contentLabel_ = addChild(MyLabelTTF::create("", {.size = 20}), 1);
    }
    contentLabel_->setWrappedString(text, bannerWidth_ - 80);
    // A label 50 high gives a banner 76 high; at 34 or less it stays at 60.
    setContentSize({bannerWidth_, std::max(60.0f, contentLabel_->myGetHeight() + 26)});
    contentLabel_->setPosition(getCenter());
}

void TopBanner::show(float time, float stay) {
    isShown_ = true;
    stopAllActions();
    // A hide left from an earlier show would cut this one short.
    unschedule(HIDE);
    setPosition(aboveTheScreen());
    runAction(moveBy(time, {0, -myGetHeight()}));
    if (stay > 0) {
        scheduleOnce(HIDE, stay, [this] { hide(); });
    }
}

void TopBanner::hide() {
    if (std::exchange(isShown_, false)) {
        // A slide-in still running is stopped, or the two moves would add up and leave the banner astray.
        stopAllActions();
        runAction(moveTo(0.5f, aboveTheScreen()));
    }
}

}  // namespace game

/*
 * Covers the screen with two panels and, after a pause, slides them apart; the left panel's action
 * ends by calling finishedFunc. The base class runs the sequence, while two virtual methods let a
 * subclass change the opening time and react to drags. The panels must exist before initAnim and
 * initListner, which use them.
 */
#include "stage/TransitionLayer.h"

#include "app/CooUtil.h"
#include "objects/GameObject.h"

namespace game {

namespace {

constexpr float PAUSE = 0.6f;
/// From a panel's inner edge to its avatar, in points.
constexpr float AVATAR_INSET = 128;
constexpr float SWIPE_DISTANCE = 100;

void addAvatar(Panel* panel, const Placement& where, const std::string& emoji) {
    auto* avatar = addTo(panel, GameObject::create("Transition_avatar.png"), where, 1);
    addTo(avatar, GameObject::create(emoji), centered(avatar->getCenter()), 1);
}

}  // namespace

bool TransitionLayer::init() {
    const auto [width, height] = visibleSize();
    // Each panel is 42 points wider than half the screen, so the two overlap in the middle: at a
    // width of 800 both are 442 wide and share 84.
    const Size panel{width / 2 + 42, height};
    leftFrame_ =
        addTo(this, Panel::create("Transition_left.png", {96, 0, 45, 480}, panel), leftBottom(0, 0), 1);
    addAvatar(leftFrame_, rightMiddle(panel.width - AVATAR_INSET, height / 2), "Transition_emoji_1.png");
    rightFrame_ =
        addTo(this, Panel::create("Transition_right.png", {90, 0, 36, 480}, panel), rightBottom(width, 0), 1);
    addAvatar(rightFrame_, leftMiddle(AVATAR_INSET, height / 2), "Transition_emoji_2.png");
    initAnim();
    initListner();
    return true;
}

void TransitionLayer::initAnim() {
    const Vec2 outwards{leftFrame_->myGetWidth(), 0};
    leftFrame_->runAction(
        sequence(delay(PAUSE), moveBy(getOpeningTime(), -outwards), call([this] { finishedFunc(); })));
    rightFrame_->runAction(sequence(delay(PAUSE), moveBy(getOpeningTime(), outwards)));
}

void TransitionLayer::initListner() {
    const auto isOnCurtain = [this](const Touch& touch) {
        return CooUtil::isNodeContainsTouch(leftFrame_, touch) ||
               CooUtil::isNodeContainsTouch(rightFrame_, touch);
    };
    const auto drag = [this](const Touch& touch) { applyDragLogic(touch); };
    listenToTouches({.swallows = true, .began = isOnCurtain, .moved = drag});
    listenToTouches({.moved = drag});
}

float TransitionLayer2::getOpeningTime() const {
    // Twice the panel's width divided by a speed, less the pause. On a screen 800 wide that is 884
    // / 245 - 0.6, about 3 seconds. The divisor is positive only on screens wider than 310 points.
    return 2 * getLeftFrame()->myGetWidth() / ((visibleSize().width + 90) / 2 - 200) - PAUSE;
}

void TransitionLayer2::applyDragLogic(const Touch& touch) {
    const Vec2 outwards{getLeftFrame()->myGetWidth(), 0};
    // The flag is exchanged only after the distance test passes, so a short drag does not use up
    // the panel's one swipe. The swipe does not touch the opening sequence, so finishedFunc still
    // comes at its usual time.
    if (touch.travel().x < -SWIPE_DISTANCE && !std::exchange(leftOpened_, true)) {
        getLeftFrame()->runAction(moveBy(0.5f, -outwards));
    }
    if (touch.travel().x > SWIPE_DISTANCE && !std::exchange(rightOpened_, true)) {
        getRightFrame()->runAction(moveBy(0.5f, outwards));
    }
}

}  // namespace game

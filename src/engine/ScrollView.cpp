/*
 * Moves a container node inside a clipped window. Touches and the wheel go through scrollBy() to
 * setContentOffset(), which holds the container within its ends and tells the delegate. Drags are
 * also summed until the next update(), which turns them into a speed while the finger is down and
 * spends that speed as a glide afterwards.
 */
#include "engine/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/Actions.h"
#include "engine/DrawList.h"

namespace engine {

namespace {

/// A finger may wobble this many points and still be tapping.
constexpr float DRAG_THRESHOLD = 7;
constexpr float SPEED_KEPT_PER_TICK = 0.95f;
constexpr float RESTING_SPEED = 0.5f;
constexpr float GLIDE_TIME = 0.15f;
/// A third of a row of the stage select.
constexpr float POINTS_A_NOTCH = 60;

float length(Vec2 distance) {
    return std::hypot(distance.x, distance.y);
}

/// Content smaller than the view stays at the view's left and top.
Vec2 withinEnds(Vec2 offset, Size view, Size content) {
    // A view of 100 and content of 300 give a slack of -200, so the offset runs from -200 to 0.
    // Content 40 high leaves 60, and y is pinned there, at the top.
    const Vec2 slack{view.width - content.width, view.height - content.height};
    return {std::clamp(offset.x, std::min(slack.x, 0.0f), 0.0f),
            std::clamp(offset.y, slack.y, std::max(slack.y, 0.0f))};
}

}  // namespace

ScrollView::ScrollView(Size viewSize, Direction direction)
    : direction_(direction), container_(addChild(create<Node>())) {
    setContentSize(viewSize);
    container_->setContentSize(viewSize);
    listenToTouches({
        .began = [this](const Touch& touch) { return grab(touch); },
        .moved = [this](const Touch& touch) { drag(touch); },
        .ended = [this](const Touch&) { held_ = false; },
        .wheeled = [this](Vec2 location, Vec2 notches) { return turn(location, notches); },
    });
    scheduleUpdate();
}

void ScrollView::setContentOffset(Vec2 offset) {
    container_->setPosition(withinEnds(offset, getContentSize(), container_->getContentSize()));
    if (delegate_) {
        delegate_->scrollViewDidScroll(*this);
    }
}

void ScrollView::glideToContentOffset(Vec2 offset) {
    container_->stopAllActions();
    // The move sets the container's position directly, so the closing call is what applies the
    // limits and tells the delegate.
    container_->runAction(
        sequence(moveTo(GLIDE_TIME, offset), call([this, offset] { setContentOffset(offset); })));
}

bool ScrollView::grab(const Touch& touch) {
    // One touch holds the view at a time; a second is refused until the first ends.
    if (held_) {
        return false;
    }
    touchMoved_ = false;
    speed_ = {};
    held_ = touchEnabled_ && isVisible() && getWorldBoundingBox().contains(touch.location);
    return held_;
}

void ScrollView::drag(const Touch& touch) {
    // Once set, this stays set for the rest of the touch, even if the finger returns to where it
    // began.
    touchMoved_ = touchMoved_ || length(alongAxis(touch.travel())) > DRAG_THRESHOLD;
    if (touchMoved_) {
        // Summed, because several moves may arrive between two ticks.
        draggedThisTick_ = draggedThisTick_ + alongAxis(touch.delta());
        scrollBy(alongAxis(touch.delta()));
    }
}

// A wheel turned away from the player brings what lies above, or to the left, into view.
bool ScrollView::turn(Vec2 location, Vec2 notches) {
    if (!touchEnabled_ || !isVisible() || !getWorldBoundingBox().contains(location)) {
        return false;
    }
    const Vec2 distance =
        direction_ == Direction::Horizontal ? Vec2{notches.y - notches.x, 0} : Vec2{0, -notches.y};
    // Ends a glide, which would otherwise carry on after the wheel's step.
    speed_ = {};
    scrollBy(distance * POINTS_A_NOTCH);
    return true;
}

Vec2 ScrollView::alongAxis(Vec2 distance) const {
    return direction_ == Direction::Horizontal ? Vec2{distance.x, 0} : Vec2{0, distance.y};
}

void ScrollView::scrollBy(Vec2 distance) {
    setContentOffset(getContentOffset() + distance);
}

void ScrollView::update(float /*dt*/) {
    const Vec2 dragged = std::exchange(draggedThisTick_, {});
    if (held_) {
        // Averaged, so that a finger that rests before it lets go throws nothing.
        speed_ = (speed_ + dragged) / 2;
    } else if (length(speed_) > RESTING_SPEED) {
        // Speed counts points a tick, whatever dt is. Starting at 10, the glide covers about 190
        // points in 59 ticks.
        scrollBy(speed_);
        speed_ = speed_ * SPEED_KEPT_PER_TICK;
    }
}

void ScrollView::visit(DrawList& frame, const Transform& parentToScreen) {
    const std::optional<Rect> outerClip = frame.clip();
    if (clips_) {
        frame.setClip(parentToScreen.apply(getBoundingBox()));
    }
    Layer::visit(frame, parentToScreen);
    // Without this, whatever is drawn next would be cut to this window.
    frame.setClip(outerClip);
}

}  // namespace engine

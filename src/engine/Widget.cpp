/*
 * Turns raw touches into presses for derived widgets. An accepted touch is remembered by its id,
 * and later events of other touches are ignored. The highlight follows whether the finger is over
 * the widget, and on release it decides between Ended and Cancelled.
 */
#include "engine/Widget.h"

namespace engine {

Widget::Widget()
    : listener_(listenToTouches({
          .swallows = true,
          .began = [this](const Touch& touch) { return press(touch); },
          .moved = [this](const Touch& touch) { drag(touch); },
          .ended = [this](const Touch& touch) { release(touch, TouchEvent::Ended); },
          .cancelled = [this](const Touch& touch) { release(touch, TouchEvent::Cancelled); },
      })) {
    setAnchorPoint({0.5f, 0.5f});
}

void Widget::setEnabled(bool enabled) {
    enabled_ = enabled;
    onStateChanged();
}

// The touch is forgotten before the handlers run, so a handler that calls this again finds no
// press and Cancelled is not reported twice.
void Widget::cancelPress() {
    if (pressingTouch_) {
        pressingTouch_.reset();
        setHighlighted(false);
        onTouchEvent(TouchEvent::Cancelled);
    }
}

bool Widget::contains(const Touch& touch) const {
    return Rect::of({}, getContentSize()).contains(convertToNodeSpace(touch.location));
}

// onStateChanged is called only on a real change, so dragging within the widget does not repeat
// it.
void Widget::setHighlighted(bool highlighted) {
    if (std::exchange(highlighted_, highlighted) != highlighted) {
        onStateChanged();
    }
}

bool Widget::press(const Touch& touch) {
    if (!isVisible() || !enabled_ || !touchEnabled_ || !contains(touch)) {
        return false;
    }
    pressingTouch_ = touch.id;
    setHighlighted(true);
    onTouchEvent(TouchEvent::Began);
    return true;
}

void Widget::drag(const Touch& touch) {
    if (pressingTouch_ == touch.id) {
        setHighlighted(contains(touch));
        onTouchEvent(TouchEvent::Moved);
    }
}

void Widget::release(const Touch& touch, TouchEvent event) {
    if (pressingTouch_ != touch.id) {
        return;
    }
    // A finger last seen outside has cleared the highlight, and a widget may have been disabled
    // during the press; neither may count as a click.
    if (event == TouchEvent::Cancelled || !highlighted_ || !enabled_ || !touchEnabled_) {
        cancelPress();
        return;
    }
    pressingTouch_.reset();
    setHighlighted(false);
    onTouchEvent(TouchEvent::Ended);
}

}  // namespace engine

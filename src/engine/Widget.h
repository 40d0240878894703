#pragma once

#include "engine/Node.h"

namespace engine {

enum class TouchEvent { Began, Moved, Ended, Cancelled };

/// A node that one finger at a time can press, placed by its centre. A press that is released elsewhere
/// counts as cancelled. A widget that is itself hidden takes no touch; its ancestors are not asked.
class Widget : public Node {
public:
    Widget();

    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    /// A disabled widget takes no touch and looks it.
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    void setSwallowTouches(bool swallows) { listener_->swallows = swallows; }
    /// Gives up the present press; the rest of that touch is ignored.
    void cancelPress();

protected:
    bool isHighlighted() const { return highlighted_; }
    virtual void onTouchEvent(TouchEvent /*event*/) {}
    virtual void onStateChanged() {}

private:
    bool contains(const Touch& touch) const;
    void setHighlighted(bool highlighted);
    bool press(const Touch& touch);
    void drag(const Touch& touch);
    void release(const Touch& touch, TouchEvent event);

    TouchListener* listener_;
    std::optional<int> pressingTouch_;
    bool touchEnabled_ = true;
    bool enabled_ = true;
    bool highlighted_ = false;
};

}  // namespace engine

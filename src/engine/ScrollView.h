#pragma once

#include "engine/Layer.h"

namespace engine {

class ScrollView;

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView& view) = 0;
};

/// A window onto a larger container, which a finger drags along one axis, and the mouse wheel turns. It
/// glides on when let go and stops at the container's ends. Its content size is that of the window.
class ScrollView : public Layer {
public:
    enum class Direction { Horizontal, Vertical };

    ScrollView(Size viewSize, Direction direction);

    /// The parent for what scrolls. Its content size says how far.
    Node* getContainer() const { return container_; }
    /// The container's position: 0 or less on both axes.
    Vec2 getContentOffset() const { return container_->getPosition(); }
    void setContentOffset(Vec2 offset);
    void glideToContentOffset(Vec2 offset);

    void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    bool isClippingEnabled() const { return clips_; }
    void setClippingEnabled(bool clips) { clips_ = clips; }
    /// Whether the present or the last touch was a drag rather than a tap.
    bool isTouchMoved() const { return touchMoved_; }

    void update(float dt) override;
    void visit(DrawList& frame, const Transform& parentToScreen) override;

private:
    bool grab(const Touch& touch);
    void drag(const Touch& touch);
    bool turn(Vec2 location, Vec2 notches);
    void scrollBy(Vec2 distance);
    Vec2 alongAxis(Vec2 distance) const;

    Direction direction_;
    Node* container_;
    ScrollViewDelegate* delegate_ = nullptr;
    bool touchEnabled_ = true;
    bool clips_ = true;
    bool held_ = false;
    bool touchMoved_ = false;
    Vec2 draggedThisTick_;
    /// In points a tick.
    Vec2 speed_;
};

}  // namespace engine

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Action.h"
#include "engine/Callback.h"
#include "engine/Input.h"

namespace engine {

class DrawList;

/// It is handed the timer's interval.
using TimerCallback = Callback<float>;

/// An element of the scene graph. It owns its children, and runs actions, timers and listeners while it is in
/// the running scene. A node that is removed stays alive until the frame ends.
class Node : public Ref {
public:
    using List = std::vector<RefPtr<Node>>;
    static constexpr int NO_TAG = 0xFFFF;

    ~Node() override;

    // Place and look. The position is that of the anchor, a fraction of the content size.
    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPosition(Vec2 position) { position_ = position; }
    void setPositionX(float x) { position_.x = x; }
    void setPositionY(float y) { position_.y = y; }
    void setAnchorPoint(Vec2 anchor) { anchor_ = anchor; }
    Size getContentSize() const { return contentSize_; }
    void setContentSize(Size size);
    float getScaleX() const { return scale_.x; }
    float getScaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScaleX(float scale) { scale_.x = scale; }
    void setScaleY(float scale) { scale_.y = scale; }
    /// In degrees, clockwise.
    float getRotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// 0 to 255. Neither opacity nor tint reaches the children.
    int getOpacity() const { return color_.a; }
    void setOpacity(int opacity) { color_.a = static_cast<std::uint8_t>(opacity); }
    /// The tint, with the opacity as its alpha. Setting it leaves the opacity alone.
    Color getColor() const { return color_; }
    void setColor(Color tint) { color_ = {tint.r, tint.g, tint.b, color_.a}; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // Spaces. The world is the screen.
    Transform getTransformToParent() const;
    Transform getTransformToWorld() const;
    Vec2 convertToWorldSpace(Vec2 point) const { return getTransformToWorld().apply(point); }
    Vec2 convertToNodeSpace(Vec2 point) const { return getTransformToWorld().inverse().apply(point); }
    /// In the parent's space, with scale and rotation.
    Rect getBoundingBox() const { return getTransformToParent().apply(Rect::of({}, contentSize_)); }
    Rect getWorldBoundingBox() const { return getTransformToWorld().apply(Rect::of({}, contentSize_)); }

    // The tree. Children below z 0 draw behind their parent; equal z draws in the order of adding.
    template <std::derived_from<Node> Child>
    Child* addChild(Child* child, int z = 0) {
        attach(children_, *child, z);
        return child;
    }
    /// A part of this node's look: drawn right over it, but not among its children.
    template <std::derived_from<Node> Child>
    Child* addProtectedChild(Child* child, int z = 0) {
        attach(protectedChildren_, *child, z);
        return child;
    }
    /// Also stops the actions, timers and updates of the node and all below it.
    void removeFromParent();
    void removeAllChildren();
    Node* getParent() const { return parent_; }
    const List& getChildren() const { return children_; }
    const List& getProtectedChildren() const { return protectedChildren_; }
    Node* getChildByTag(int tag) const;
    int getLocalZOrder() const { return z_; }
    void setLocalZOrder(int z);
    bool isRunning() const { return running_; }
    /// This node and all below it, hidden or not. The visitor must not change the tree.
    void forEachInDrawingOrder(const std::function<void(Node&)>& visitor);

    // Time.
    void runAction(const ActionPtr& action);
    void stopAction(const Action* action);
    void stopAllActions();
    bool hasRunningActions() const;
    /// Has update() called every tick. Asking twice changes nothing.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*dt*/) {}
    /// If a timer of that name is running, only its interval changes.
    void schedule(const std::string& name, float interval, TimerCallback callback);
    void scheduleOnce(const std::string& name, float delay, TimerCallback callback);
    void unschedule(const std::string& name);
    bool isScheduled(const std::string& name) const;

    // Input.
    TouchListener* listenToTouches(TouchHandlers handlers);
    KeyListener* listenToKeys(KeyHandlers handlers);
    const std::vector<RefPtr<TouchListener>>& getTouchListeners() const { return touchListeners_; }
    const std::vector<RefPtr<KeyListener>>& getKeyListeners() const { return keyListeners_; }

    /// Adds the node and all below it to a frame.
    virtual void visit(DrawList& frame, const Transform& parentToScreen);

protected:
    /// Has the position mean the bottom-left corner; the anchor then only centres scaling and rotation.
    void placeByCorner() { placedByCorner_ = true; }

    virtual void draw(DrawList& /*frame*/, const Transform& /*toScreen*/) {}
    virtual void onSizeChanged() {}
    /// The node has joined the running scene, or its scene has come (back) to the top.
    virtual void onEntered() {}

private:
    friend class Director;

    void attach(List& list, Node& child, int z);
    List& siblings() const;
    void enter();
    void exit();
    void stopAllTasks();
    void startTask(Task* task);
    void startTimer(const std::string& name, float interval, TimerCallback callback, bool repeats);
    template <class Self, class Other>
    void inDrawingOrder(Self self, Other other);

    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    Color color_;
    int tag_ = NO_TAG;
    int z_ = 0;
    bool visible_ = true;
    bool running_ = false;
    bool placedByCorner_ = false;
    Node* parent_ = nullptr;
    List children_;
    List protectedChildren_;
    std::vector<RefPtr<Task>> tasks_;
    std::vector<RefPtr<TouchListener>> touchListeners_;
    std::vector<RefPtr<KeyListener>> keyListeners_;
};

/// Removes the node, if there is one, and forgets it.
template <std::derived_from<Node> NodeClass>
void discard(NodeClass*& node) {
    if (node) {
        std::exchange(node, nullptr)->removeFromParent();
    }
}

}  // namespace engine

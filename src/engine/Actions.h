#pragma once

// The vocabulary of timed actions. Times are in seconds, angles in degrees clockwise.

#include <functional>
#include <string>
#include <vector>

#include "engine/Action.h"
#include "engine/Geometry.h"

namespace engine {

/// An action that takes something from 0 to 1 in a fixed time.
class Tween : public Action {
public:
    using Apply = std::function<void(float progress)>;
    /// Reads where the node starts from, and returns what to do with each progress value.
    using Begin = std::function<Apply(Node&)>;
    using Curve = float (*)(float);

    Tween(float duration, Begin begin) : duration_(duration), begin_(std::move(begin)) {}

    void setCurve(Curve curve) { curve_ = curve; }
    void start(Node& target) override;
    std::optional<float> advance(const Task& run, float dt) override;

private:
    double duration_;
    double elapsed_ = 0;
    Begin begin_;
    Apply apply_;
    Curve curve_ = nullptr;
};

using TweenPtr = RefPtr<Tween>;

// Moves that run together, or while something else moves the node, add up.
TweenPtr moveBy(float duration, Vec2 offset);
TweenPtr moveTo(float duration, Vec2 position);
TweenPtr jumpBy(float duration, Vec2 offset, float height, int jumps = 1);
TweenPtr jumpTo(float duration, Vec2 position, float height, int jumps = 1);

TweenPtr scaleTo(float duration, float scale);
TweenPtr scaleTo(float duration, float scaleX, float scaleY);
TweenPtr rotateBy(float duration, float angle);
TweenPtr tintTo(float duration, Color color);

/// From 0, whatever the opacity was.
TweenPtr fadeIn(float duration);
TweenPtr fadeOut(float duration);
TweenPtr fadeTo(float duration, int opacity);

TweenPtr easeExponentialIn(TweenPtr tween);

ActionPtr delay(float duration);
ActionPtr call(std::function<void()> callback);
ActionPtr appear();
ActionPtr vanish();
ActionPtr removeSelf();

/// For sprites.
ActionPtr showPicture(std::string picture);
/// For sprites: shows each picture for `frameTime` and stays on the last.
ActionPtr animate(const std::vector<std::string>& pictures, float frameTime);

ActionPtr sequenceOf(std::vector<ActionPtr> steps);
ActionPtr spawnOf(std::vector<ActionPtr> actions);
ActionPtr repeat(ActionPtr action, int times);
ActionPtr repeatForever(ActionPtr action);

/// One after the other.
template <class... Steps>
ActionPtr sequence(Steps... steps) {
    return sequenceOf({std::move(steps)...});
}

/// All at once, until the longest has finished.
template <class... Actions>
ActionPtr spawn(Actions... actions) {
    return spawnOf({std::move(actions)...});
}

}  // namespace engine

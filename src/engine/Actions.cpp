/*
 * Implements the actions a node can run over time. The factories build a Tween, which turns
 * elapsed time into progress from 0 to 1, an Instant, or a Sequence or Spawn that drives other
 * actions. Tweens read the node's state when started, not when built, so a step in a sequence
 * begins from wherever the one before left the node. advance() answers nothing while work remains,
 * and otherwise the unused seconds, which a sequence hands to its next step so that chains do not
 * fall behind the clock.
 */
#include "engine/Actions.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Sprite.h"

namespace engine {

namespace {

class Instant : public Action {
public:
    explicit Instant(std::function<void(Node&)> effect) : effect_(std::move(effect)) {}

    void start(Node& /*target*/) override {}

    // Uses no time, so all of dt is handed back. The effect may stop the run, so no member is read
    // after it.
    std::optional<float> advance(const Task& run, float dt) override {
        effect_(*run.node());
        return dt;
    }

private:
    std::function<void(Node&)> effect_;
};

// Passes left-over time from step to step: two steps of 0.1 seconds given a tick of 0.25 both
// finish and leave 0.05.
class Sequence : public Action {
public:
    static constexpr int FOREVER = -1;

    Sequence(std::vector<ActionPtr> steps, int rounds) : steps_(std::move(steps)), rounds_(rounds) {}

    void start(Node& target) override {
        round_ = 0;
        startRound(target);
    }

    std::optional<float> advance(const Task& run, float dt) override {
        while (round_ != rounds_) {
            const std::optional<float> left = advanceRound(run, dt);
            if (!left) {
                return std::nullopt;
            }
            // For an endless sequence the first test fails and round_ is not counted up, so it
            // stays at 0. A finite one leaves here after its last round without starting another.
            if (rounds_ != FOREVER && ++round_ == rounds_) {
                return left;
            }
            startRound(*run.node());
            // An endless loop of steps that take no time runs once a tick.
            if (rounds_ == FOREVER && *left >= dt) {
                return std::nullopt;
            }
            dt = *left;
        }
        return dt;
    }

private:
    void startRound(Node& target) {
        step_ = 0;
        startStep(target);
    }

    // step_ may be one past the end here, after the last step or in an empty sequence.
    void startStep(Node& target) {
        if (step_ < steps_.size()) {
            steps_[step_]->start(target);
        }
    }

    std::optional<float> advanceRound(const Task& run, float dt) {
        while (step_ < steps_.size()) {
            const std::optional<float> left = steps_[step_]->advance(run, dt);
            // Tested before step_ is touched: the step's callback may have stopped this run and
            // started the sequence anew, and moving on would then skip a step of the new run.
            if (!left || run.isStopped()) {
                return std::nullopt;
            }
            dt = *left;
            ++step_;
            startStep(*run.node());
        }
        return dt;
    }

    std::vector<ActionPtr> steps_;
    int rounds_;
    int round_ = 0;
    std::size_t step_ = 0;
};

// Runs its actions side by side, each on the same dt, and finishes with the slowest. With no
// actions it finishes at once and hands back all of dt.
class Spawn : public Action {
public:
    explicit Spawn(std::vector<ActionPtr> actions) : actions_(std::move(actions)) {}

    void start(Node& target) override {
        finished_.assign(actions_.size(), false);
        for (const ActionPtr& action : actions_) {
            action->start(target);
        }
    }

    std::optional<float> advance(const Task& run, float dt) override {
        // The least time left belongs to the action that ended last: after a tick of 0.25 seconds,
        // actions of 0.1 and 0.2 leave 0.15 and 0.05, so 0.05 is handed on.
        float leastLeft = dt;
        for (std::size_t index = 0; index < actions_.size(); ++index) {
            if (finished_[index]) {
                continue;
            }
            const std::optional<float> left = actions_[index]->advance(run, dt);
            if (run.isStopped()) {
                return std::nullopt;
            }
            finished_[index] = left.has_value();
            leastLeft = std::min(leastLeft, left.value_or(0));
        }
        return std::ranges::all_of(finished_, std::identity()) ? std::optional(leastLeft) : std::nullopt;
    }

private:
    std::vector<ActionPtr> actions_;
    std::vector<bool> finished_;
};

TweenPtr tween(float duration, Tween::Begin begin) {
    return create<Tween>(duration, std::move(begin));
}

ActionPtr instant(std::function<void(Node&)> effect) {
    return create<Instant>(std::move(effect));
}

// Rounds to the nearest whole number, so halfway from 0 to 255 gives 128. Both ends must lie
// within 0 to 255 to fit the result.
std::uint8_t mixChannel(int from, int to, float progress) {
    return static_cast<std::uint8_t>(
        std::lround(std::lerp(static_cast<float>(from), static_cast<float>(to), progress)));
}

Tween::Apply fading(Node& node, int from, int to) {
    return [&node, from, to](float progress) { node.setOpacity(mixChannel(from, to, progress)); };
}

// Shifts its starting point by whatever else moved the node since the last call, so moves running
// together add up instead of overwriting each other. A moveTo() disturbed by 10 points therefore
// ends 10 points off its target.
Tween::Apply moving(Node& node, Vec2 offset, float height = 0, int jumps = 0) {
    return [=, &node, from = node.getPosition(), last = node.getPosition()](float progress) mutable {
        // arc is the progress within the current jump, and 4 * arc * (1 - arc) peaks at 1 halfway
        // through it. With two jumps, progress 0.25 gives arc 0.5 and the full height; progress 1
        // gives arc 0, so the node lands.
        const float arc = std::fmod(progress * static_cast<float>(jumps), 1.0f);
        from = from + (node.getPosition() - last);
        last = from + offset * progress + Vec2{0, height * 4 * arc * (1 - arc)};
        node.setPosition(last);
    };
}

}  // namespace

// begin_ runs on every start, so a repeated moveBy() carries on from where the last round ended.
void Tween::start(Node& target) {
    elapsed_ = 0;
    apply_ = begin_(target);
}

std::optional<float> Tween::advance(const Task& /*run*/, float dt) {
    elapsed_ += dt;
    // The end is applied as exactly 1, past any curve. A duration of zero also finishes here,
    // before the division below.
    if (elapsed_ >= duration_ - TIME_TOLERANCE) {
        apply_(1);
        // Finishing within the tolerance can be slightly early, so a negative remainder is cut to
        // 0.
        return static_cast<float>(std::max(0.0, elapsed_ - duration_));
    }
    const auto progress = static_cast<float>(elapsed_ / duration_);
    apply_(curve_ ? curve_(progress) : progress);
    return std::nullopt;
}

TweenPtr moveBy(float duration, Vec2 offset) {
    return jumpBy(duration, offset, 0, 0);
}

TweenPtr moveTo(float duration, Vec2 position) {
    return jumpTo(duration, position, 0, 0);
}

TweenPtr jumpBy(float duration, Vec2 offset, float height, int jumps) {
    return tween(duration, [=](Node& node) { return moving(node, offset, height, jumps); });
}

TweenPtr jumpTo(float duration, Vec2 position, float height, int jumps) {
    return tween(duration,
                 [=](Node& node) { return moving(node, position - node.getPosition(), height, jumps); });
}

TweenPtr scaleTo(float duration, float scale) {
    return scaleTo(duration, scale, scale);
}

TweenPtr scaleTo(float duration, float scaleX, float scaleY) {
    return tween(duration, [=](Node& node) {
        return [=, &node, fromX = node.getScaleX(), fromY = node.getScaleY()](float progress) {
            node.setScaleX(std::lerp(fromX, scaleX, progress));
            node.setScaleY(std::lerp(fromY, scaleY, progress));
        };
    });
}

TweenPtr rotateBy(float duration, float angle) {
    return tween(duration, [angle](Node& node) -> Tween::Apply {
        return [&node, from = node.getRotation(), angle](float progress) {
            node.setRotation(from + angle * progress);
        };
    });
}

TweenPtr tintTo(float duration, Color color) {
    return tween(duration, [color](Node& node) {
        return [&node, from = node.getColor(), color](float progress) {
            node.setColor({mixChannel(from.r, color.r, progress), mixChannel(from.g, color.g, progress),
                           mixChannel(from.b, color.b, progress)});
        };
    });
}

TweenPtr fadeIn(float duration) {
    return tween(duration, [](Node& node) {
        // Hides the node as soon as the action starts, so it is not seen in full before the first
        // advance.
        node.setOpacity(0);
        return fading(node, 0, 255);
    });
}

TweenPtr fadeOut(float duration) {
    return fadeTo(duration, 0);
}

TweenPtr fadeTo(float duration, int opacity) {
    return tween(duration, [opacity](Node& node) { return fading(node, node.getOpacity(), opacity); });
}

// Sets the curve on the tween it was given and returns that same one. Half the time covers only
// 1/32 of the way; at 0 the formula would give about 0.001, so that case is set to 0.
TweenPtr easeExponentialIn(TweenPtr tween) {
    tween->setCurve([](float progress) { return progress == 0 ? 0 : std::exp2(10 * (progress - 1)); });
    return tween;
}

ActionPtr delay(float duration) {
    return tween(duration, [](Node&) { return [](float) {}; });
}

ActionPtr call(std::function<void()> callback) {
    return instant([callback = std::move(callback)](Node&) { callback(); });
}

ActionPtr appear() {
    return instant([](Node& node) { node.setVisible(true); });
}

ActionPtr vanish() {
    return instant([](Node& node) { node.setVisible(false); });
}

ActionPtr removeSelf() {
    return instant([](Node& node) { node.removeFromParent(); });
}

// For sprites only: on any other node the reference cast throws std::bad_cast.
ActionPtr showPicture(std::string picture) {
    return instant(
        [picture = std::move(picture)](Node& node) { dynamic_cast<Sprite&>(node).setPicture(picture); });
}

// The last picture gets its delay too, so three pictures at 0.2 seconds take 0.6 and loop evenly.
ActionPtr animate(const std::vector<std::string>& pictures, float frameTime) {
    std::vector<ActionPtr> steps;
    for (const std::string& picture : pictures) {
        steps.push_back(showPicture(picture));
        steps.push_back(delay(frameTime));
    }
    return sequenceOf(std::move(steps));
}

ActionPtr sequenceOf(std::vector<ActionPtr> steps) {
    return create<Sequence>(std::move(steps), 1);
}

ActionPtr spawnOf(std::vector<ActionPtr> actions) {
    return create<Spawn>(std::move(actions));
}

// A negative count becomes 0 rounds, as -1 would otherwise be read as FOREVER.
ActionPtr repeat(ActionPtr action, int times) {
    return create<Sequence>(std::vector{std::move(action)}, std::max(times, 0));
}

ActionPtr repeatForever(ActionPtr action) {
    return create<Sequence>(std::vector{std::move(action)}, Sequence::FOREVER);
}

}  // namespace engine

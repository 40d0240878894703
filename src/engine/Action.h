#pragma once

#include <optional>

#include "engine/Scheduler.h"

namespace engine {

/// Something that happens to a node over time. Actions.h has the vocabulary; Node::runAction starts one.
/// An action may be run again and again, but on one node at a time.
class Action : public Ref {
public:
    virtual void start(Node& target) = 0;
    /// Moves on by `dt` seconds. Once finished, answers the part of `dt` that it did not need. Callbacks
    /// may stop `run`, and even start this action anew: it must then return without touching its state.
    virtual std::optional<float> advance(const Task& run, float dt) = 0;
};

using ActionPtr = RefPtr<Action>;

/// Sums of sixtieths of a second miss round times by less than this.
inline constexpr float TIME_TOLERANCE = 1e-4f;

}  // namespace engine

#pragma once

#include <array>
#include <vector>

#include "engine/Ref.h"

namespace engine {

class Node;

/// Work that a node does tick after tick, while it is in the running scene.
class Task : public Ref {
public:
    /// The phases of a tick, in their order.
    enum class Phase { Action, Update, Timer };

    Task(Node& node, Phase phase) : node_(&node), phase_(phase) {}

    virtual void tick(float dt) = 0;

    /// Safe at any moment, also from within the task's own tick.
    void stop() { node_ = nullptr; }
    bool isStopped() const { return node_ == nullptr; }
    Node* node() const { return node_; }
    Phase phase() const { return phase_; }

private:
    Node* node_;
    Phase phase_;
};

/// Ticks all tasks, phase by phase, in the order they were added.
class Scheduler {
public:
    void add(Task* task);
    void tick(float dt);

private:
    std::array<std::vector<RefPtr<Task>>, 3> phases_;
};

}  // namespace engine

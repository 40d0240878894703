#include "engine/Scheduler.h"

#include "engine/Node.h"

namespace engine {

void Scheduler::add(Task* task) {
    phases_.at(static_cast<std::size_t>(task->phase())).emplace_back(task);
}

void Scheduler::tick(float dt) {
    for (auto& tasks : phases_) {
        // By index, because ticking adds tasks. Those start with the next tick.
        for (std::size_t index = 0, count = tasks.size(); index < count; ++index) {
            Task* task = tasks[index];
            if (const RefPtr<Node> node = task->node(); node && node->isRunning()) {
                task->tick(dt);
            }
        }
        std::erase_if(tasks, [](const auto& task) { return task->isStopped(); });
    }
}

}  // namespace engine

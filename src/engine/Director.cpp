#include "engine/Director.h"

#include <algorithm>

namespace engine {

namespace {

/// A machine that falls further behind than this plays slower rather than in jumps.
constexpr int MOST_TICKS_AT_ONCE = 4;

bool holds(const std::vector<RefPtr<Scene>>& stack, const Scene* scene) {
    return std::find(stack.begin(), stack.end(), scene) != stack.end();
}

}  // namespace

Director* Director::current_ = nullptr;

Director::Director(const Ports& ports)
    : ports_(ports),
      resources_(ports),
      settings_(ports.storage, ports.system),
      audioPlayer_(ports.audio, resources_),
      random_(ports.system.randomSeed()) {
    current_ = this;
}

Director::~Director() {
    stack_.clear();
    changeScene();
    // Tasks and held touches may be the last to hold a node, and nodes must go while the services are there.
    events_ = {};
    scheduler_ = {};
    releaseFrameObjects();
    shared_.clear();
    releaseFrameObjects();
    current_ = nullptr;
}

void Director::openView(const std::string& title, Size designSize) {
    visibleSize_ = ports_.display.openView(title, designSize);
}

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        return;
    }
    // If the running scene has been replaced already in this frame, its successor goes instead.
    if (holds(stack_, running_)) {
        popScene();
    } else if (!stack_.empty()) {
        keepForThisFrame(stack_.back());
        stack_.pop_back();
    }
    pushScene(scene);
}

void Director::pushScene(Scene* scene) {
    if (scene) {
        stack_.emplace_back(scene);
    }
}

// Only the running scene is ever left, with whatever it pushed in this frame: two clicks on a back button
// within one frame must not take the scene below along.
void Director::popScene() {
    while (holds(stack_, running_)) {
        keepForThisFrame(stack_.back());
        stack_.pop_back();
    }
}

void Director::changeScene() {
    Scene* next = stack_.empty() ? nullptr : stack_.back().get();
    if (next == running_) {
        return;
    }
    if (running_) {
        if (holds(stack_, running_)) {
            // The paused scene would never hear its touches and keys end.
            events_.focusLost();
        } else {
            running_->stopAllTasks();
        }
        running_->exit();
        keepForThisFrame(running_);
    }
    running_ = next;
    events_.setScene(next);
    if (next) {
        next->enter();
    } else {
        end();
    }
}

int Director::advance(double seconds) {
    if (!animating_) {
        return 0;
    }
    timeOwed_ = std::min<double>(timeOwed_ + seconds, MOST_TICKS_AT_ONCE * TICK);
    int ticks = 0;
    for (; animating_ && timeOwed_ >= TICK - TIME_TOLERANCE; ++ticks) {
        timeOwed_ -= TICK;
        tick();
    }
    return ticks;
}

void Director::tick() {
    scheduler_.tick(TICK);
    changeScene();
    releaseFrameObjects();
}

void Director::draw() {
    frame_.reset(visibleSize_);
    if (running_) {
        running_->visit(frame_, {});
    }
    ports_.display.present(frame_);
}

}  // namespace engine

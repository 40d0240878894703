/*
 * Keeps the tree of nodes and everything that hangs on it: placement, drawing order, tasks and
 * listeners. Both child lists stay sorted by z, and one traversal, inDrawingOrder(), serves
 * drawing, entering, leaving and stopping. Actions, updates and timers are all tasks, held by the
 * node and also handed to the scheduler. Stopping a task or removing a listener only marks it; the
 * entry is swept out when the next one is added, so searches must skip what is marked.
 */
#include "engine/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Director.h"

namespace engine {

namespace {

using Tasks = std::vector<RefPtr<Task>>;

// Drives one action for one node and stops itself as soon as advance() answers true.
class ActionRun : public Task {
public:
    ActionRun(Node& node, ActionPtr action) : Task(node, Phase::Action), action_(std::move(action)) {}

    bool runs(const Action* action) const { return action_ == action; }

    void tick(float dt) override {
        if (action_->advance(*this, dt)) {
            stop();
        }
    }

private:
    ActionPtr action_;
};

class Update : public Task {
public:
    explicit Update(Node& node) : Task(node, Phase::Update) {}

    void tick(float dt) override { node()->update(dt); }
};

class Timer : public Task {
public:
    Timer(Node& node, std::string name, TimerCallback callback, bool repeats)
        : Task(node, Phase::Timer),
          name_(std::move(name)),
          callback_(std::move(callback)),
          repeats_(repeats) {}

    const std::string& name() const { return name_; }
    void setInterval(float interval) { interval_ = interval; }

    void tick(float dt) override {
        elapsed_ += dt;
        // The tolerance lets a tick count that falls short of the interval by a rounding error.
        if (elapsed_ < interval_ - TIME_TOLERANCE) {
            return;
        }
        // The rest is carried over so that the rhythm holds, but never piles up into a burst.
        elapsed_ = std::min<double>(elapsed_ - interval_, dt);
        // Stopping comes before the callback, so that the callback can schedule a new timer under
        // the same name: findTimer() no longer sees this one.
        if (!repeats_) {
            stop();
        }
        callback_.function(interval_);
    }

private:
    std::string name_;
    TimerCallback callback_;
    bool repeats_;
    float interval_ = 0;
    double elapsed_ = 0;
};

template <class Kind, class Wanted>
Kind* findTask(const Tasks& tasks, Wanted wanted) {
    for (Task* task : tasks) {
        if (auto* match = dynamic_cast<Kind*>(task); match && !match->isStopped() && wanted(*match)) {
            return match;
        }
    }
    return nullptr;
}

Timer* findTimer(const Tasks& tasks, const std::string& name) {
    return findTask<Timer>(tasks, [&name](const Timer& timer) { return timer.name() == name; });
}

bool hasTask(const Tasks& tasks, Task::Phase phase) {
    return std::ranges::any_of(tasks,
                               [phase](Task* task) { return task->phase() == phase && !task->isStopped(); });
}

void stopTasks(const Tasks& tasks, Task::Phase phase) {
    for (Task* task : tasks) {
        if (task->phase() == phase) {
            task->stop();
        }
    }
}

// Relies on the list being sorted. The node goes behind those of equal z: 0 put into 0, 0, 1 lands
// at index 2.
void insertByZ(Node::List& list, Node& node) {
    list.emplace(std::ranges::upper_bound(list, node.getLocalZOrder(), {}, &Node::getLocalZOrder), &node);
}

template <class Listener, class Handlers>
Listener* addListener(Node& node, std::vector<RefPtr<Listener>>& listeners, Handlers handlers) {
    std::erase_if(listeners, [](const auto& listener) { return !listener->node(); });
    return listeners.emplace_back(create<Listener>(node, std::move(handlers)));
}

}  // namespace

// One iterator runs through the sorted children, pausing at z 0 for the node itself and its
// protected children, whatever their z. The callbacks must not add or remove children, which would
// invalidate it.
template <class Self, class Other>
void Node::inDrawingOrder(Self self, Other other) {
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child) {
        other(**child);
    }
    self();
    for (Node* part : protectedChildren_) {
        other(*part);
    }
    for (; child != children_.end(); ++child) {
        other(**child);
    }
}

// Tasks and listeners may be referenced from elsewhere and outlive the node, so they are cut off
// from it first.
Node::~Node() {
    for (Task* task : tasks_) {
        task->stop();
    }
    std::ranges::for_each(touchListeners_, &TouchListener::remove);
    std::ranges::for_each(keyListeners_, &KeyListener::remove);
    // First, so that a child's destructor may still ask a sibling to remove itself.
    inDrawingOrder([] {}, [](Node& child) { child.parent_ = nullptr; });
    for (Node* child : children_) {
        keepForThisFrame(child);
    }
}

void Node::setContentSize(Size size) {
    contentSize_ = size;
    onSizeChanged();
}

Transform Node::getTransformToParent() const {
    Transform transform{{scale_.x, 0}, {0, scale_.y}, {}};
    if (rotation_ != 0) {
        // Rotation is clockwise but y points up, hence the minus: at 90 degrees the x axis points
        // down.
        const float angle = -rotation_ * std::numbers::pi_v<float> / 180;
        transform.xAxis = Vec2{std::cos(angle), std::sin(angle)} * scale_.x;
        transform.yAxis = Vec2{-std::sin(angle), std::cos(angle)} * scale_.y;
    }
    const Vec2 pivot{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    // The transform has no offset yet, so this finds where the pivot would land and makes up the
    // difference. Size 100 x 50, a centred anchor, scale 2 and position (200, 100) give (200, 100)
    // - (100, 50) = (100, 50); placed by corner, the pivot (50, 25) is added, giving (150, 75).
    transform.offset = position_ + ((placedByCorner_ ? pivot : Vec2{}) - transform.apply(pivot));
    return transform;
}

Transform Node::getTransformToWorld() const {
    return parent_ ? parent_->getTransformToWorld() * getTransformToParent() : getTransformToParent();
}

// A child that already has a parent leaves it first, which also stops its tasks. Its z must be set
// before insertByZ() reads it, and entering comes last so that onEntered() finds the child in
// place.
void Node::attach(List& list, Node& child, int z) {
    child.removeFromParent();
    child.parent_ = this;
    child.z_ = z;
    insertByZ(list, child);
    if (running_) {
        child.enter();
    }
}

// Needs a parent. Tells which of the parent's two lists holds this node.
Node::List& Node::siblings() const {
    List& parts = parent_->protectedChildren_;
    return std::find(parts.begin(), parts.end(), this) != parts.end() ? parts : parent_->children_;
}

void Node::removeFromParent() {
    if (!parent_) {
        return;
    }
    // The parent's list may hold the last reference, so the node is kept alive before it is
    // erased. The parent is cleared last because siblings() needs it.
    keepForThisFrame(this);
    exit();
    stopAllTasks();
    std::erase(siblings(), this);
    parent_ = nullptr;
}

void Node::removeAllChildren() {
    while (!children_.empty()) {
        children_.back()->removeFromParent();
    }
}

Node* Node::getChildByTag(int tag) const {
    const auto child = std::ranges::find(children_, tag, &Node::getTag);
    return child == children_.end() ? nullptr : child->get();
}

void Node::setLocalZOrder(int z) {
    if (std::exchange(z_, z) == z || !parent_) {
        return;
    }
    // Between erasing and inserting again, no list of the parent holds the node.
    keepForThisFrame(this);
    List& list = siblings();
    std::erase(list, this);
    insertByZ(list, *this);
}

void Node::forEachInDrawingOrder(const std::function<void(Node&)>& visitor) {
    inDrawingOrder([&] { visitor(*this); }, [&](Node& child) { child.forEachInDrawingOrder(visitor); });
}

void Node::visit(DrawList& frame, const Transform& parentToScreen) {
    if (!visible_) {
        return;
    }
    const Transform toScreen = parentToScreen * getTransformToParent();
    inDrawingOrder([&] { draw(frame, toScreen); }, [&](Node& child) { child.visit(frame, toScreen); });
}

void Node::enter() {
    List entered;
    forEachInDrawingOrder([&entered](Node& node) {
        node.running_ = true;
        entered.emplace_back(&node);
    });
    // By now the whole subtree counts as running. The calls go over a separate list of references,
    // so onEntered() may change the tree.
    std::ranges::for_each(entered, &Node::onEntered);
}

// Only the flag changes; the tasks stay with their nodes.
void Node::exit() {
    forEachInDrawingOrder([](Node& node) { node.running_ = false; });
}

void Node::stopAllTasks() {
    forEachInDrawingOrder([](Node& node) {
        std::ranges::for_each(node.tasks_, &Task::stop);
        node.tasks_.clear();
    });
}

void Node::startTask(Task* task) {
    std::erase_if(tasks_, [](Task* old) { return old->isStopped(); });
    tasks_.emplace_back(task);
    Director::get().scheduler().add(task);
}

void Node::runAction(const ActionPtr& action) {
    // An action already running on this node starts over instead of running twice.
    stopAction(action);
    action->start(*this);
    startTask(create<ActionRun>(*this, action));
}

void Node::stopAction(const Action* action) {
    if (auto* run =
            findTask<ActionRun>(tasks_, [action](const ActionRun& each) { return each.runs(action); })) {
        run->stop();
    }
}

void Node::stopAllActions() {
    stopTasks(tasks_, Task::Phase::Action);
}

bool Node::hasRunningActions() const {
    return hasTask(tasks_, Task::Phase::Action);
}

void Node::scheduleUpdate() {
    if (!hasTask(tasks_, Task::Phase::Update)) {
        startTask(create<Update>(*this));
    }
}

void Node::unscheduleUpdate() {
    stopTasks(tasks_, Task::Phase::Update);
}

void Node::startTimer(const std::string& name, float interval, TimerCallback callback, bool repeats) {
    Timer* timer = findTimer(tasks_, name);
    if (!timer) {
        timer = create<Timer>(*this, name, std::move(callback), repeats);
        startTask(timer);
    }
    // A timer found running keeps its callback, its kind and its elapsed time: with 0.8 seconds
    // gone, a new interval of 0.5 makes it fire on its next tick.
    timer->setInterval(interval);
}

void Node::schedule(const std::string& name, float interval, TimerCallback callback) {
    startTimer(name, interval, std::move(callback), true);
}

void Node::scheduleOnce(const std::string& name, float delay, TimerCallback callback) {
    startTimer(name, delay, std::move(callback), false);
}

void Node::unschedule(const std::string& name) {
    if (Timer* timer = findTimer(tasks_, name)) {
        timer->stop();
    }
}

bool Node::isScheduled(const std::string& name) const {
    return findTimer(tasks_, name) != nullptr;
}

// The node's list holds the listener. Once removed, it is dropped from there by the next call.
TouchListener* Node::listenToTouches(TouchHandlers handlers) {
    return addListener(*this, touchListeners_, std::move(handlers));
}

KeyListener* Node::listenToKeys(KeyHandlers handlers) {
    return addListener(*this, keyListeners_, std::move(handlers));
}

}  // namespace engine

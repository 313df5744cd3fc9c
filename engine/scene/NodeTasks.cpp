// A node's actions, its per-frame update and its timers.

#include "engine/Services.h"
#include "engine/base/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"

#include <algorithm>

namespace engine {
namespace {

// Steps an action by counting frames and deriving the time from the count, so rounding errors
// don't pile up over a long action. The task's priority is 0, so actions step in the order in
// which they were enlisted.
class RunningAction final : public Task {
public:
    RunningAction(Node& owner, ActionPtr action, int tag)
        : Task(&owner, {.kind = Kind::Action, .tag = tag}, 0), action_(std::move(action)) {}

private:
    void step() override {
        if (frames_++ == 0) {
            action_->start(*getOwner());
        }
        const double time = static_cast<double>(frames_) / kFramesPerSecond;
        const bool isLast = time >= action_->getDuration() - kTimeTolerance;
        // The last seek gets the exact duration, so the action lands on its end state even when
        // that falls between two frames.
        action_->seek({*getOwner(), isCancelled()}, isLast ? action_->getDuration() : time);
        // A finished task stays in tasks_ until the next addTask(), so the action is released here
        // rather than kept along with it.
        if (isLast) {
            cancel();
            action_.reset();
        }
    }

    ActionPtr action_;
    std::int64_t frames_ = 0;
};

class NodeUpdate final : public Task {
public:
    NodeUpdate(Node& owner, int priority) : Task(&owner, {.kind = Kind::Update}, priority) {}

private:
    void step() override { getOwner()->update(kFrameTime); }
};

class Timer final : public Task {
public:
    // An interval of 0 is raised to one frame, so one call a step is enough to keep up and waited_
    // can't grow without end.
    Timer(Node& owner, std::string key, float interval, std::function<void(float)> callback)
        : Task(&owner, {.kind = Kind::Timer, .key = std::move(key)}, 0),
          interval_(std::max(kFrameTime, interval)), callback_(std::move(callback)) {}

private:
    void step() override {
        waited_ += kFrameTime;
        if (waited_ >= interval_ - kTimeTolerance) {
            // Carries the remainder over, which keeps the average rate right: an interval of 2.5
            // frames fires on frames 3, 5, 8 and 10. The callback is given the interval, not the
            // time since its last call.
            waited_ -= interval_;
            callback_(interval_);
        }
    }

    float interval_;
    std::function<void(float)> callback_;
    double waited_ = 0;
};

auto ofKind(Task::Kind kind) {
    return [kind](const Task::Identity& task) { return task.kind == kind; };
}

auto actionTagged(int tag) {
    // The kind is tested too, because updates and timers carry the default tag -1. Asking for
    // kNoTag matches the actions that were run without a tag.
    return [tag](const Task::Identity& task) { return task.kind == Task::Kind::Action && task.tag == tag; };
}

} // namespace

// Sweeps out cancelled tasks before adding, since cancelling just marks them. Off stage the task
// is stored but not enlisted.
void Node::addTask(const Ref<Task>& task) {
    std::erase_if(tasks_, [](const Ref<Task>& old) { return old->isCancelled(); });
    tasks_.push_back(task);
    if (running_) {
        scheduler().enlist(*task);
    }
}

template <class Predicate>
void Node::cancelTasks(Predicate matches) {
    // Sets flags and leaves the list alone, so a task may cancel itself or its siblings from
    // within its own step.
    for (const Ref<Task>& task : tasks_) {
        if (matches(task->getIdentity())) {
            task->cancel();
        }
    }
}

template <class Predicate>
int Node::countTasks(Predicate matches) const {
    return static_cast<int>(std::count_if(tasks_.begin(), tasks_.end(), [&](const Ref<Task>& task) {
        return !task->isCancelled() && matches(task->getIdentity());
    }));
}

void Node::runAction(ActionPtr action, int tag) {
    if (action != nullptr) {
        addTask(makeRef<RunningAction>(*this, std::move(action), tag));
    }
}

void Node::stopAllActions() {
    cancelTasks(ofKind(Task::Kind::Action));
}

void Node::stopActionsByTag(int tag) {
    cancelTasks(actionTagged(tag));
}

bool Node::hasAction(int tag) const {
    return countTasks(actionTagged(tag)) > 0;
}

int Node::getActionCount() const {
    return countTasks(ofKind(Task::Kind::Action));
}

void Node::scheduleUpdate(int priority) {
    // A second call is dropped along with its priority; to change the priority, call
    // unscheduleUpdate() first.
    if (!isUpdateScheduled()) {
        addTask(makeRef<NodeUpdate>(*this, priority));
    }
}

void Node::unscheduleUpdate() {
    cancelTasks(ofKind(Task::Kind::Update));
}

bool Node::isUpdateScheduled() const {
    return countTasks(ofKind(Task::Kind::Update)) > 0;
}

void Node::schedule(std::string key, float interval, std::function<void(float)> callback) {
    // Must come before the key is moved into the new timer. The replacement starts waiting from
    // zero.
    unschedule(key);
    addTask(makeRef<Timer>(*this, std::move(key), interval, std::move(callback)));
}

void Node::unschedule(std::string_view key) {
    cancelTasks(
        [key](const Task::Identity& task) { return task.kind == Task::Kind::Timer && task.key == key; });
}

} // namespace engine

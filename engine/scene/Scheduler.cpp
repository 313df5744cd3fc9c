/*
 * Steps tasks in three lanes, one for each Kind, then runs the posted calls. A task enters through
 * enlist(), waits among the arrivals until its lane is next stepped, and leaves once it is
 * cancelled or its owner is off stage. Posted calls are gathered under a mutex and run without it.
 */
#include "engine/scene/Scheduler.h"

#include "engine/base/Time.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {
namespace {

class FreeUpdate final : public Task {
public:
    FreeUpdate(std::function<void(float)> update, int priority)
        : Task(nullptr, {.kind = Kind::Update}, priority), update_(std::move(update)) {}

private:
    void step() override { update_(kFrameTime); }

    std::function<void(float)> update_;
};

} // namespace

void Scheduler::post(std::function<void()> call) {
    const std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(call));
}

void Scheduler::postFor(Object* object, std::function<void()> call) {
    post([watched = Weak<Object>(object), call = std::move(call)] {
        // The strong reference holds the object until the call returns, even if the call lets go
        // of the last other one.
        if (const Ref<Object> kept = watched.get()) {
            call();
        }
    });
}

Ref<Task> Scheduler::scheduleUpdate(std::function<void(float)> update, int priority) {
    Ref<Task> task = makeRef<FreeUpdate>(std::move(update), priority);
    enlist(*task);
    return task;
}

void Scheduler::enlist(Task& task) {
    // The flag keeps a task from being listed twice and so stepped twice a frame.
    if (!std::exchange(task.enlisted_, true)) {
        // The kind's value is the lane's index, so a new Kind needs a larger lanes_.
        lanes_.at(static_cast<std::size_t>(task.identity_.kind)).arrivals.emplace_back(&task);
    }
}

void Scheduler::step() {
    for (Lane& lane : lanes_) {
        stepLane(lane);
    }
    runPosted();
}

bool Scheduler::isDue(const Task& task) {
    return !task.cancelled_ && (task.owner_ == nullptr || task.owner_->isRunning());
}

void Scheduler::stepLane(Lane& lane) {
    const auto runsEarlier = [](const Ref<Task>& a, const Ref<Task>& b) {
        return a->priority_ < b->priority_;
    };
    for (Ref<Task>& task : lane.arrivals) {
        // Lands after equal priorities, which keeps them in order of enlisting: a new 0 among 0,
        // 0, 5 goes third.
        const auto place = std::upper_bound(lane.tasks.begin(), lane.tasks.end(), task, runsEarlier);
        lane.tasks.insert(place, std::move(task));
    }
    lane.arrivals.clear();

    bool anyIdle = false;
    for (const Ref<Task>& task : lane.tasks) {
        if (isDue(*task)) {
            task->step();
        }
        // Asked again after the step, as the step may have cancelled the task or taken its owner
        // off stage.
        anyIdle = anyIdle || !isDue(*task);
    }
    if (anyIdle) {
        std::erase_if(lane.tasks, [](const Ref<Task>& task) {
            // Clearing the flag lets enlist() accept the task again when its owner returns to the
            // stage.
            task->enlisted_ = isDue(*task);
            return !task->enlisted_;
        });
    }
}

void Scheduler::runPosted() {
    {
        const std::lock_guard lock(postedMutex_);
        // Swapping frees the lock before the calls run, so a call may itself post(); what it posts
        // waits for the next frame.
        running_.swap(posted_);
    }
    for (const auto& call : running_) {
        call();
    }
    running_.clear();
}

} // namespace engine

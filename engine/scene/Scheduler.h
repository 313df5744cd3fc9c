#pragma once

#include "engine/base/Object.h"
#include "engine/scene/Task.h"

#include <array>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

/// Runs a frame's work in this order: actions, per-frame updates by ascending priority, interval timers,
/// the main-thread queue. What is added to one of these while it runs waits for the next frame.
/// Nodes schedule through their own methods; everything else comes here.
class Scheduler {
public:
    /// Queues a call for the main thread. The only method that other threads may use.
    void post(std::function<void()> call);

    /// The same, dropped if `object` is gone by then. Main thread only.
    void postFor(Object* object, std::function<void()> call);

    /// A per-frame update that belongs to no node. It runs until the task is cancelled.
    Ref<Task> scheduleUpdate(std::function<void(float dt)> update, int priority = 0);

    /// Steps the task from now on, for as long as its owner stays on stage.
    void enlist(Task& task);

    void step();

private:
    struct Lane {
        std::vector<Ref<Task>> tasks;
        std::vector<Ref<Task>> arrivals;
    };

    static bool isDue(const Task& task);
    static void stepLane(Lane& lane);
    void runPosted();

    std::array<Lane, 3> lanes_;
    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
    std::vector<std::function<void()>> running_;
};

} // namespace engine

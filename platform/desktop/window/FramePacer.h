#pragma once

#include <chrono>

namespace engine {

/// Keeps the game at sixty steps a second, whatever the monitor's rate and however long drawing takes:
/// sleep until getDeadline(), then run takeDueSteps() steps and draw the last.
class FramePacer {
public:
    using Time = std::chrono::steady_clock::time_point;

    /// After a longer stall the game goes on from where it was, and does not race to catch up.
    static constexpr int kMaxSteps = 6;

    explicit FramePacer(Time start) : deadline_(start) {}

    /// When the next step is due.
    Time getDeadline() const { return deadline_; }
    int takeDueSteps(Time now);

private:
    Time deadline_;
};

} // namespace engine

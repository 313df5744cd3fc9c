/*
 * Counts the steps due by a given time and moves the deadline past it.
 */
#include "platform/desktop/window/FramePacer.h"

#include "engine/base/Time.h"

namespace engine {

int FramePacer::takeDueSteps(Time now) {
    constexpr auto kStep = std::chrono::nanoseconds(std::chrono::seconds(1)) / kFramesPerSecond;
    if (now < deadline_) {
        return 0;
    }
    // At sixty a second, being 40 ms late gives 1 + 2 = 3 steps.
    const auto due = 1 + (now - deadline_) / kStep;
    if (due > kMaxSteps) {
        deadline_ = now + kStep;
        return 1;
    }
    deadline_ += due * kStep;
    return static_cast<int>(due);
}

} // namespace engine

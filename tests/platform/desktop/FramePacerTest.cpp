/*
 * Feeds the pacer made-up times, without a real clock or window, to check how many game steps it
 * allows at each screen refresh.
 */
#include "platform/desktop/window/FramePacer.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using namespace std::chrono_literals;

TEST(Pacing, SixtyStepsFitASecondOnAnyMonitor) {
    for (const int hertz : {20, 30, 50, 60, 75, 144, 240}) {
        const FramePacer::Time start;
        FramePacer pacer(start);
        int steps = 0;
        for (int refresh = 0; refresh < 10 * hertz; ++refresh) {
            // Multiplying before dividing keeps rounding from adding up. At 20 hertz, 200
            // refreshes must yield about 3 steps each, at 240 hertz about one in four.
            steps += pacer.takeDueSteps(start + 1'000'000'000ns * refresh / hertz);
        }
        EXPECT_NEAR(steps, 600, 2) << hertz;
    }
}

TEST(Pacing, ALongStallIsNotMadeUpFor) {
    const FramePacer::Time start;
    FramePacer pacer(start);
    // Five seconds would owe 300 steps, yet one is given.
    EXPECT_EQ(pacer.takeDueSteps(start + 5s), 1);
    EXPECT_EQ(pacer.takeDueSteps(start + 5s + 10ms), 0);
    EXPECT_EQ(pacer.takeDueSteps(start + 5s + 20ms), 1);
}

} // namespace
} // namespace engine

#pragma once

#include <algorithm>
#include <ctime>

namespace bench {

/// In milliseconds.
struct Lap {
    double wall = 0;

    /// What this thread computed, which other programs on the machine hardly change.
    double work = 0;

    /// The same with the threads on which a driver without a GPU draws.
    double allWork = 0;
};

inline Lap slowerOf(const Lap& one, const Lap& other) {
    return {std::max(one.wall, other.wall), std::max(one.work, other.work),
            std::max(one.allWork, other.allWork)};
}

/// Runs from its construction: `const Stopwatch watch; build(); watch.read().wall`.
class Stopwatch {
public:
    Lap read() const {
        return {now(CLOCK_MONOTONIC) - start_.wall, now(CLOCK_THREAD_CPUTIME_ID) - start_.work,
                now(CLOCK_PROCESS_CPUTIME_ID) - start_.allWork};
    }

private:
    static double now(clockid_t clock) {
        timespec time{};
        clock_gettime(clock, &time);
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
    }

    Lap start_{now(CLOCK_MONOTONIC), now(CLOCK_THREAD_CPUTIME_ID), now(CLOCK_PROCESS_CPUTIME_ID)};
};

} // namespace bench

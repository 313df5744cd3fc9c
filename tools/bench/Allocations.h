#pragma once

#include <benchmark/benchmark.h>

#include <functional>

namespace bench {

/// While it lives it counts calls of operator new, and then reports them per iteration as "allocations".
class AllocationCounter {
public:
    explicit AllocationCounter(benchmark::State& state);
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;
    ~AllocationCounter();

    /// Does work that is neither timed nor counted.
    void leaveOut(const std::function<void()>& work);

private:
    benchmark::State& state_;
    std::size_t before_;
};

} // namespace bench

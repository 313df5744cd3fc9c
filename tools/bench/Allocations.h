#pragma once

#include <benchmark/benchmark.h>

namespace bench {

/// While it lives it counts calls of operator new, and then reports them per iteration as "allocations".
class AllocationCounter {
public:
    explicit AllocationCounter(benchmark::State& state);
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;
    ~AllocationCounter();

private:
    benchmark::State& state_;
    std::size_t before_;
};

} // namespace bench

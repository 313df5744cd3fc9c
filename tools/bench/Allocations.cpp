/*
 * Replaces the global operator new and delete so that allocations are counted per thread.
 * AllocationCounter remembers the count when it is made and reports the difference when it is
 * destroyed.
 */
#include "Allocations.h"

#include <cstdlib>

namespace {

thread_local std::size_t allocations = 0;

} // namespace

void* operator new(std::size_t size) {
    ++allocations;
    // malloc may answer null for zero bytes, which operator new must not do.
    void* memory = std::malloc(size > 0 ? size : 1);
    if (memory == nullptr) {
        std::abort();
    }
    return memory;
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

namespace bench {

AllocationCounter::AllocationCounter(benchmark::State& state) : state_(state), before_(allocations) {}

AllocationCounter::~AllocationCounter() {
    const auto count = static_cast<double>(allocations - before_);
    state_.counters["allocations"] = {count, benchmark::Counter::kAvgIterations};
}

void AllocationCounter::leaveOut(const std::function<void()>& work) {
    const std::size_t counted = allocations;
    state_.PauseTiming();
    work();
    state_.ResumeTiming();
    // Putting the count back drops whatever the work allocated.
    allocations = counted;
}

} // namespace bench

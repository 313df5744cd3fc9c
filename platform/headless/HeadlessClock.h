#pragma once

#include "engine/platform/Clock.h"

namespace engine {

/// Stands still at the time it is set to. Set the seed before the engine is built.
class HeadlessClock : public Clock {
public:
    std::int64_t now() const override { return now_; }
    void setNow(std::int64_t seconds) { now_ = seconds; }
    std::uint32_t getSeed() const override { return seed_; }
    void setSeed(std::uint32_t seed) { seed_ = seed; }

private:
    std::int64_t now_ = 1'700'000'000;
    std::uint32_t seed_ = 1;
};

} // namespace engine

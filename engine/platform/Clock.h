#pragma once

#include <cstdint>

namespace engine {

/// The only source of what differs from run to run: `wallClock().now()`.
class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds since 1970.
    virtual std::int64_t now() const = 0;

    /// What to seed a random generator with: the time, unless a run is being replayed.
    virtual std::uint32_t getSeed() const { return static_cast<std::uint32_t>(now()); }
};

/// The machine's own time.
class SystemClock : public Clock {
public:
    std::int64_t now() const override;
};

} // namespace engine

#pragma once

#include <cstdint>
#include <random>

namespace playtest {

/// The tester's own random numbers, which leave the game's undisturbed and are the same on every platform.
class Dice {
public:
    explicit Dice(std::uint32_t seed) {
        // Scrambled, because the game's generator starts from the same seed.
        std::seed_seq scrambled{seed};
        generator_.seed(scrambled);
    }

    /// From 0 up to `limit`.
    int below(int limit) { return static_cast<int>(generator_() % static_cast<std::uint32_t>(limit)); }
    bool oneIn(int chances) { return below(chances) == 0; }

    /// From 0 up to 1.
    float share() { return static_cast<float>(below(kSteps)) / kSteps; }

    /// There must be something to pick.
    template <class Range>
    const auto& pick(const Range& choices) {
        return choices[below(static_cast<int>(std::size(choices)))];
    }

private:
    static constexpr int kSteps = 1 << 16;

    std::mt19937 generator_;
};

} // namespace playtest

#include "engine/base/Random.h"

#include <random>

namespace engine {
namespace {

std::mt19937& generator() {
    static std::mt19937 instance;
    return instance;
}

} // namespace

void seedRandom(std::uint32_t seed) {
    generator().seed(seed);
}

// The standard distributions differ from one library to the next, so the draws are scaled by hand.

int randomInt(int low, int high) {
    if (high <= low) {
        return low;
    }
    const auto choices = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>((generator()() * choices) >> 32));
}

float randomFloat(float low, float high) {
    const float share = static_cast<float>(generator()() >> 8) * 0x1p-24F;
    return low + (high - low) * share;
}

} // namespace engine

#pragma once

#include <cstdint>

/// The shared uniform random engine, a Mersenne Twister. The same seed gives the same draws on every
/// platform. The engine seeds it from the platform at launch.
namespace engine {

void seedRandom(std::uint32_t seed);

/// From `low` to `high`, both included.
int randomInt(int low, int high);

/// From `low` up to `high`.
float randomFloat(float low, float high);

} // namespace engine

/*
 * Maps the ease names of skeleton files to curves that turn progress between two keys, 0 to 1,
 * into a share of the change in value.
 */
#include "engine/skeleton/KeyEase.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace engine {
namespace {

float elastic(float t) {
    constexpr float kHalfSwings = 5;
    const float left = 1 - t;
    // The cosine fades with the cube of what is left, so it starts at 0 and ends at 1. It
    // overshoots between: at t = 0.2 it gives 1 + 0.512.
    return 1 - left * left * left * std::cos(kHalfSwings * std::numbers::pi_v<float> * t);
}

/// A fall, then hops of a quarter and a sixteenth of its height.
float bounce(float t) {
    const float time = 2.5F * t;
    if (time < 1) {
        return time * time;
    }
    // The hops span times 1 to 2 and 2 to 2.5. At t = 0.6 time is 1.5, the top of the first hop,
    // and the result is 0.75.
    const auto [centre, reach] = time < 2 ? std::pair{1.5F, 0.5F} : std::pair{2.25F, 0.25F};
    return 1 - reach * reach + (time - centre) * (time - centre);
}

// With "step" the share stays 0, so the earlier key's value holds until the next key is reached.
constexpr std::pair<std::string_view, EaseFunction> kEases[] = {
    {"smooth", [](float t) { return t * t * (3 - 2 * t); }},
    {"linear", easing::linear},
    {"in", easing::quadIn},
    {"out", easing::quadOut},
    {"back", easing::backOut},
    {"windup", easing::backIn},
    {"elastic", elastic},
    {"bounce", bounce},
    {"step", [](float) { return 0.0F; }},
};

} // namespace

EaseFunction findKeyEase(std::string_view name) {
    for (const auto& [known, ease] : kEases) {
        if (known == name) {
            return ease;
        }
    }
    return nullptr;
}

} // namespace engine

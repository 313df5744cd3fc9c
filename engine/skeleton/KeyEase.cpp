#include "engine/skeleton/KeyEase.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace engine {
namespace {

float windUp(float t) {
    constexpr float kOvershoot = 1.70158F;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float elastic(float t) {
    constexpr float kHalfSwings = 5;
    const float left = 1 - t;
    return 1 - left * left * left * std::cos(kHalfSwings * std::numbers::pi_v<float> * t);
}

/// A fall, then hops of a quarter and a sixteenth of its height.
float bounce(float t) {
    const float time = 2.5F * t;
    if (time < 1) {
        return time * time;
    }
    const auto [centre, reach] = time < 2 ? std::pair{1.5F, 0.5F} : std::pair{2.25F, 0.25F};
    return 1 - reach * reach + (time - centre) * (time - centre);
}

constexpr std::pair<std::string_view, KeyEase> kEases[] = {
    {"smooth", [](float t) { return t * t * (3 - 2 * t); }},
    {"linear", [](float t) { return t; }},
    {"in", [](float t) { return t * t; }},
    {"out", [](float t) { return t * (2 - t); }},
    {"back", [](float t) { return 1 - windUp(1 - t); }},
    {"windup", windUp},
    {"elastic", elastic},
    {"bounce", bounce},
    {"step", [](float) { return 0.0F; }},
};

} // namespace

KeyEase findKeyEase(std::string_view name) {
    for (const auto& [known, ease] : kEases) {
        if (known == name) {
            return ease;
        }
    }
    return nullptr;
}

} // namespace engine

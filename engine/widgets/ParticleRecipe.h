#pragma once

#include "engine/base/Color.h"

#include <optional>
#include <string>

namespace engine {

/// What a SimpleParticleSystem's file says; docs/formats/simple-particles.md explains each value.
struct ParticleRecipe {
    /// Each particle draws its own value from such a range.
    struct Range {
        float low = 0;
        float high = 0;
    };

    /// Nothing when the text is not such a file.
    static std::optional<ParticleRecipe> parse(const std::string& json);

    std::string image;
    bool additive = false;
    float duration = -1;
    float rate = 0;
    float burst = 0;
    Range life{1, 1};
    Range x;
    Range y;
    Range angle{0, 360};
    Range speed;
    Range spin;
    Range startSize{16, 16};
    Range endSize{16, 16};
    float gravityX = 0;
    float gravityY = 0;
    Color startColor;
    Color endColor;
};

} // namespace engine

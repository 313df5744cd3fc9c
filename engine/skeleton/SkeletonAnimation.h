#pragma once

#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/KeyEase.h"

#include <glm/ext/vector_float4.hpp>

#include <functional>
#include <string>
#include <vector>

namespace engine {

/// Told of every step of an animation, from its time before to its time now. The time before is -1 on the
/// first step, and the greater of the two when a loop has just wrapped.
using CustomTimeline = std::function<void(float previousTime, float time)>;

/// One picture of a pose.
struct PosedImage {
    const AtlasRegion* region = nullptr;
    Transform transform = kIdentity;

    /// Red, green, blue and alpha from 0 to 1, not premultiplied.
    glm::vec4 color{1};
    bool additive = false;
};

/// The bones, slots and time lines of one animation. It has all that it shows and nothing else, so a
/// skeleton's other animations cost a node nothing.
struct SkeletonAnimation {
    enum class Channel { Translate, Rotate, Scale, Color, Image };

    struct Key {
        float time = 0;
        EaseFunction ease = nullptr;
        glm::vec4 value{0};
        const AtlasRegion* image = nullptr;
    };

    /// Has at least one key, and its keys are in order of time.
    struct Timeline {
        Channel channel = Channel::Translate;
        float start = 0;
        float period = 0;
        std::vector<Key> keys;
    };

    struct Bone {
        /// An earlier bone, or -1.
        int parent = -1;
        Vec2 position{0};
        float rotation = 0;
        Vec2 scale{1};
        glm::vec4 color{1};
        std::vector<Timeline> timelines;
    };

    struct Slot {
        int bone = 0;
        const AtlasRegion* image = nullptr;
        bool additive = false;
        std::vector<Timeline> timelines;
    };

    /// Appends what is visible at that time, in drawing order.
    void pose(float time, std::vector<PosedImage>& images) const;

    std::string name;
    float duration = 0;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::vector<CustomTimeline> customTimelines;
};

} // namespace engine

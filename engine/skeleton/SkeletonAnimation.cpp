/*
 * Works out what an animation shows at a given time. Bones are posed in list order, each on top of
 * its parent, and then the slots take the transform and colour of their bone and pick an image.
 * Time lines are evaluated from scratch on each call, so times may be asked for in any order.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include "engine/base/Time.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

using Bone = SkeletonAnimation::Bone;
using Channel = SkeletonAnimation::Channel;
using Key = SkeletonAnimation::Key;
using Slot = SkeletonAnimation::Slot;
using Timeline = SkeletonAnimation::Timeline;

struct BonePose {
    Transform transform = kIdentity;
    glm::vec4 color{1};

    bool isVisible() const { return color.a > 0; }
};

float clockOf(const Timeline& timeline, float time) {
    // The tolerance lets a key count as reached when rounding leaves the time a hair short of it.
    // With a period the clock wraps, also below zero: start 1, period 2 and time 0.5 give about
    // 1.5. Without one the time line runs once.
    const float clock = time - timeline.start + static_cast<float>(kTimeTolerance);
    return timeline.period > 0 ? clock - std::floor(clock / timeline.period) * timeline.period : clock;
}

// Finds the first key strictly later than the clock, so a key exactly at the clock has been
// reached. Of several keys at the same time, the last one counts.
std::vector<Key>::const_iterator firstKeyAfter(const Timeline& timeline, float clock) {
    return std::upper_bound(timeline.keys.begin(), timeline.keys.end(), clock,
                            [](float time, const Key& key) { return time < key.time; });
}

glm::vec4 valueAt(const Timeline& timeline, float time) {
    const float clock = clockOf(timeline, time);
    const auto after = firstKeyAfter(timeline, clock);
    // Before the first key its value already applies. Reading it relies on the time line having at
    // least one key.
    if (after == timeline.keys.begin()) {
        return after->value;
    }
    const Key& before = *(after - 1);
    if (after == timeline.keys.end()) {
        return before.value;
    }
    // The ease belongs to the key being approached. The divisor is above zero because before.time
    // <= clock < after->time. Keys at 1 and 3 with the clock at 1.5 give a progress of 0.25.
    const float share = after->ease((clock - before.time) / (after->time - before.time));
    return before.value + (after->value - before.value) * share;
}

Transform localTransformAt(const Bone& bone, float time) {
    Vec2 position = bone.position;
    float rotation = bone.rotation;
    Vec2 scale = bone.scale;
    // Time lines are relative to the bone's own setup: translation and rotation add to it, scale
    // multiplies it. Several on one channel accumulate.
    for (const Timeline& timeline : bone.timelines) {
        if (timeline.channel == Channel::Translate) {
            position += Vec2(valueAt(timeline, time));
        } else if (timeline.channel == Channel::Rotate) {
            rotation += valueAt(timeline, time).x;
        } else if (timeline.channel == Channel::Scale) {
            scale *= Vec2(valueAt(timeline, time));
        }
    }
    return makeTransform(position, rotation, scale);
}

glm::vec4 localColorAt(const Bone& bone, float time) {
    glm::vec4 color = bone.color;
    for (const Timeline& timeline : bone.timelines) {
        if (timeline.channel == Channel::Color) {
            color *= valueAt(timeline, time);
        }
    }
    // Eases such as elastic overshoot, which could push a channel out of range.
    return glm::clamp(color, 0.0F, 1.0F);
}

BonePose poseAt(const Bone& bone, const BonePose& parent, float time) {
    // A hidden bone hides all its descendants, and their time lines are not evaluated. The
    // transform of a hidden pose is not meaningful.
    if (!parent.isVisible()) {
        return parent;
    }
    BonePose pose{.color = parent.color * localColorAt(bone, time)};
    if (pose.isVisible()) {
        pose.transform = combine(parent.transform, localTransformAt(bone, time));
    }
    return pose;
}

const AtlasRegion* imageAt(const Slot& slot, float time) {
    const AtlasRegion* image = slot.image;
    // Images switch without blending. Until a time line reaches its first key, the image chosen so
    // far stays; after that a later time line overrides an earlier one. A key with a null image
    // hides the slot.
    for (const Timeline& timeline : slot.timelines) {
        const auto after = firstKeyAfter(timeline, clockOf(timeline, time));
        if (after != timeline.keys.begin()) {
            image = (after - 1)->image;
        }
    }
    return image;
}

} // namespace

void SkeletonAnimation::pose(float time, std::vector<PosedImage>& images) const {
    // Shared by all skeletons, so that posing allocates nothing.
    static std::vector<BonePose> poses;
    poses.clear();
    for (const Bone& bone : bones) {
        // Indexing by parent works only because parents precede their children in the list.
        // poseAt() returns by value, so it is done with the parent's reference before push_back()
        // can move the poses.
        poses.push_back(poseAt(bone, bone.parent < 0 ? BonePose{} : poses[bone.parent], time));
    }
    for (const Slot& slot : slots) {
        const BonePose& bone = poses[slot.bone];
        if (const AtlasRegion* image = bone.isVisible() ? imageAt(slot, time) : nullptr) {
            images.push_back({image, bone.transform, bone.color, slot.additive});
        }
    }
}

} // namespace engine

/*
 * Joins a skeleton with the sound cues and action boxes of its .sp stream. The constructor hands
 * each animation's cues to the skeleton as a custom timeline callback, which owns them, and keeps
 * the actions in a table of its own. While an animation plays, the callback compares the times
 * before and after a step to find the cue to sound.
 */
#include "varnCore/component/editorData/SpineAnimationData.h"

#include "engine/skeleton/SkeletonData.h"
#include "varnCore/component/core/GlobleConfig.h"
#include "varnCore/component/core/SoundManager.h"
#include "varnCore/component/core/Tables.h"
#include "varnCore/component/core/Tools.h"
#include "varnCore/component/editorData/RecordReading.h"

#include <algorithm>

namespace varnCore {
namespace {

// The sound number takes 2 of these bytes, which leaves 2 for a time string without text.
constexpr std::size_t kLeastCueBytes = 4;
// A name without text takes 2 bytes and each of the two boxes 8.
constexpr std::size_t kLeastActionBytes = 18;

struct Cue {
    float time = 0;
    int sound = -1;
};

Cue readCue(InputStream& stream) {
    return {Tools::toFloat(stream.ReadStringUTF8()), stream.ReadJInt16()};
}

// Of the cues that one step passes, only the last sounds. A step that ends exactly on a cue has passed it:
// with a fixed frame time that is where most cues lie.
void playPassedCue(const std::vector<Cue>& cues, float previousTime, float time) {
    // Time that runs backwards means that the animation has started again within this step.
    const bool looped = previousTime > time;
    // Searching from the back finds the latest cue at or before the new time. This, like the use
    // of cues.back() below, relies on the cues being listed in rising time.
    const auto reached =
        std::find_if(cues.rbegin(), cues.rend(), [time](const Cue& cue) { return cue.time <= time; });
    const Cue* passed = nullptr;
    if (reached != cues.rend()) {
        // The strict comparison keeps a cue from sounding twice: a cue at 0.5 sounds in the step
        // from 0.4 to 0.5, but not in the one from 0.5 to 0.6. After a restart, a cue already
        // reached counts as passed in any case.
        passed = looped || reached->time > previousTime ? &*reached : nullptr;
    } else if (looped && cues.back().time > previousTime) {
        // The new round has reached no cue yet, but the old one may have passed its last: with
        // cues at 0.2 and 0.9, a step from 0.8 to 0.1 sounds the one at 0.9.
        passed = &cues.back();
    }
    if (passed != nullptr) {
        SoundManager::getInstance()->playSound(passed->sound);
    }
}

} // namespace

std::shared_ptr<SpineAnimationData> SpineAnimationData::createWithFileName(const std::string& name) {
    auto skeleton =
        engine::SkeletonData::load(GlobleConfig::getSpineJsonDataPath(name),
                                   engine::Atlas::load(GlobleConfig::getSpineAtlasDataPath(name)));
    if (!skeleton) {
        return nullptr;
    }
    InputStream stream(GlobleConfig::getSpineAnimationDataPath(name));
    return std::make_shared<SpineAnimationData>(std::move(skeleton), stream);
}

SpineAnimationData::SpineAnimationData(std::shared_ptr<engine::SkeletonData> skeleton, InputStream& stream)
    : skeleton_(std::move(skeleton)) {
    if (stream.invalid()) {
        return;
    }
    for (auto lists = stream.ReadCount(4); lists > 0; --lists) {
        const std::string animation = stream.ReadStringUTF8();
        // The list is read even if it turns out empty, to bring the stream to the next animation.
        // Only lists with cues are bound, which playPassedCue needs for cues.back().
        if (auto cues = readList(stream, kLeastCueBytes, readCue); !cues.empty()) {
            skeleton_->addCustomTimeline(animation, std::bind_front(playPassedCue, std::move(cues)));
        }
    }
    actions_ = readList(stream, kLeastActionBytes, [](InputStream& from) {
        return Action{from.ReadStringUTF8(), readCorners16(from), readCorners16(from)};
    });
}

const std::string& SpineAnimationData::getActionNameByIndex(int action) const {
    return itemOrEmpty(actions_, action).name;
}

// The sequence is ignored, so an action has the same box in all its sequences.
engine::Rect SpineAnimationData::getAttackBox(int action, int /*sequence*/) const {
    return itemOrEmpty(actions_, action).attackBox;
}

engine::Rect SpineAnimationData::getCollisionBox(int action, int /*sequence*/) const {
    return itemOrEmpty(actions_, action).collisionBox;
}

} // namespace varnCore

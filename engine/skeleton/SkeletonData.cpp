/*
 * Turns a skeleton file into animations that each carry their own bones, slots and time lines.
 * load() gives every entry to an AnimationReader, which resolves image names through the atlas and
 * indices against the lists read so far. Bad values mark the JsonFile while reading goes on, and
 * finish() decides whether the data is handed out. Images are kept as pointers into the atlas, so
 * the data holds that atlas for as long as it lives.
 */
#include "engine/skeleton/SkeletonData.h"

#include "engine/skeleton/JsonFile.h"

#include <algorithm>

namespace engine {
namespace {

using Channel = SkeletonAnimation::Channel;
using Value = JsonFile::Value;

// valueCount says how many numbers follow the time and the ease in a key of this type.
struct TimelineType {
    std::string_view name;
    Channel channel;
    int valueCount;
};

// A "translate" key is thus [time, ease, x, y] and a "rotate" key [time, ease, angle]. "image"
// counts 0 because its key is [time, image name], without an ease.
constexpr TimelineType kTimelineTypes[] = {
    {"translate", Channel::Translate, 2}, {"rotate", Channel::Rotate, 1}, {"scale", Channel::Scale, 2},
    {"color", Channel::Color, 4},         {"image", Channel::Image, 0},
};

// Holds references to the file and the atlas, so both must outlive it.
class AnimationReader {
public:
    AnimationReader(JsonFile& json, const Atlas& atlas) : json_(json), atlas_(atlas) {}

    SkeletonAnimation read(std::string_view name, const Value& source) {
        SkeletonAnimation animation;
        animation.name = name;
        // A negative duration is raised to 0 without marking the file.
        animation.duration = std::max(0.0F, field(source, "duration", 0));
        for (const Value& bone : json_.array(json_.member(source, "bones"))) {
            // The count of bones read so far is the limit for the parent index, so the third bone
            // may name only 0 or 1. This gives the parent-first order that
            // SkeletonAnimation::pose() needs.
            animation.bones.push_back(readBone(bone, animation.bones.size()));
        }
        for (const Value& slot : json_.array(json_.member(source, "slots"))) {
            animation.slots.push_back(readSlot(slot, animation.bones.size()));
        }
        // Time lines come last because they are attached to bones and slots by index.
        for (const Value& timeline : json_.array(json_.member(source, "timelines"))) {
            addTimeline(animation, timeline);
        }
        return animation;
    }

private:
    // The fallback covers only an absent or null field. A value of the wrong type marks the file
    // and reads as 0.
    float field(const Value& source, const char* name, float fallback) {
        return json_.number(json_.member(source, name), fallback);
    }

    // Components beyond the count stay 0. A number missing from the list marks the file, as there
    // is no fallback here. The count must not exceed 4.
    glm::vec4 readValues(const Value& list, int first, int count) {
        glm::vec4 values{0};
        for (int i = 0; i < count; ++i) {
            values[i] = json_.number(json_.element(list, first + i));
        }
        return values;
    }

    const AtlasRegion* readImage(const Value& source) {
        const std::string_view name = json_.text(source);
        const AtlasRegion* region = atlas_.findRegion(name);
        // An absent name is allowed and means no image; only a name that the atlas does not know
        // marks the file.
        if (region == nullptr && !name.empty()) {
            json_.require(false, "its atlas has no " + std::string(name));
        }
        return region;
    }

    SkeletonAnimation::Bone readBone(const Value& source, std::size_t earlierBones) {
        const Value& parent = json_.member(source, "parent");
        const Value& color = json_.member(source, "color");
        // -1 means a root here. A bad index also gives -1, but it marks the file, so such a bone
        // does not get out of load().
        return {.parent = parent.IsNull() ? -1 : json_.index(parent, earlierBones),
                .position = {field(source, "x", 0), field(source, "y", 0)},
                .rotation = field(source, "rotation", 0),
                .scale = {field(source, "scaleX", 1), field(source, "scaleY", 1)},
                .color = color.IsNull() ? glm::vec4(1) : readValues(color, 0, glm::vec4::length()),
                .timelines = {}};
    }

    SkeletonAnimation::Slot readSlot(const Value& source, std::size_t boneCount) {
        // Unlike a bone's parent, a slot's bone is required: null fails index(). For "additive",
        // anything but a literal true counts as false.
        return {.bone = json_.index(json_.member(source, "bone"), boneCount),
                .image = readImage(json_.member(source, "image")),
                .additive = json_.member(source, "additive").IsTrue(),
                .timelines = {}};
    }

    SkeletonAnimation::Key readKey(const Value& source, const TimelineType& type) {
        SkeletonAnimation::Key key{.time = json_.number(json_.element(source, 0))};
        if (type.channel == Channel::Image) {
            key.image = readImage(json_.element(source, 1));
        } else {
            key.ease = findKeyEase(json_.text(json_.element(source, 1)));
            // Outside image time lines each key must name a known ease, even the first one, whose
            // ease valueAt() does not use.
            json_.require(key.ease != nullptr, "an ease is unknown");
            key.value = readValues(source, 2, type.valueCount);
        }
        return key;
    }

    SkeletonAnimation::Timeline readTimeline(const Value& source, const TimelineType& type) {
        // By default a time line starts with the animation and does not repeat.
        SkeletonAnimation::Timeline timeline{
            type.channel, field(source, "start", 0), field(source, "period", 0), {}};
        for (const Value& key : json_.array(json_.member(source, "keys"))) {
            timeline.keys.push_back(readKey(key, type));
        }
        const auto isEarlier = [](const auto& a, const auto& b) { return a.time < b.time; };
        // valueAt() reads the first key unconditionally and the key search is binary, so both
        // conditions matter. Keys with equal times pass.
        json_.require(!timeline.keys.empty() &&
                          std::is_sorted(timeline.keys.begin(), timeline.keys.end(), isEarlier),
                      "a time line's keys are absent or out of order");
        return timeline;
    }

    void addTimeline(SkeletonAnimation& animation, const Value& source) {
        const std::string_view name = json_.text(json_.member(source, "type"));
        const auto* type = std::find_if(std::begin(kTimelineTypes), std::end(kTimelineTypes),
                                        [name](const TimelineType& known) { return known.name == name; });
        // Returning here also keeps the end pointer from being dereferenced below.
        if (!json_.require(type != std::end(kTimelineTypes), "a time line's type is unknown")) {
            return;
        }
        // Serves bones and slots alike. The owner must exist in this same animation; with a bad
        // index the time line is not read at all.
        const auto addTo = [&](auto& owners, const char* ownerKey) {
            if (const int owner = json_.index(json_.member(source, ownerKey), owners.size()); owner >= 0) {
                owners[owner].timelines.push_back(readTimeline(source, *type));
            }
        };
        // Images belong to slots. The other channels, colour included, act on bones and reach the
        // slots through the bone's pose.
        if (type->channel == Channel::Image) {
            addTo(animation.slots, "slot");
        } else {
            addTo(animation.bones, "bone");
        }
    }

    JsonFile& json_;
    const Atlas& atlas_;
};

} // namespace

std::shared_ptr<SkeletonData> SkeletonData::load(const std::string& file, std::shared_ptr<const Atlas> atlas,
                                                 float scale) {
    if (atlas == nullptr) {
        return nullptr;
    }
    auto data = std::make_shared<SkeletonData>();
    data->file_ = file;
    data->scale_ = scale;
    // The parameter is empty after this move, so the reader below takes the atlas from the data.
    data->atlas_ = std::move(atlas);

    JsonFile json("skeleton", file);
    AnimationReader reader(json, *data->atlas_);
    for (const auto& [name, source] : json.object(json.member(json.getRoot(), "animations"))) {
        // For a repeated name the first animation stays, yet the later one is still read and can
        // mark the file.
        data->animations_.emplace(json.text(name), reader.read(json.text(name), source));
    }
    return json.finish() ? data : nullptr;
}

const SkeletonAnimation* SkeletonData::findAnimation(std::string_view name) const {
    const auto found = animations_.find(name);
    return found != animations_.end() ? &found->second : nullptr;
}

bool SkeletonData::addCustomTimeline(std::string_view animation, CustomTimeline timeline) {
    const auto found = animations_.find(animation);
    if (found == animations_.end()) {
        return false;
    }
    // The animation is shared, so the time line is called for every node that plays it from this
    // data.
    found->second.customTimelines.push_back(std::move(timeline));
    return true;
}

} // namespace engine

#include "varnCore/component/editorData/AnimationData.h"

#include "varnCore/component/core/GlobleConfig.h"
#include "varnCore/component/core/Tables.h"
#include "varnCore/component/editorData/RecordReading.h"

#include <algorithm>

namespace varnCore {
namespace {

using engine::Rect;

// The fewest bytes that one record takes in the file.
constexpr std::size_t kImageBytes = 3;
constexpr std::size_t kModuleBytes = 9;
constexpr std::size_t kFrameBytes = 5;
constexpr std::size_t kFrameModuleBytes = 15;
constexpr std::size_t kActionBytes = 4;
constexpr std::size_t kSequenceBytes = 21;
constexpr std::size_t kBoxBytes = 8;
constexpr std::size_t kReservedEntryBytes = 5;
constexpr std::size_t kTransformBytes = 14;

constexpr int kBaseValueCount = 4;
constexpr float kScaleUnit = 100;

std::uint32_t makeKeyFrameKey(int sequenceIndex, int subKey) {
    return (static_cast<std::uint32_t>(sequenceIndex) << 16) | static_cast<std::uint16_t>(subKey);
}

std::string readSuitPath(InputStream& stream) {
    return GlobleConfig::getAnimationImagePath(stream.ReadStringUTF8() + ".png");
}

AnimationData::Image readImage(InputStream& stream) {
    AnimationData::Image image{.name = stream.ReadStringUTF8()};
    image.path = GlobleConfig::getAnimationImagePath(image.name);
    image.suitPaths =
        readItems(stream, stream.checkCount(std::max<int>(stream.ReadInt8(), 0), 2), readSuitPath);
    return image;
}

AnimationData::Module readModule(InputStream& stream) {
    return {stream.ReadUInt8(), readRect16(stream)};
}

void skipReservedBlock(InputStream& stream) {
    if (const int count = stream.ReadJInt16(); count >= 0) {
        stream.skip(count + (count + 1) * 2);
    }
    skipList(stream, 4);
}

AnimationData::FrameModule readFrameModule(InputStream& stream) {
    AnimationData::FrameModule placed{stream.ReadUInt8(), stream.ReadJUInt16(), readPoint16(stream)};
    placed.position.y = -placed.position.y;
    stream.skip(4);
    placed.transform = stream.ReadJInt16();
    stream.skip(2);
    return placed;
}

AnimationData::ModuleTransform readTransform(InputStream& stream) {
    const auto readScale = [&] { return static_cast<float>(stream.ReadJInt32()) / kScaleUnit; };
    AnimationData::ModuleTransform transform{.rotation = static_cast<float>(stream.ReadJInt16())};
    transform.scale.x = readScale();
    transform.scale.y = readScale();
    transform.color = engine::Color::fromArgb(stream.ReadJUInt32());
    return transform;
}

} // namespace

std::shared_ptr<AnimationData> AnimationData::createWithFileName(const std::string& path) {
    InputStream stream(path);
    if (stream.invalid()) {
        return nullptr;
    }
    auto data = std::make_shared<AnimationData>();
    data->initWithStream(stream);
    return data;
}

bool AnimationData::initWithStream(InputStream& stream) {
    stream.skip(1);
    images_ = readItems(stream, stream.checkCount(stream.ReadUInt8(), kImageBytes), readImage);
    modules_ = readItems(stream, stream.checkCount(stream.ReadJUInt16(), kModuleBytes), readModule);
    skipReservedBlock(stream);
    readFrames(stream);
    frameModules_ =
        readItems(stream, stream.checkCount(stream.ReadJUInt16(), kFrameModuleBytes), readFrameModule);
    readActions(stream);
    int index = 0;
    sequences_ =
        readList(stream, kSequenceBytes, [&](InputStream&) { return readSequence(stream, index++); });
    readBoxes(stream);
    skipList(stream, kReservedEntryBytes);
    transforms_ = readList(stream, kTransformBytes, readTransform);
    if (!isConsistent()) {
        stream.markDamaged();
    }
    return true;
}

void AnimationData::readFrames(InputStream& stream) {
    frames_.resize(stream.checkCount(stream.ReadJUInt16(), kFrameBytes));
    for (Frame& frame : frames_) {
        frame.collisionBox = stream.ReadUInt8();
        frame.attackBox = stream.ReadUInt8();
    }
    for (Frame& frame : frames_) {
        frame.modules.count = stream.ReadUInt8();
    }
    for (Frame& frame : frames_) {
        frame.modules.first = stream.ReadJUInt16();
    }
    stream.skip(2);
}

void AnimationData::readActions(InputStream& stream) {
    actions_.resize(stream.ReadCount(kActionBytes));
    stream.skip(actions_.size());
    for (Run& action : actions_) {
        action.count = stream.ReadUInt8();
    }
    for (Run& action : actions_) {
        action.first = stream.ReadJInt16();
    }
    stream.skip(2);
}

AnimationData::Sequence AnimationData::readSequence(InputStream& stream, int index) {
    bool hasData = false;
    for (int type = 0; type < kBaseValueCount; ++type) {
        if (const std::int16_t value = stream.ReadJInt16(); value != 0) {
            baseValues_[makeKeyFrameKey(index, type)] = value;
            hasData = true;
        }
    }
    Sequence sequence{stream.ReadUInt8(), stream.ReadJInt16(), stream.ReadJInt16()};
    stream.skip(4);
    for (auto count = stream.ReadCount(4); count > 0; --count) {
        const auto [key, value] = readInt16s<2>(stream);
        customValues_[makeKeyFrameKey(index, key)] = value;
        hasData = true;
    }
    for (auto count = stream.ReadCount(10); count > 0; --count) {
        const int key = stream.ReadJInt16();
        customZones_[makeKeyFrameKey(index, key)] = readRect16(stream);
        hasData = true;
    }
    sequence.hasKeyFrameData = hasData;
    return sequence;
}

void AnimationData::readBoxes(InputStream& stream) {
    const auto [collisionCount, attackCount] = readInt16s<2>(stream);
    collisionBoxes_ = readItems(stream, stream.checkCount(collisionCount, kBoxBytes), readCorners16);
    attackBoxes_ = readItems(stream, stream.checkCount(attackCount, kBoxBytes), readCorners16);
}

// Box indices are left out: an animation without boxes still has to store some.
bool AnimationData::isConsistent() const {
    const auto all = [](const auto& table, auto holds) {
        return std::all_of(table.begin(), table.end(), holds);
    };
    return all(modules_, [&](const Module& module) { return hasIndex(images_, module.image); }) &&
           all(frames_, [&](const Frame& frame) { return frame.modules.liesIn(frameModules_.size()); }) &&
           all(frameModules_,
               [&](const FrameModule& placed) {
                   return hasIndex(modules_, placed.module) &&
                          (placed.transform == -1 || hasIndex(transforms_, placed.transform));
               }) &&
           all(actions_, [&](const Run& action) { return action.liesIn(sequences_.size()); }) &&
           all(sequences_, [&](const Sequence& sequence) { return hasIndex(frames_, sequence.frame); });
}

int AnimationData::getSequenceCount(int action) const {
    return itemOrEmpty(actions_, action).count;
}

int AnimationData::getSequenceIndex(int action, int sequence) const {
    const Run& run = itemOrEmpty(actions_, action);
    return sequence >= 0 && sequence < run.count ? run.first + sequence : -1;
}

const AnimationData::Sequence& AnimationData::getSequence(int action, int sequence) const {
    static constexpr Sequence kFirstFrame{.frame = 0};
    static constexpr Sequence kNoFrame{.frame = -1};
    if (const Sequence* found = findItem(sequences_, getSequenceIndex(action, sequence))) {
        return *found;
    }
    return hasIndex(actions_, action) ? kNoFrame : kFirstFrame;
}

std::span<const AnimationData::FrameModule> AnimationData::getFrameModules(int frame) const {
    const Run& run = itemOrEmpty(frames_, frame).modules;
    if (!run.liesIn(frameModules_.size())) {
        return {};
    }
    return std::span(frameModules_).subspan(run.first, run.count);
}

const AnimationData::Module& AnimationData::getModule(int index) const {
    return itemOrEmpty(modules_, index);
}

const AnimationData::Image& AnimationData::getImage(int index) const {
    return itemOrEmpty(images_, index);
}

const AnimationData::ModuleTransform* AnimationData::findTransform(int index) const {
    return findItem(transforms_, index);
}

std::uint32_t AnimationData::getKeyFrameKey(int action, int sequence, int subKey) const {
    return makeKeyFrameKey(getSequenceIndex(action, sequence), subKey);
}

int AnimationData::getKeyFrameBaseData(int action, int sequence, KeyFrameBaseType type) const {
    return valueOr(baseValues_, getKeyFrameKey(action, sequence, static_cast<int>(type)), 0);
}

int AnimationData::getKeyFrameCustomData(int action, int sequence, int key) const {
    return valueOr(customValues_, getKeyFrameKey(action, sequence, key), 0);
}

Rect AnimationData::getKeyFrameCustomZoneData(int action, int sequence, int key) const {
    return valueOr(customZones_, getKeyFrameKey(action, sequence, key), kNoZone);
}

bool AnimationData::isKeyFrameBaseDataExist(int action, int sequence, KeyFrameBaseType type) const {
    return baseValues_.contains(getKeyFrameKey(action, sequence, static_cast<int>(type)));
}

bool AnimationData::isKeyFrameCustomDataExist(int action, int sequence, int key) const {
    return customValues_.contains(getKeyFrameKey(action, sequence, key));
}

bool AnimationData::isKeyFrameCustomZoneDataExist(int action, int sequence, int key) const {
    return customZones_.contains(getKeyFrameKey(action, sequence, key));
}

const AnimationData::Frame& AnimationData::getFrame(int action, int sequence) const {
    return itemOrEmpty(frames_, getSequence(action, sequence).frame);
}

Rect AnimationData::getCollisionBox(int action, int sequence) const {
    return itemOrEmpty(collisionBoxes_, getFrame(action, sequence).collisionBox);
}

Rect AnimationData::getAttackBox(int action, int sequence) const {
    return itemOrEmpty(attackBoxes_, getFrame(action, sequence).attackBox);
}

} // namespace varnCore

#include "engine/base/Log.h"
#include "varnCore/component/editorData/RecordReading.h"
#include "varnCore/component/particle/ParticleRecords.h"

#include <algorithm>

namespace varnCore {

using namespace engine;

namespace {

/// The first version of the file to hold each thing.
enum Version { kZones = 101, kEventsAndClips = 102, kPaths = 103, kRerandomising = 104, kBatchFlags = 105 };

constexpr int kMaxTreeDepth = 16;
constexpr int kMaxFreshRuns = 256;
constexpr std::int64_t kMaxEmittersInGroup = 1024;
constexpr std::int64_t kMaxParticlesInGroup = 65536;

using EmitterRecords = std::map<std::string, ParticleEmitterEditorData>;

class Reader {
public:
    explicit Reader(InputStream& stream) : stream_(stream) {}

    ParticleFile readFile() {
        file_.version = stream_.ReadJInt16();
        file_.headerText = textFrom(kBatchFlags);
        file_.groupRecords = byName(list(stream_.ReadJInt32(), &Reader::readGroup));
        for (ExtendParticleData& settings : list(stream_.ReadJInt32(), &Reader::readSettings)) {
            file_.emitterSettings.try_emplace(std::string(settings.namePath), std::move(settings));
        }
        file_.customZones = tableFrom(kZones, &Reader::readZone);
        file_.clipTextures = tableFrom(kEventsAndClips, &Reader::readClip);
        file_.dynamicTextures = tableFrom(kEventsAndClips, &Reader::readDynamicTexture);
        file_.paths = tableFrom(kPaths, &Reader::readPath);
        return std::move(file_);
    }

private:
    // No record of this file is shorter.
    static constexpr std::size_t kLeastRecordBytes = 4;

    template <class Read, class... Args>
    auto list(int count, Read read, const Args&... args)
        -> std::vector<std::invoke_result_t<Read, Reader*, const Args&...>> {
        return readItems(stream_, stream_.checkCount(count, kLeastRecordBytes),
                         [&](InputStream& /*stream*/) { return (this->*read)(args...); });
    }

    template <class Record>
    static std::map<std::string, Record> byName(std::vector<Record> records) {
        std::map<std::string, Record> table;
        for (Record& record : records) {
            table.try_emplace(std::string(record.name), std::move(record));
        }
        return table;
    }

    template <class Record>
    std::map<std::string, Record> tableFrom(Version version, Record (Reader::*read)()) {
        return byName(list(has(version) ? stream_.ReadJInt16() : 0, read));
    }

    bool has(Version version) const { return file_.version >= version; }
    std::string text() { return stream_.ReadStringUTF8(); }
    std::string textFrom(Version version) { return has(version) ? text() : std::string(); }
    float decimal() { return stream_.ReadJFloat(); }

    Vec2 pair() { return {decimal(), decimal()}; }
    Vec3 triple() { return {decimal(), decimal(), decimal()}; }

    // The effect trees

    void readNode(ParticleNodeEditorData& node, const std::string& parentPath, bool hasComment) {
        node.name = text();
        node.namePath = parentPath.empty() ? node.name : parentPath + kNamePathSeparator + node.name;
        if (hasComment) {
            text();
        }
        node.position = pair();
        node.zOrder = stream_.ReadJInt32();
        node.pathName = textFrom(kPaths);
    }

    ParticleGroupEditorData readGroup() {
        ParticleGroupEditorData group;
        readNode(group, {}, true);
        group.layers = byName(list(stream_.ReadJInt32(), &Reader::readLayer, group.namePath));
        return group;
    }

    ParticleLayerEditorData readLayer(const std::string& parentPath) {
        ParticleLayerEditorData layer;
        readNode(layer, parentPath, true);
        layer.emitters = byName(list(stream_.ReadJInt32(), &Reader::readEmitter, layer.namePath, 1));
        return layer;
    }

    ParticleEmitterEditorData readEmitter(const std::string& parentPath, int depth) {
        if (depth > kMaxTreeDepth) {
            stream_.abandon();
        }
        ParticleEmitterEditorData emitter;
        readNode(emitter, parentPath, false);
        emitter.children =
            byName(list(stream_.ReadJInt32(), &Reader::readEmitter, emitter.namePath, depth + 1));
        return emitter;
    }

    // The emitters' settings

    ExtendParticleData readSettings() {
        ExtendParticleData data;
        for (std::string* field :
             {&data.name, &data.namePath, &data.pathName, &data.textureFile, &data.deathGroupName}) {
            *field = text();
        }
        data.customZoneName = textFrom(kZones);
        readFirstOptions(data);
        readLaterOptions(data);
        for (auto& [type, line] : list(stream_.ReadJInt16(), &Reader::readTimeLine)) {
            data.timeLines.try_emplace(type, std::move(line));
        }
        return data;
    }

    void readFirstOptions(ExtendParticleData& data) {
        data.rotationIsDir = stream_.ReadBool();
        data.isLoop = stream_.ReadBool();
        data.emitterMode = stream_.ReadUInt8();
        data.positionType = static_cast<ExtendParticleData::PositionType>(stream_.ReadUInt8());
        data.totalParticles = limited(stream_.ReadJInt32(), ExtendParticleData::kMaxParticles, data.namePath);
        data.duration = decimal();
        data.loopTimes = stream_.ReadJInt32();
        data.createZoneType = static_cast<ExtendParticleData::Zone>(stream_.ReadUInt8());
        data.zoneEdgeOnly = stream_.ReadBool();
        data.autoRemoveOnFinish = stream_.ReadBool();
        data.separateXYSize = stream_.ReadBool();
        const auto [source, destination] = readInt16s<2>(stream_);
        data.blendFunc = BlendFunc::fromCodes(source, destination);
        data.emitByRate = stream_.ReadBool();
    }

    void readLaterOptions(ExtendParticleData& data) {
        if (has(kZones)) {
            data.colorMode = static_cast<ExtendParticleData::ColorMode>(stream_.ReadUInt8());
        }
        for (bool* flag :
             {&data.sameStartColorPerBatch, &data.sameSizePerBatch, &data.constantSize, &data.fanAngles,
              &data.inheritParentAngle, &data.inheritParentSpeed, &data.inheritParentColor}) {
            *flag = has(kBatchFlags) && stream_.ReadBool();
        }
        if (has(kEventsAndClips)) {
            data.dynamicTextureName = text();
            data.emitterEvents = list(stream_.ReadJInt32(), &Reader::readEvent);
            data.particleEvents = list(stream_.ReadJInt32(), &Reader::readEvent);
        }
    }

    EventData readEvent() {
        return {stream_.ReadJInt32(), decimal(), text(), stream_.ReadJInt32(), decimal(), text()};
    }

    std::pair<int, ExtendParticleData::TimeLine> readTimeLine() {
        const int type = stream_.ReadJInt16();
        pair(); // Reserved.
        return {type, {list(stream_.ReadJInt32(), &Reader::readTimeLinePoint)}};
    }

    ExtendParticleData::TimeLinePropertyData readTimeLinePoint() { return {decimal(), decimal()}; }

    // Zones, textures and paths

    ParticleCustomCreateZoneData readZone() {
        return {text(), readPoint16(stream_), list(stream_.ReadJInt32(), &Reader::readZonePoint)};
    }

    Vec2 readZonePoint() {
        const auto packed = static_cast<std::uint32_t>(stream_.ReadInt32());
        return {packed >> 16, packed & 0xFFFF};
    }

    ParticleClipTextureData readClip() {
        return {text(), text(), std::max(1, stream_.ReadJInt32()), std::max(1, stream_.ReadJInt32())};
    }

    ParticleDynamicTextrueData readDynamicTexture() {
        return {text(), text(), static_cast<ParticleDynamicTextrueData::PlayMode>(stream_.ReadUInt8()),
                stream_.ReadBool(), list(stream_.ReadJInt32(), &Reader::readFrame)};
    }

    ParticleDynamicSequenceData readFrame() { return {stream_.ReadJInt16(), stream_.ReadJInt16()}; }

    PathData readPath() {
        PathData path{
            text(), triple(), triple(), stream_.ReadBool(), stream_.ReadJInt32(), stream_.ReadUInt8()};
        path.reRandomizeEachRun = has(kRerandomising) && stream_.ReadBool();
        if (path.reRandomizeEachRun && !path.forever) {
            path.repeatCount = limited(path.repeatCount, kMaxFreshRuns, path.name);
        }
        path.points = list(stream_.ReadJInt32(), &Reader::readPathPoint);
        return path;
    }

    PathPointData readPathPoint() {
        return {.moveType = static_cast<PathPointData::MoveType>(stream_.ReadUInt8()),
                .duration = decimal(),
                .durationVar = decimal(),
                .moveEase = stream_.ReadUInt8(),
                .moveEnd = triple(),
                .moveEndVar = triple(),
                .control1 = triple(),
                .control1Var = triple(),
                .control2 = triple(),
                .control2Var = triple(),
                .rotateIsBy = stream_.ReadBool(),
                .rotateOn = stream_.ReadBool(),
                .rotateEase = stream_.ReadUInt8(),
                .rotation = triple(),
                .rotationVar = triple(),
                .scaleIsBy = stream_.ReadBool(),
                .scaleOn = stream_.ReadBool(),
                .scaleEase = stream_.ReadUInt8(),
                .scale = triple(),
                .scaleVar = triple(),
                .skewIsBy = stream_.ReadBool(),
                .skewOn = stream_.ReadBool(),
                .skewEase = stream_.ReadUInt8(),
                .skew = pair(),
                .skewVar = pair(),
                .events = list(stream_.ReadJInt16(), &Reader::readPathEvent)};
    }

    /// Its integer, unlike that of other events, is little-endian.
    EventData readPathEvent() {
        return {stream_.ReadJInt32(), 0, text(), stream_.ReadInt32(), decimal(), text()};
    }

    static int limited(int count, int most, const std::string& owner) {
        if (count > most) {
            logLine("Particles: the count %d of %s is cut to %d", count, owner.c_str(), most);
        }
        return std::clamp(count, 0, most);
    }

    InputStream& stream_;
    ParticleFile file_;
};

/// Sub-emitters multiply: every particle slot carries its own. This keeps one group's total in bounds.
class GroupBudget {
public:
    explicit GroupBudget(const ParticleFile& file) : file_(file) {}

    /// Each of the records is built `copies` times.
    void trim(EmitterRecords& records, std::int64_t copies) {
        for (auto entry = records.begin(); entry != records.end();) {
            entry = admit(entry->second, copies) ? std::next(entry) : records.erase(entry);
        }
    }

private:
    bool admit(ParticleEmitterEditorData& record, std::int64_t copies) {
        const auto settings = file_.emitterSettings.find(record.namePath);
        const int capacity =
            settings != file_.emitterSettings.end() ? std::max(1, settings->second.totalParticles) : 1;
        if (emitters_ + copies > kMaxEmittersInGroup ||
            particles_ + copies * capacity > kMaxParticlesInGroup) {
            logLine("Particles: %s is left out, as its group would be too large", record.namePath.c_str());
            return false;
        }
        emitters_ += copies;
        particles_ += copies * capacity;
        trim(record.children, copies * capacity);
        return true;
    }

    const ParticleFile& file_;
    std::int64_t emitters_ = 0;
    std::int64_t particles_ = 0;
};

} // namespace

ParticleFile readParticleFile(InputStream& stream) {
    ParticleFile file = Reader(stream).readFile();
    for (auto& [groupName, group] : file.groupRecords) {
        GroupBudget budget(file);
        for (auto& [layerName, layer] : group.layers) {
            budget.trim(layer.emitters, 1);
        }
    }
    return file;
}

} // namespace varnCore

#pragma once

#include "engine/base/Geometry.h"
#include "varnCore/component/particle/ExtendParticleData.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class ParticleSystemQuadExtend;
}

/// What the particle file holds besides the emitters' settings.
namespace varnCore {

class InputStream;
class ParticleGroup;
class ParticleLayer;

/// Joins the names of a group, a layer and the emitters on the way down into an emitter's key.
inline constexpr char kNamePathSeparator = '\\';

/// What every node of an effect's tree has.
struct ParticleNodeEditorData {
    std::string name;
    std::string namePath;
    std::string pathName;
    engine::Vec2 position{0, 0};
    int zOrder = 0;
};

struct ParticleEmitterEditorData : ParticleNodeEditorData {
    /// Sub-emitters: each particle carries one emitter of each of these.
    std::map<std::string, ParticleEmitterEditorData> children;

    engine::ParticleSystemQuadExtend* createParticleEmitter(ParticleGroup& group) const;
};

struct ParticleLayerEditorData : ParticleNodeEditorData {
    std::map<std::string, ParticleEmitterEditorData> emitters;

    ParticleLayer* createParticleLayer(ParticleGroup& group) const;
};

struct ParticleGroupEditorData : ParticleNodeEditorData {
    std::map<std::string, ParticleLayerEditorData> layers;

    ParticleGroup* createParticleGroup() const;
};

/// The pixels of a picture, y growing downwards, at which particles may be born.
struct ParticleCustomCreateZoneData {
    std::string name;
    engine::Vec2 anchor{0, 0};
    std::vector<engine::Vec2> zonePoints;
};

/// An image cut into a grid, whose cells are numbered row by row from the top-left.
struct ParticleClipTextureData {
    std::string name;
    std::string textureFile;
    int columns = 1;
    int rows = 1;
};

struct ParticleDynamicSequenceData {
    int cellIndex = 0;
    int durationTicks = 0;
};

/// A sequence of a clip texture's cells, which each particle plays by itself.
struct ParticleDynamicTextrueData {
    enum class PlayMode { Loop, Once, Hold };

    std::string name;
    std::string clipTextureName;
    PlayMode playMode = PlayMode::Loop;
    bool randomStartFrame = false;
    std::vector<ParticleDynamicSequenceData> frames;
};

/// 0 for none, then in, in-out and out of ten families of eases.
using EaseType = int;

/// Each use of a value may stray from it either way by the ...Var that follows it.
struct PathPointData {
    enum class MoveType { Straight, Bezier };

    MoveType moveType = MoveType::Straight;
    float duration = 0;
    float durationVar = 0;
    EaseType moveEase = 0;
    engine::Vec3 moveEnd{0};
    engine::Vec3 moveEndVar{0};
    engine::Vec3 control1{0};
    engine::Vec3 control1Var{0};
    engine::Vec3 control2{0};
    engine::Vec3 control2Var{0};

    bool rotateIsBy = false;
    bool rotateOn = false;
    EaseType rotateEase = 0;
    engine::Vec3 rotation{0};
    engine::Vec3 rotationVar{0};

    bool scaleIsBy = false;
    bool scaleOn = false;
    EaseType scaleEase = 0;
    engine::Vec3 scale{0};
    engine::Vec3 scaleVar{0};

    bool skewIsBy = false;
    bool skewOn = false;
    EaseType skewEase = 0;
    engine::Vec2 skew{0};
    engine::Vec2 skewVar{0};

    std::vector<EventData> events;
};

struct PathData {
    std::string name;
    engine::Vec3 startOffset{0};
    engine::Vec3 startOffsetVar{0};
    bool forever = false;
    int repeatCount = 1;
    EaseType pathEase = 0;
    bool reRandomizeEachRun = false;
    std::vector<PathPointData> points;
};

/// The whole file. In every table the first record of a name wins.
struct ParticleFile {
    int version = 0;
    std::string headerText;
    std::map<std::string, ExtendParticleData> emitterSettings;
    std::map<std::string, ParticleGroupEditorData> groupRecords;
    std::map<std::string, ParticleCustomCreateZoneData> customZones;
    std::map<std::string, ParticleClipTextureData> clipTextures;
    std::map<std::string, ParticleDynamicTextrueData> dynamicTextures;
    std::map<std::string, PathData> paths;
};

/// Reads versions 100 to 105. Whatever would take unbounded time or memory is logged and left out.
ParticleFile readParticleFile(InputStream& stream);

} // namespace varnCore

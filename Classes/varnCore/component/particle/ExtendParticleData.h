#pragma once

#include "engine/render/BlendFunc.h"

#include <map>
#include <string>
#include <vector>

namespace varnCore {

/// Something that happens at a percent of an emitter's run or of a particle's life, or at a path's point.
struct EventData {
    int eventType = 0;
    float percent = 0;
    std::string text1;
    int intValue = 0;
    float floatValue = 0;
    std::string text2;
};

/// One emitter's settings. Nearly every parameter is a time line; an absent line reads as 0.
struct ExtendParticleData {
    /// The lines named ...OverLife run over a particle's life, all others over the emitter's run.
    /// A line's variance follows it; a colour's four variances follow its four channels.
    // clang-format off
    enum TimeLineType {
        emitCount, life, lifeVar, angle, angleVar, gravityX, gravityY, speed, speedVar, motionScaleOverLife,
        zoneWidth, zoneHeight,
        radialAccel, radialAccelVar, tangentialAccel, tangentialAccelVar, radialAccelScale, tangentialAccelScale,
        startRadius, startRadiusVar, endRadius, endRadiusVar, rotatePerSecond, rotatePerSecondVar,
        startSize, startSizeVar, endSize, endSizeVar, sizeScaleOverLife,
        startSizeX, startSizeXVar, endSizeX, endSizeXVar, sizeXScaleOverLife,
        startSizeY, startSizeYVar, endSizeY, endSizeYVar, sizeYScaleOverLife,
        startSpin, startSpinVar, endSpin, endSpinVar,
        startColorR, startColorG, startColorB, startColorA,
        startColorVarR, startColorVarG, startColorVarB, startColorVarA,
        endColorR, endColorG, endColorB, endColorA,
        endColorVarR, endColorVarG, endColorVarB, endColorVarA,
        rotationOffset, rotationOffsetVar, alphaOverLife, fanSpread, fanJitter, turnOverLife, burstInterval,
        kTimeLineCount
    };
    // clang-format on

    struct TimeLinePropertyData {
        float percent = 0;
        float value = 0;
    };

    struct TimeLine {
        std::vector<TimeLinePropertyData> points;
    };

    /// Reads one line, and remembers where it was, so that moving on through time costs no search.
    class TimeLineChecker {
    public:
        TimeLineChecker() = default;
        explicit TimeLineChecker(const TimeLine* line);

        bool exists() const { return line_ != nullptr; }

        /// The first value holds before the first point, and the last segment goes on beyond the last.
        /// Always finite.
        float getTimeLineValue(float time, float span) {
            return varies_ ? valueAt(percentOf(time, span)) : constant_;
        }

    private:
        float valueAt(float percent);

        const TimeLine* line_ = nullptr;
        std::size_t cachedIndex_ = 1;
        bool varies_ = false;
        float constant_ = 0;
    };

    enum class Zone { Rectangle, Ellipse, Custom };

    /// What particles stay put in when the emitter moves: the world, its parent, or the emitter itself.
    enum class PositionType { Free, Relative, Grouped };

    /// Which channels change over a particle's life.
    enum class ColorMode { All, None, AlphaOnly, RgbOnly };

    static constexpr int kGravityMode = 0;
    static constexpr int kRadiusMode = 1;

    /// An emitter's quads must be reachable by 16-bit indices.
    static constexpr int kMaxParticles = 16384;

    /// A life or a run shorter than this is over as soon as it begins.
    static constexpr float kShortestSpan = 1e-4F;

    static float percentOf(float time, float span) { return span >= kShortestSpan ? time * 100 / span : 100; }

    int emitterMode = kGravityMode;
    Zone createZoneType = Zone::Rectangle;
    PositionType positionType = PositionType::Free;
    ColorMode colorMode = ColorMode::All;
    bool zoneEdgeOnly = false;
    bool sameStartColorPerBatch = false;
    bool sameSizePerBatch = false;
    bool constantSize = false;
    bool inheritParentAngle = false;
    bool inheritParentSpeed = false;
    bool inheritParentColor = false;
    bool fanAngles = false;
    float duration = 1;
    bool isLoop = true;
    bool rotationIsDir = false;
    bool separateXYSize = false;
    bool autoRemoveOnFinish = false;
    bool emitByRate = true;
    int loopTimes = 1;
    int totalParticles = 20;
    std::string name;
    std::string namePath;
    engine::BlendFunc blendFunc;
    std::string textureFile;
    std::string deathGroupName;
    std::string customZoneName;
    std::string dynamicTextureName;
    std::string pathName;
    std::map<int, TimeLine> timeLines;
    std::vector<EventData> emitterEvents;
    std::vector<EventData> particleEvents;
};

} // namespace varnCore

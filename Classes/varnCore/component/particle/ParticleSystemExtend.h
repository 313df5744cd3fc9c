#pragma once

#include "engine/render/Texture.h"
#include "varnCore/component/particle/ParticleDataExtend.h"
#include "varnCore/component/particle/ParticleNode.h"
#include "varnCore/component/particle/ParticleRecords.h"

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <span>

namespace engine {

/// An emitter driven by the time lines of its settings. ParticleSystemQuadExtend is the one that draws.
///
///     auto* emitter = ParticleSystemQuadExtend::create();
///     emitter->initWithExtendParticalDataNamePath("group\\layer\\emitter");
///
/// In gravity mode particles fly by their velocity; in radius mode they circle the emitter.
class ParticleSystemExtend : public varnCore::ParticleNode {
public:
    using Settings = varnCore::ExtendParticleData;
    using Particles = varnCore::ParticleDataExtend;

    /// Multiplies every emit count.
    static inline float __totalParticleCountFactor = 1;

    /// Whether so many emitters or particle slots are on stage that effects should spawn no further ones.
    static bool isStageCrowded();

    ParticleSystemExtend();

    /// Answers false, and stays inert, when there are no such settings.
    bool initWithExtendParticalDataNamePath(const std::string& namePath);
    void refreshBaseOptionsFromExtendParticleData();

    /// Gives every particle slot a sub-emitter of the first name, each of those one of the second, and so on.
    void addParticleSystem(std::span<const std::string> path, int zOrder);

    /// Clears the particles and starts from the beginning.
    void resetSystem();

    /// Emits no more; live particles run out their lives.
    void stopSystem();
    void start() { resetSystem(); }
    void stop() { stopSystem(); }
    bool isActive() const { return active_; }

    void pauseEmissions() { emissionsPaused_ = true; }
    void resumeEmissions() { emissionsPaused_ = false; }
    bool isPaused() const { return emissionsPaused_; }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void updateWithNoTime() { update(0); }

    /// As many of `count` as there is room for.
    void addParticles(int count);

    int getParticleCount() const { return particleCount_; }
    const Particles& getParticles() const { return particles_; }

    /// The capacity only ever grows. Resets the emitter.
    void setTotalParticles(int count);
    int getTotalParticles() const { return totalParticles_; }

    Texture* getTexture() const { return texture_; }
    virtual void setTexture(Texture* texture);
    BlendFunc getBlendFunc() const { return blendFunc_; }
    void setBlendFunc(BlendFunc blend);
    bool isBlendAdditive() const { return blendFunc_ == kBlendAdditive; }
    void setBlendAdditive(bool additive) { setBlendFunc(additive ? kBlendAdditive : kBlendPremultiplied); }

    /// Whether the particles' colours are premultiplied. A new texture or blend function decides it anew.
    bool isOpacityModifyRGB() const { return opacityModifyRGB_; }
    void setOpacityModifyRGB(bool modifies) { opacityModifyRGB_ = modifies; }

    bool getRotationIsDir() const { return rotationIsDir_; }
    void setRotationIsDir(bool facesTravel) { rotationIsDir_ = facesTravel; }

    // The motion values last read from the time lines. The next batch or step reads them anew.

    Vec2 getGravity() const { return {sampled_[Settings::gravityX], sampled_[Settings::gravityY]}; }
    void setGravity(Vec2 gravity);
    // clang-format off
    float getSpeed() const              { return sampled_[Settings::speed]; }
    float getSpeedVar() const           { return sampled_[Settings::speedVar]; }
    float getRadialAccel() const        { return sampled_[Settings::radialAccel]; }
    float getRadialAccelVar() const     { return sampled_[Settings::radialAccelVar]; }
    float getTangentialAccel() const    { return sampled_[Settings::tangentialAccel]; }
    float getTangentialAccelVar() const { return sampled_[Settings::tangentialAccelVar]; }
    float getStartRadius() const        { return sampled_[Settings::startRadius]; }
    float getStartRadiusVar() const     { return sampled_[Settings::startRadiusVar]; }
    float getEndRadius() const          { return sampled_[Settings::endRadius]; }
    float getEndRadiusVar() const       { return sampled_[Settings::endRadiusVar]; }
    float getRotatePerSecond() const    { return sampled_[Settings::rotatePerSecond]; }
    float getRotatePerSecondVar() const { return sampled_[Settings::rotatePerSecondVar]; }

    void setSpeed(float value)              { sampled_[Settings::speed] = value; }
    void setSpeedVar(float value)           { sampled_[Settings::speedVar] = value; }
    void setRadialAccel(float value)        { sampled_[Settings::radialAccel] = value; }
    void setRadialAccelVar(float value)     { sampled_[Settings::radialAccelVar] = value; }
    void setTangentialAccel(float value)    { sampled_[Settings::tangentialAccel] = value; }
    void setTangentialAccelVar(float value) { sampled_[Settings::tangentialAccelVar] = value; }
    void setStartRadius(float value)        { sampled_[Settings::startRadius] = value; }
    void setStartRadiusVar(float value)     { sampled_[Settings::startRadiusVar] = value; }
    void setEndRadius(float value)          { sampled_[Settings::endRadius] = value; }
    void setEndRadiusVar(float value)       { sampled_[Settings::endRadiusVar] = value; }
    void setRotatePerSecond(float value)    { sampled_[Settings::rotatePerSecond] = value; }
    void setRotatePerSecondVar(float value) { sampled_[Settings::rotatePerSecondVar] = value; }
    // clang-format on

    /// The emitter has finished and is about to remove itself.
    std::function<void()> onRemoved;

    /// The last run is over and the last particle has died.
    std::function<void()> onEmissionEnded;

protected:
    /// Called at the end of every step.
    virtual void updateParticleQuads() = 0;
    virtual ParticleSystemExtend* createSibling() const = 0;

    /// A line at one particle's age.
    float overLife(Settings::TimeLineType type, int particle) {
        return lines_[type].getTimeLineValue(particles_.ageOf(particle),
                                             particles_[Particles::kTotalLife][particle]);
    }

    /// What a particle's start position is measured against, by the position type.
    Vec2 getReferencePosition() const;

    const Settings* settings_ = nullptr;
    const varnCore::ParticleDynamicTextrueData* dynamicTexture_ = nullptr;
    const varnCore::ParticleClipTextureData* clipTexture_ = nullptr;
    Particles particles_;
    int particleCount_ = 0;

private:
    class Batch;
    using EmitterSet = std::vector<Ref<ParticleSystemExtend>>;

    /// A line at the time of the run.
    float sample(int type);

    void initWithTotalParticles(int count);
    void loadTexture();
    void updateBlendFunc();
    void scheduleAt(int priority);
    void fillSet(const std::string& name, EmitterSet& set, int zOrder);
    void tellSubEmitters(void (ParticleSystemExtend::*order)());

    /// A particle is born in this sub-emitter's slot. One that has run all its runs starts them again for it,
    /// and what it emitted before lives on.
    void wake();

    template <class Visitor>
    void forEachSubEmitterOf(int particle, Visitor visit) {
        for (const auto& [name, set] : subEmitters_) {
            if (particle < std::ssize(set)) {
                visit(*set[static_cast<std::size_t>(particle)]);
            }
        }
    }

    // One step
    int getRoom() const { return particles_.getMaxCount() - particleCount_; }
    void emitByRate(int count, float dt);
    void emitBurst(int count, float dt);
    void advanceRun(float dt);
    void fireEvents(const std::vector<varnCore::EventData>& events, float fromPercent, float toPercent,
                    Vec2 point);
    void ageParticles(float dt);
    void removeDeadParticles();
    void bury(int particle);
    /// Not looping, and through its last run.
    bool hasRunItsRuns() const;
    void restartRuns();
    bool isFinished() const;
    void finish();
    void moveByVelocity(float dt);
    void moveInCircles(float dt);
    void moveParticle(int particle, Vec2 position);
    void changeLooks(float dt);

    /// The emitters that are on stage.
    static std::vector<const ParticleSystemExtend*>& __allInstances();

    std::string namePath_;
    std::array<Settings::TimeLineChecker, Settings::kTimeLineCount> lines_;
    std::array<float, Settings::kTimeLineCount> sampled_{};
    Ref<Texture> texture_;
    BlendFunc blendFunc_;
    bool opacityModifyRGB_ = true;
    bool rotationIsDir_ = false;
    int totalParticles_ = 1;

    bool active_ = true;
    bool emissionsPaused_ = false;
    float elapsed_ = 0;
    float emitCounter_ = 0;
    float burstTimer_ = 0;
    int loopCount_ = 0;

    std::map<std::string, EmitterSet> subEmitters_;
    bool isSubEmitter_ = false;

    // What a sub-emitter has taken over from the particle that carries it. The colour is the four channels,
    // then their rates.
    std::optional<float> inheritedAngle_;
    std::optional<float> inheritedSpeed_;
    std::optional<std::array<float, 8>> inheritedColor_;
};

} // namespace engine

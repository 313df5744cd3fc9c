/*
 * Builds an emitter from its named settings and controls its capacity, texture, sub-emitters, runs
 * and presence on stage. Initialisation binds the time lines first, then applies the base options,
 * which end in a reset of the run. Sampling a line stores its value in `sampled_`, which the
 * getters and the frame step share. Sub-emitters are held in sets with one emitter per particle
 * slot, so raising the capacity also tops up the sets, and resets and stops are passed down
 * through them.
 */
#include "varnCore/component/particle/ParticleSystemExtend.h"

#include "engine/Services.h"
#include "engine/render/TextureCache.h"
#include "varnCore/component/particle/ExtendParticleDataManager.h"

#include <algorithm>

namespace engine {

using namespace varnCore;

namespace {

// After the updates that move emitters about.
constexpr int kUpdatePriority = 1;

constexpr std::size_t kCrowdOfEmitters = 2048;
constexpr int kCrowdOfParticles = 131072;

const ExtendParticleDataManager& effects() {
    return *ExtendParticleDataManager::getInstance();
}

} // namespace

// Holds plain pointers, added in `onEnter` and erased in `onExit`, so emitters that are built but
// not on stage do not count as a crowd.
std::vector<const ParticleSystemExtend*>& ParticleSystemExtend::__allInstances() {
    static std::vector<const ParticleSystemExtend*> instances;
    return instances;
}

bool ParticleSystemExtend::isStageCrowded() {
    if (__allInstances().size() >= kCrowdOfEmitters) {
        return true;
    }
    // Reserved slots are counted, not live particles, so an idle emitter with 1000 slots still
    // adds 1000.
    int slots = 0;
    for (const ParticleSystemExtend* emitter : __allInstances()) {
        slots += emitter->particles_.getMaxCount();
    }
    return slots >= kCrowdOfParticles;
}

ParticleSystemExtend::ParticleSystemExtend() {
    particles_.init(totalParticles_);
}

bool ParticleSystemExtend::initWithExtendParticalDataNamePath(const std::string& namePath) {
    namePath_ = namePath;
    settings_ = effects().getParticleDataByNamePath(namePath);
    if (settings_ == nullptr) {
        return false;
    }
    // Clears lines left from earlier settings, as the loop below fills only the types that the new
    // settings contain. Types outside the range are skipped, which keeps the index valid.
    lines_.fill({});
    for (const auto& [type, line] : settings_->timeLines) {
        if (type >= 0 && type < Settings::kTimeLineCount) {
            lines_.at(static_cast<std::size_t>(type)) = Settings::TimeLineChecker(&line);
        }
    }
    refreshBaseOptionsFromExtendParticleData();
    // `emitByRate` divides the life by the count before any birth, so the life must be in
    // `sampled_` by now. The reset above has put `elapsed_` at 0, so this reads the start of the
    // line.
    sample(Settings::life);
    return true;
}

void ParticleSystemExtend::refreshBaseOptionsFromExtendParticleData() {
    if (settings_ == nullptr) {
        return;
    }
    setBlendFunc(settings_->blendFunc);
    setRotationIsDir(settings_->rotationIsDir);
    loadTexture();
    // Comes last because it ends in `resetSystem`, which should find the other options in place.
    setTotalParticles(settings_->totalParticles);
}

// Looks up the dynamic texture, then its clip, then the sheet. If any of them is not found, the
// plain texture file is used. Both pointers are set before the virtual `setTexture`, so an
// override sees the new ones.
void ParticleSystemExtend::loadTexture() {
    const auto* dynamic = effects().getDynamicTexture(settings_->dynamicTextureName);
    const auto* clip = dynamic != nullptr ? effects().getClipTexture(dynamic->clipTextureName) : nullptr;
    Texture* sheet = clip != nullptr ? textures().load(clip->textureFile) : nullptr;
    dynamicTexture_ = sheet != nullptr && !dynamic->frames.empty() ? dynamic : nullptr;
    clipTexture_ = clip;
    setTexture(sheet != nullptr ? sheet : textures().load(settings_->textureFile));
}

void ParticleSystemExtend::setTexture(Texture* texture) {
    // Setting the same texture again changes nothing, so a value given by `setOpacityModifyRGB`
    // survives it.
    if (std::exchange(texture_, texture) != texture) {
        updateBlendFunc();
    }
}

void ParticleSystemExtend::setBlendFunc(BlendFunc blend) {
    if (std::exchange(blendFunc_, blend) != blend) {
        updateBlendFunc();
    }
}

// Every texture is premultiplied, so the blend function alone decides.
void ParticleSystemExtend::updateBlendFunc() {
    opacityModifyRGB_ = blendFunc_ == kBlendPremultiplied;
}

void ParticleSystemExtend::setTotalParticles(int count) {
    totalParticles_ = std::clamp(count, 0, Settings::kMaxParticles);
    if (totalParticles_ > particles_.getMaxCount()) {
        initWithTotalParticles(totalParticles_);
    }
    resetSystem();
}

void ParticleSystemExtend::initWithTotalParticles(int count) {
    particles_.init(count);
    // Existing sub-emitters are kept and only the lacking ones are made, at z-order 0.
    for (auto& [name, set] : subEmitters_) {
        fillSet(name, set, 0);
    }
}

// For the path a, b each slot gets an emitter a, and each of those fills its own slots with b: 10
// slots here and 5 in each a make 50 of b. A last name without settings is dropped, but one in the
// middle is still created to carry the names after it.
void ParticleSystemExtend::addParticleSystem(std::span<const std::string> path, int zOrder) {
    if (path.empty()) {
        return;
    }
    const std::string& name = path.front();
    if (!subEmitters_.contains(name)) {
        if (path.size() == 1 &&
            effects().getParticleDataByNamePath(namePath_ + kNamePathSeparator + name) == nullptr) {
            return;
        }
        fillSet(name, subEmitters_[name], zOrder);
    }
    for (const auto& emitter : subEmitters_[name]) {
        emitter->addParticleSystem(path.subspan(1), zOrder);
    }
}

void ParticleSystemExtend::fillSet(const std::string& name, EmitterSet& set, int zOrder) {
    while (std::ssize(set) < totalParticles_) {
        ParticleSystemExtend* emitter = createSibling();
        // Must be set before initialisation, whose reset reads it to decide whether the emitter
        // starts paused.
        emitter->isSubEmitter_ = true;
        emitter->initWithExtendParticalDataNamePath(namePath_ + kNamePathSeparator + name);
        addChild(emitter, zOrder, name);
        set.emplace_back(emitter);
    }
}

void ParticleSystemExtend::resetSystem() {
    scheduleAt(0);
    // Ends a path action from an earlier start, so that two do not move the emitter at once.
    stopActionsByTag(pathActionTag);
    if (settings_ != nullptr) {
        effects().runPathToNode(settings_->pathName, this);
    }
    active_ = true;
    // A sub-emitter waits for its particle to be born.
    emissionsPaused_ = isSubEmitter_;
    restartRuns();
    // Particles are dropped without `bury`, so a reset spawns no death groups.
    particleCount_ = 0;
    tellSubEmitters(&ParticleSystemExtend::resetSystem);
}

void ParticleSystemExtend::stopSystem() {
    active_ = false;
    emissionsPaused_ = true;
    emitCounter_ = 0;
    if (settings_ != nullptr) {
        elapsed_ = settings_->duration;
        loopCount_ = settings_->loopTimes;
    }
    tellSubEmitters(&ParticleSystemExtend::stopSystem);
}

void ParticleSystemExtend::wake() {
    // `finish` unschedules a sub-emitter without removing it, so it needs scheduling again as well
    // as fresh runs. One still within its runs is only resumed.
    if (settings_ != nullptr && hasRunItsRuns()) {
        restartRuns();
        scheduleUpdate(kUpdatePriority);
    }
    resumeEmissions();
}

void ParticleSystemExtend::tellSubEmitters(void (ParticleSystemExtend::*order)()) {
    for (const auto& [name, set] : subEmitters_) {
        for (ParticleSystemExtend* emitter : set) {
            (emitter->*order)();
        }
    }
}

void ParticleSystemExtend::onEnter() {
    scheduleAt(kUpdatePriority);
    __allInstances().push_back(this);
    Node::onEnter();
}

void ParticleSystemExtend::onExit() {
    unscheduleUpdate();
    std::erase(__allInstances(), this);
    Node::onExit();
}

void ParticleSystemExtend::scheduleAt(int priority) {
    // Drops the present schedule first, so the new priority replaces the old one.
    unscheduleUpdate();
    scheduleUpdate(priority);
}

// Reads the line at the run's time, whereas `overLife` reads one at a particle's age.
float ParticleSystemExtend::sample(int type) {
    const auto index = static_cast<std::size_t>(type);
    return sampled_[index] = lines_[index].getTimeLineValue(elapsed_, settings_->duration);
}

void ParticleSystemExtend::setGravity(Vec2 gravity) {
    sampled_[Settings::gravityX] = gravity.x;
    sampled_[Settings::gravityY] = gravity.y;
}

} // namespace engine

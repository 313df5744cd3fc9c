// One frame of an emitter: it emits, ages, buries, moves and fades its particles.

#include "varnCore/component/particle/ExtendParticleDataManager.h"
#include "varnCore/component/particle/ParticleSystemExtend.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

using namespace varnCore;
using enum ParticleDataExtend::Attribute;

namespace {

// A death group lives inside the emitter, and may have a death group of its own, even itself.
constexpr int kMaxGenerations = 8;

// Counts the tagged nodes from `node` itself up to the root. An emitter in a group that was
// spawned inside another spawned group gives 2, and `bury` spawns nothing further once the count
// is 8.
int generationOf(const Node* node) {
    int generation = 0;
    for (; node != nullptr; node = node->getParent()) {
        generation += node->getTag() == ParticleNode::spawnedGroupTag ? 1 : 0;
    }
    return generation;
}

// At the origin there is no direction to give, so the zero vector stands in for a division by
// zero, and `moveByVelocity` then adds neither radial nor tangential acceleration.
Vec2 directionOf(Vec2 position) {
    const float length = std::sqrt(position.x * position.x + position.y * position.y);
    return length > 0 ? position / length : Vec2{0, 0};
}

void advance(float* values, const float* rates, int count, float dt) {
    for (int particle = 0; particle < count; ++particle) {
        values[particle] += rates[particle] * dt;
    }
}

// A size of 3 with a rate of -40 over 0.1 seconds ends at 0 and not at -1.
void advanceDownToZero(float* values, const float* rates, int count, float dt) {
    for (int particle = 0; particle < count; ++particle) {
        values[particle] = std::max(0.0F, values[particle] + rates[particle] * dt);
    }
}

} // namespace

// The order matters. Emission comes first, so new particles are already aged in the step of their
// birth. Removal comes before motion, so the later loops meet only particles with life left. After
// `stopSystem`, `active_` is false and just the emitting part is skipped, while live particles
// still age and move.
void ParticleSystemExtend::update(float dt) {
    if (settings_ == nullptr) {
        return;
    }
    if (active_) {
        const float wanted = sample(Settings::emitCount) * __totalParticleCountFactor;
        // Clamping while the value is still a float keeps a large factor from overflowing the int,
        // and a negative count becomes 0.
        const int count =
            static_cast<int>(std::clamp(wanted, 0.0F, static_cast<float>(particles_.getMaxCount())));
        if (settings_->emitByRate) {
            emitByRate(count, dt);
        } else {
            emitBurst(count, dt);
        }
        advanceRun(dt);
    }
    ageParticles(dt);
    removeDeadParticles();
    // `finish` runs callbacks and may take the emitter off its parent, so the step ends there and
    // touches no member afterwards.
    if (isFinished()) {
        finish();
        return;
    }
    if (settings_->emitterMode == Settings::kGravityMode) {
        moveByVelocity(dt);
    } else {
        moveInCircles(dt);
    }
    changeLooks(dt);
    updateParticleQuads();
}

/// `count` particles over one particle's life.
void ParticleSystemExtend::emitByRate(int count, float dt) {
    // With no room the counter is left alone, so time spent full is not saved up and paid out as a
    // sudden crowd when slots fall free.
    if (count == 0 || getRoom() == 0) {
        return;
    }
    // A life of 2 seconds and a count of 50 give one birth every 0.04 seconds. The life is the
    // value last sampled, which initialisation fills in before the first step.
    const float interval =
        std::max(sampled_[Settings::life], Settings::kShortestSpan) / static_cast<float>(count);
    emitCounter_ = std::max(0.0F, emitCounter_ + dt);
    const int due = static_cast<int>(std::min(emitCounter_ / interval, static_cast<float>(getRoom())));
    // `advanceRun` comes after emission, so `elapsed_` is still 0 in the first step of a run, and
    // at least one particle is born at once. Otherwise, with an interval of 0.04 and 0.1 on the
    // counter, 2 are born and 0.02 is carried over.
    const int born = elapsed_ <= 0 ? std::max(due, 1) : due;
    addParticles(born);
    emitCounter_ -= interval * static_cast<float>(born);
}

void ParticleSystemExtend::emitBurst(int count, float dt) {
    // Without an interval line a burst refills the emitter in every step that has room. With one,
    // the timer must first reach the interval, and a burst that finds no room stays due because
    // the timer is not reset.
    const bool isTimed = lines_[Settings::burstInterval].exists();
    const bool bursts =
        std::min(count, getRoom()) > 0 && (!isTimed || burstTimer_ >= sample(Settings::burstInterval));
    if (bursts) {
        addParticles(count);
    }
    burstTimer_ = bursts && isTimed ? 0 : burstTimer_ + dt;
}

void ParticleSystemExtend::advanceRun(float dt) {
    const float duration = settings_->duration;
    // The old and new times bound the window of events for this step. With a duration of 2, going
    // from 0.5 to 0.6 covers 25 to 30 percent.
    const float previousElapsed = std::exchange(elapsed_, std::max(0.0F, elapsed_ + dt));
    if (!emissionsPaused_ && duration > 0) {
        fireEvents(settings_->emitterEvents, previousElapsed * 100 / duration, elapsed_ * 100 / duration,
                   {0, 0});
    }
    if (elapsed_ <= duration) {
        return;
    }
    // Setting `elapsed_` back to 0 makes the next step count as the first of a run, so
    // `emitByRate` again gives birth at once.
    if (settings_->isLoop) {
        elapsed_ = emitCounter_ = burstTimer_ = 0;
        return;
    }
    // With `loopTimes` at 3, the third run to end pauses the emissions. From then on `elapsed_` is
    // no longer set back, so it can pass the duration, which `isFinished` requires.
    if (!emissionsPaused_) {
        ++loopCount_;
        elapsed_ = burstTimer_ = 0;
    }
    emissionsPaused_ = emissionsPaused_ || loopCount_ >= settings_->loopTimes;
}

void ParticleSystemExtend::fireEvents(const std::vector<EventData>& events, float fromPercent,
                                      float toPercent, Vec2 point) {
    for (const EventData& event : events) {
        // The lower end is included so that an event at 0 percent fires in the first step.
        if (event.percent >= fromPercent && event.percent <= toPercent) {
            ExtendParticleDataManager::getInstance()->dispatchEvent(event, *this, point);
        }
    }
}

// Events are fired before `removeDeadParticles` runs, so a particle that dies in this step can
// still fire those near the end of its life.
void ParticleSystemExtend::ageParticles(float dt) {
    float* lifeLeft = particles_[kLifeLeft];
    for (int particle = 0; particle < particleCount_; ++particle) {
        lifeLeft[particle] -= dt;
    }
    // A handler may reset the emitter, so nothing is kept from one particle to the next.
    for (int particle = 0; !settings_->particleEvents.empty() && particle < particleCount_; ++particle) {
        const float life = particles_[kTotalLife][particle];
        // With a life of 4 and 3 left at the last look, `before` is 1. The exchange also stores
        // the present value as the start of the next window.
        const float before =
            life - std::exchange(particles_[kPreviousLifeLeft][particle], particles_[kLifeLeft][particle]);
        fireEvents(settings_->particleEvents, before > 0 ? Settings::percentOf(before, life) : 0,
                   Settings::percentOf(particles_.ageOf(particle), life),
                   {particles_[kX][particle], particles_[kY][particle]});
    }
}

void ParticleSystemExtend::removeDeadParticles() {
    for (int particle = 0; particle < particleCount_;) {
        if (particles_[kLifeLeft][particle] > 0) {
            ++particle;
            continue;
        }
        bury(particle);
        // The last particle moves into the hole with its sub-emitters, and is looked at next.
        const int last = --particleCount_;
        // With 5 particles and number 1 dead, record 4 is copied to slot 1 and the count is 4. The
        // sub-emitters of slots 1 and 4 are swapped, not copied, so each slot still owns its own
        // and the freed ones wait in slot 4.
        particles_.copyParticle(particle, last);
        for (auto& [name, set] : subEmitters_) {
            if (last < std::ssize(set)) {
                std::iter_swap(set.begin() + particle, set.begin() + last);
            }
        }
    }
}

void ParticleSystemExtend::bury(int particle) {
    // Pausing, unlike a reset, leaves alive what the sub-emitters have already emitted. They stay
    // in their slot until `wake` resumes them.
    forEachSubEmitterOf(particle, [](ParticleSystemExtend& emitter) { emitter.pauseEmissions(); });
    if (settings_->deathGroupName.empty() || generationOf(this) >= kMaxGenerations) {
        return;
    }
    if (ParticleGroup* group =
            ExtendParticleDataManager::getInstance()->spawnGroup(settings_->deathGroupName)) {
        group->setPosition(particles_[kX][particle], particles_[kY][particle]);
        addChild(group);
    }
}

bool ParticleSystemExtend::hasRunItsRuns() const {
    return !settings_->isLoop && loopCount_ >= settings_->loopTimes;
}

// The particle count is left alone, so `wake` can begin new runs while older particles live on.
// `resetSystem` clears the count itself.
void ParticleSystemExtend::restartRuns() {
    elapsed_ = emitCounter_ = burstTimer_ = 0;
    loopCount_ = 0;
}

bool ParticleSystemExtend::isFinished() const {
    return hasRunItsRuns() && elapsed_ > settings_->duration && particleCount_ == 0;
}

void ParticleSystemExtend::finish() {
    // Unscheduling comes before the callback, so a callback that resets the emitter has its new
    // schedule left in place.
    unscheduleUpdate();
    if (onEmissionEnded) {
        onEmissionEnded();
    }
    // The callback may have started it again. A sub-emitter keeps its slot and goes with its parent.
    if (settings_->autoRemoveOnFinish && isFinished() && !isSubEmitter_) {
        if (onRemoved) {
            onRemoved();
        }
        removeFromParent();
    }
}

void ParticleSystemExtend::moveByVelocity(float dt) {
    const Vec2 gravity{sample(Settings::gravityX), sample(Settings::gravityY)};
    // The scales are percentages, so 150 multiplies the acceleration by 1.5.
    const float radialScale = sample(Settings::radialAccelScale) / 100;
    const float tangentialScale = sample(Settings::tangentialAccelScale) / 100;
    const bool turns = lines_[Settings::turnOverLife].exists();

    for (int particle = 0; particle < particleCount_; ++particle) {
        const Vec2 position{particles_[kX][particle], particles_[kY][particle]};
        const float radial = particles_[kRadialAccel][particle] * radialScale;
        const float tangential = particles_[kTangentialAccel][particle] * tangentialScale;
        Vec2 acceleration = gravity;
        if (radial != 0 || tangential != 0) {
            // Positions are relative to the emitter. At (10, 0) the radial part pushes along (1,
            // 0) and the tangential part along (0, 1).
            const Vec2 outwards = directionOf(position);
            acceleration += outwards * radial + Vec2{-outwards.y, outwards.x} * tangential;
        }
        Vec2 velocity =
            Vec2{particles_[kVelocityX][particle], particles_[kVelocityY][particle]} + acceleration * dt;
        if (rotationIsDir_) {
            // The sign is flipped, so a velocity of (0, 5) is stored as -90 degrees.
            particles_[kRotation][particle] = -glm::degrees(std::atan2(velocity.y, velocity.x));
        }
        if (turns) {
            velocity =
                transformVector(makeTransform({0, 0}, overLife(Settings::turnOverLife, particle)), velocity);
        }
        particles_[kVelocityX][particle] = velocity.x;
        particles_[kVelocityY][particle] = velocity.y;
        // The motion scale is a percentage that shortens or lengthens the path but not the stored
        // velocity: 100 units a second at 50 percent over 0.1 seconds moves 5 units.
        moveParticle(particle,
                     position + velocity * (dt * overLife(Settings::motionScaleOverLife, particle) * 0.01F));
    }
}

void ParticleSystemExtend::moveInCircles(float dt) {
    advance(particles_[kAngle], particles_[kAngleRate], particleCount_, dt);
    for (int particle = 0; particle < particleCount_; ++particle) {
        float& radius = particles_[kRadius][particle];
        radius +=
            overLife(Settings::motionScaleOverLife, particle) / 100 * particles_[kRadiusRate][particle] * dt;
        const float angle = particles_[kAngle][particle];
        // The position is worked out anew from angle and radius. The radius is negated, so angle 0
        // with radius 10 lies at (-10, 0).
        moveParticle(particle, Vec2{std::cos(angle), std::sin(angle)} * -radius);
    }
}

// Both modes move particles through here, which keeps the old position and carries the slot's
// sub-emitters along.
inline void ParticleSystemExtend::moveParticle(int particle, Vec2 position) {
    particles_[kPreviousX][particle] = std::exchange(particles_[kX][particle], position.x);
    particles_[kPreviousY][particle] = std::exchange(particles_[kY][particle], position.y);
    forEachSubEmitterOf(particle,
                        [position](ParticleSystemExtend& emitter) { emitter.setPosition(position); });
}

void ParticleSystemExtend::changeLooks(float dt) {
    constexpr std::pair<int, int> kChannels[] = {
        {kRed, kRedRate}, {kGreen, kGreenRate}, {kBlue, kBlueRate}, {kAlpha, kAlphaRate}};
    for (const auto& [value, rate] : kChannels) {
        advance(particles_[value], particles_[rate], particleCount_, dt);
    }
    // This must follow the rates above, because a value of 0 or more replaces the alpha they
    // produced: 51 becomes 0.2. A negative value leaves that alpha as it is.
    for (int particle = 0; lines_[Settings::alphaOverLife].exists() && particle < particleCount_;
         ++particle) {
        if (const float alpha = overLife(Settings::alphaOverLife, particle); alpha >= 0) {
            particles_[kAlpha][particle] = alpha / 255;
        }
    }
    if (settings_->separateXYSize) {
        advanceDownToZero(particles_[kWidth], particles_[kWidthRate], particleCount_, dt);
        advanceDownToZero(particles_[kHeight], particles_[kHeightRate], particleCount_, dt);
    } else {
        advanceDownToZero(particles_[kSize], particles_[kSizeRate], particleCount_, dt);
    }
    // In gravity mode with `rotationIsDir_` set, this spin is added to the direction just stored,
    // and the next step overwrites both.
    advance(particles_[kRotation], particles_[kRotationRate], particleCount_, dt);
}

} // namespace engine

// How an emitter gives birth to a batch of particles.

#include "engine/base/Random.h"
#include "varnCore/component/particle/ExtendParticleDataManager.h"
#include "varnCore/component/particle/ParticleSystemExtend.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine {

using namespace varnCore;
using enum ParticleDataExtend::Attribute;

namespace {

constexpr int kChannels = 4;
constexpr int kAlphaChannel = 3;

/// An end size or end radius of this keeps the start value.
constexpr float kKeepStart = -1;

/// A value, and how far each particle may stray from it either way.
struct Varying {
    float value = 0;
    float variance = 0;
};

float sign(float value) {
    return value >= 0 ? 1 : -1;
}

float otherAxisOfCircle(float along) {
    return std::sqrt(1 - along * along);
}

} // namespace

/// The particles from `first` up to `end`. Each line is read once for all of them.
class ParticleSystemExtend::Batch {
public:
    Batch(ParticleSystemExtend& emitter, int first, int end)
        : emitter_(emitter), settings_(*emitter.settings_), particles_(emitter.particles_), first_(first),
          end_(end), seed_(static_cast<std::uint32_t>(std::rand())) {}

    void spawn() {
        setLives();
        setPositions();
        setColors();
        setSizes();
        setRotations();
        if (settings_.emitterMode == Settings::kGravityMode) {
            setVelocities();
        } else {
            setCircles();
        }
        wakeSubEmitters();
    }

private:
    /// From -1 up to 1.
    float chance() {
        seed_ = seed_ * 134775813 + 1;
        return static_cast<float>(seed_ & 0x7FFF) / 16384 - 1;
    }

    /// A line and its variance, which is the line `gap` after it.
    Varying sample(int type, int gap = 1) { return {emitter_.sample(type), emitter_.sample(type + gap)}; }
    float draw(Varying varying) { return varying.value + varying.variance * chance(); }

    template <class Value>
    void fill(int attribute, Value valueOf) {
        float* values = particles_[attribute];
        for (int particle = first_; particle < end_; ++particle) {
            values[particle] = valueOf(particle);
        }
    }
    void fillWith(int attribute, float value) {
        fill(attribute, [value](int /*particle*/) { return value; });
    }

    /// One draw for each particle or, if `shared`, one for them all.
    template <class Draw>
    void fillDrawn(int attribute, bool shared, Draw drawOne) {
        if (shared) {
            fillWith(attribute, drawOne());
        } else {
            fill(attribute, [&](int /*particle*/) { return drawOne(); });
        }
    }

    float rateTowards(float goal, int attribute, int particle) const {
        const float life = particles_[kTotalLife][particle];
        return life >= Settings::kShortestSpan ? (goal - particles_[attribute][particle]) / life : 0;
    }

    /// Sets the rate that takes an attribute to a drawn goal by the end of each life, or none.
    template <class Draw>
    void fillRate(int rate, int attribute, bool changes, Draw drawGoal) {
        fill(rate, [&](int particle) { return changes ? rateTowards(drawGoal(), attribute, particle) : 0; });
    }

    void setLives() {
        const Varying life = sample(Settings::life);
        const ParticleDynamicTextrueData* dynamic = emitter_.dynamicTexture_;
        for (int particle = first_; particle < end_; ++particle) {
            particles_[kTotalLife][particle] = particles_[kLifeLeft][particle] =
                particles_[kPreviousLifeLeft][particle] = std::max(0.0F, draw(life));
            if (dynamic != nullptr) {
                const int last = static_cast<int>(dynamic->frames.size()) - 1;
                const int index = dynamic->randomStartFrame ? randomInt(0, last) : 0;
                const ParticleDynamicSequenceData& frame = dynamic->frames[static_cast<std::size_t>(index)];
                particles_.frames()[particle] = {index, frame.durationTicks, frame.cellIndex};
            }
        }
    }

    void setPositions() {
        const Vec2 half =
            Vec2{emitter_.sample(Settings::zoneWidth), emitter_.sample(Settings::zoneHeight)} / 2.0F;
        if (settings_.createZoneType == Settings::Zone::Rectangle && !settings_.zoneEdgeOnly) {
            fillDrawn(kX, false, [&] { return chance() * half.x; });
            fillDrawn(kY, false, [&] { return chance() * half.y; });
        } else {
            const auto* zone =
                ExtendParticleDataManager::getInstance()->getCustomZone(settings_.customZoneName);
            for (int particle = first_; particle < end_; ++particle) {
                const Vec2 point = drawPoint(half, zone);
                particles_[kX][particle] = point.x;
                particles_[kY][particle] = point.y;
            }
        }
        fill(kPreviousX, [&](int particle) { return particles_[kX][particle]; });
        fill(kPreviousY, [&](int particle) { return particles_[kY][particle]; });

        const Vec2 start = emitter_.getReferencePosition();
        fillWith(kStartX, start.x);
        fillWith(kStartY, start.y);
    }

    Vec2 drawPoint(Vec2 half, const ParticleCustomCreateZoneData* zone) {
        if (settings_.createZoneType == Settings::Zone::Custom) {
            return drawZonePoint(half, zone);
        }
        const float horizontalShare = half.x + half.y != 0 ? half.x / (half.x + half.y) : 1;
        const bool horizontal = std::abs(chance()) <= horizontalShare;
        const float b = chance();
        const float c = chance();
        if (settings_.createZoneType == Settings::Zone::Rectangle) {
            return half * (horizontal ? Vec2{b, sign(c)} : Vec2{sign(b), c});
        }
        const float across = sign(c) * otherAxisOfCircle(b);
        const Vec2 edge =
            half * (horizontal ? Vec2{b, half.x != 0 ? across : c} : Vec2{half.y != 0 ? across : 0, b});
        return settings_.zoneEdgeOnly ? edge : edge * chance();
    }

    Vec2 drawZonePoint(Vec2 half, const ParticleCustomCreateZoneData* zone) {
        if (zone == nullptr || zone->zonePoints.empty()) {
            return {0, 0};
        }
        const int index = randomInt(0, static_cast<int>(zone->zonePoints.size()) - 1);
        const Vec2 pixel = zone->zonePoints[static_cast<std::size_t>(index)] - zone->anchor;
        return Vec2{pixel.x, -pixel.y} + half * Vec2{chance(), chance()};
    }

    auto channelDraw(int type) {
        const bool isColored = emitter_.lines_[Settings::startColorR].exists();
        const Varying channel = isColored ? sample(type, kChannels) : Varying{255, 0};
        return [this, channel] { return std::clamp(draw(channel) / 255, 0.0F, 1.0F); };
    }

    void setColors() {
        using enum Settings::ColorMode;
        for (int channel = 0; channel < kChannels; ++channel) {
            fillDrawn(kRed + channel, settings_.sameStartColorPerBatch,
                      channelDraw(Settings::startColorR + channel));
        }
        for (int channel = 0; channel < kChannels; ++channel) {
            const auto alone = channel == kAlphaChannel ? AlphaOnly : RgbOnly;
            const bool changes = settings_.colorMode == All || settings_.colorMode == alone;
            fillRate(kRedRate + channel, kRed + channel, changes, channelDraw(Settings::endColorR + channel));
        }
        if (const auto& inherited = emitter_.inheritedColor_) {
            int attribute = kRed;
            for (const float value : *inherited) {
                fillWith(attribute++, value);
            }
        }
    }

    void setSizes() {
        if (settings_.separateXYSize) {
            setSize(kWidth, kWidthRate, Settings::startSizeX, Settings::endSizeX);
            setSize(kHeight, kHeightRate, Settings::startSizeY, Settings::endSizeY);
        } else {
            setSize(kSize, kSizeRate, Settings::startSize, Settings::endSize);
        }
    }

    void setSize(int attribute, int rate, int startLine, int endLine) {
        const Varying start = sample(startLine);
        const Varying end = sample(endLine);
        const bool stays = settings_.constantSize || (attribute == kSize && end.value == kKeepStart);
        fillDrawn(attribute, settings_.sameSizePerBatch, [&] { return std::max(0.0F, draw(start)); });
        fillRate(rate, attribute, !stays, [&] { return std::max(0.0F, draw(end)); });
    }

    void setRotations() {
        const Varying start = sample(Settings::startSpin);
        const Varying end = sample(Settings::endSpin);
        const Varying offset = sample(Settings::rotationOffset);
        for (int particle = first_; particle < end_; ++particle) {
            const float turn = draw(offset);
            particles_[kRotation][particle] = turn + draw(start);
            particles_[kRotationRate][particle] = rateTowards(turn + draw(end), kRotation, particle);
        }
    }

    void setCircles() {
        const Varying radius = sample(Settings::startRadius);
        const Varying endRadius = sample(Settings::endRadius);
        const Varying angle = sample(Settings::angle);
        const Varying spin = sample(Settings::rotatePerSecond);
        fillDrawn(kRadius, false, [&] { return draw(radius); });
        fillDrawn(kAngle, false, [&] { return glm::radians(draw(angle)); });
        fillDrawn(kAngleRate, false, [&] { return glm::radians(draw(spin)); });
        fillRate(kRadiusRate, kRadius, endRadius.value != kKeepStart, [&] { return draw(endRadius); });
    }

    void setVelocities() {
        const Varying radial = sample(Settings::radialAccel);
        const Varying tangential = sample(Settings::tangentialAccel);
        fillDrawn(kRadialAccel, false, [&] { return draw(radial); });
        fillDrawn(kTangentialAccel, false, [&] { return draw(tangential); });
        if (settings_.fanAngles) {
            launchFan();
            return;
        }
        const Varying angle = sample(Settings::angle);
        const Varying speed = sample(Settings::speed);
        for (int particle = first_; particle < end_; ++particle) {
            const float direction =
                emitter_.inheritedAngle_ ? *emitter_.inheritedAngle_ : glm::radians(draw(angle));
            launch(particle, direction, emitter_.inheritedSpeed_ ? *emitter_.inheritedSpeed_ : draw(speed));
        }
    }

    void launchFan() {
        const float middle = draw(sample(Settings::angle));
        const Varying speed = sample(Settings::speed);
        const float spread = std::max(0.0F, emitter_.sample(Settings::fanSpread));
        const float jitter = emitter_.sample(Settings::fanJitter);
        for (int particle = first_; particle < end_; ++particle) {
            const float share = static_cast<float>(particle - first_) / static_cast<float>(end_ - first_);
            const float direction = glm::radians(draw({middle - spread + share * 2 * spread, jitter}));
            launch(particle, direction, draw(speed));
        }
    }

    void launch(int particle, float direction, float speed) {
        const Vec2 velocity = Vec2{std::cos(direction), std::sin(direction)} * speed;
        particles_[kVelocityX][particle] = velocity.x;
        particles_[kVelocityY][particle] = velocity.y;
        if (emitter_.rotationIsDir_) {
            particles_[kRotation][particle] = -glm::degrees(std::atan2(velocity.y, velocity.x));
        }
        emitter_.forEachSubEmitterOf(particle, [=](ParticleSystemExtend& heir) {
            if (heir.settings_ != nullptr && heir.settings_->inheritParentAngle) {
                heir.inheritedAngle_ = direction;
            }
            if (heir.settings_ != nullptr && heir.settings_->inheritParentSpeed) {
                heir.inheritedSpeed_ = speed;
            }
        });
    }

    void wakeSubEmitters() {
        for (int particle = first_; particle < end_; ++particle) {
            emitter_.forEachSubEmitterOf(particle, [&](ParticleSystemExtend& heir) {
                heir.wake();
                if (heir.settings_ != nullptr && heir.settings_->inheritParentColor) {
                    int attribute = kRed;
                    for (float& value : heir.inheritedColor_.emplace()) {
                        value = particles_[attribute++][particle];
                    }
                }
            });
        }
    }

    ParticleSystemExtend& emitter_;
    const Settings& settings_;
    Particles& particles_;
    int first_;
    int end_;
    std::uint32_t seed_;
};

void ParticleSystemExtend::addParticles(int count) {
    count = std::min(count, getRoom());
    if (settings_ != nullptr && !emissionsPaused_ && count > 0) {
        particleCount_ += count;
        Batch(*this, particleCount_ - count, particleCount_).spawn();
    }
}

Vec2 ParticleSystemExtend::getReferencePosition() const {
    switch (settings_->positionType) {
    case Settings::PositionType::Free: return convertToWorldSpace({0, 0});
    case Settings::PositionType::Relative: return getPosition();
    default: return {0, 0};
    }
}

} // namespace engine

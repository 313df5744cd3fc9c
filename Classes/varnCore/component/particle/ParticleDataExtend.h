#pragma once

#include <cstddef>
#include <vector>

namespace varnCore {

/// An emitter's particles, as one array per attribute: `particles[ParticleDataExtend::kX][i]`.
class ParticleDataExtend {
public:
    /// A rate is the change per second. The four channels run from 0 to 1.
    // clang-format off
    enum Attribute {
        kPreviousX, kPreviousY, kX, kY, kStartX, kStartY,
        kRed, kGreen, kBlue, kAlpha, kRedRate, kGreenRate, kBlueRate, kAlphaRate,
        kWidth, kHeight, kWidthRate, kHeightRate, kSize, kSizeRate, kRotation, kRotationRate,
        kLifeLeft, kPreviousLifeLeft, kTotalLife,
        kVelocityX, kVelocityY, kRadialAccel, kTangentialAccel,
        kAngle, kAngleRate, kRadius, kRadiusRate,
        kAttributeCount
    };
    // clang-format on

    /// Where a particle is in its dynamic texture.
    struct Frame {
        int index = 0;
        int ticksLeft = 0;
        int shownCell = 0;
    };

    /// Makes room for that many particles and forgets those it had.
    void init(int count) {
        maxCount_ = static_cast<std::size_t>(count);
        values_.assign(maxCount_ * kAttributeCount, 0);
        frames_.assign(maxCount_, {});
    }

    int getMaxCount() const { return static_cast<int>(maxCount_); }

    float* operator[](int attribute) {
        return values_.data() + maxCount_ * static_cast<std::size_t>(attribute);
    }
    const float* operator[](int attribute) const {
        return values_.data() + maxCount_ * static_cast<std::size_t>(attribute);
    }
    Frame* frames() { return frames_.data(); }

    float ageOf(int particle) const { return (*this)[kTotalLife][particle] - (*this)[kLifeLeft][particle]; }

    void copyParticle(int to, int from) {
        for (int attribute = 0; attribute < kAttributeCount; ++attribute) {
            (*this)[attribute][to] = (*this)[attribute][from];
        }
        frames()[to] = frames()[from];
    }

private:
    std::size_t maxCount_ = 0;
    std::vector<float> values_;
    std::vector<Frame> frames_;
};

} // namespace varnCore

/*
 * Turns the particle arrays into one run of textured quads and hands them to the renderer after
 * visitContent() has run. Positions, sizes and colours are worked out afresh from particles_ and
 * settings_ on each call of getQuads(), so a hidden or empty emitter costs nothing here. Animated
 * textures work differently: updateParticleQuads() steps each particle's frame and stores the cell
 * to show, and getQuads() later only reads that cell.
 */
#include "varnCore/component/particle/ParticleSystemQuadExtend.h"

#include "engine/render/Renderer.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

using namespace varnCore;
using enum ParticleDataExtend::Attribute;

namespace {

float saturated(float channel) {
    return std::clamp(channel, 0.0F, 1.0F);
}

// Cuts the fraction off, so 0.5 gives 127. Converting a float outside the byte's range is
// undefined in C++, which is why callers saturate the channel first.
std::uint8_t toByte(float channel) {
    return static_cast<std::uint8_t>(channel * 255);
}

} // namespace

void ParticleSystemQuadExtend::setTexture(Texture* texture) {
    ParticleSystemExtend::setTexture(texture);
    // A rectangle from initTexCoordsWithRect() was measured on the former texture, so it is
    // dropped. Set the texture first and the rectangle after it.
    uv_ = kWholeTexture;
}

void ParticleSystemQuadExtend::initTexCoordsWithRect(const Rect& pixels) {
    uv_ = getTexture() != nullptr ? getTexture()->toUv(pixels) : kWholeTexture;
}

void ParticleSystemQuadExtend::visit(Renderer& renderer, const Transform& parentToWorld) {
    if (!isVisible()) {
        return;
    }
    const Transform toWorld = combine(parentToWorld, getLocalTransform());
    visitContent(renderer, toWorld);
    if (particleCount_ > 0 && renderer.isDrawing()) {
        renderer.drawQuads(getTexture(), getBlendFunc(), getQuads(), toWorld);
    }
}

void ParticleSystemQuadExtend::updateParticleQuads() {
    for (int particle = 0; dynamicTexture_ != nullptr && particle < particleCount_; ++particle) {
        advanceFrame(particles_.frames()[particle]);
    }
}

void ParticleSystemQuadExtend::advanceFrame(Particles::Frame& frame) const {
    using enum ParticleDynamicTextrueData::PlayMode;
    const auto& frames = dynamicTexture_->frames;
    const auto index = static_cast<std::size_t>(frame.index);
    // Stored before the index can move on, so a frame that starts with 3 ticks is shown for three
    // updates: the count goes 2, 1, 0, and the third update still stores the old cell.
    frame.shownCell = frames[index].cellIndex;

    const auto mode = dynamicTexture_->playMode;
    // Once stays on its last frame, and there the tick count is no longer touched. Loop wraps
    // through the modulo below: with 4 frames, index 3 is followed by 0.
    const bool hasNext = mode == Loop || (mode == Once && index + 1 < frames.size());
    if (hasNext && --frame.ticksLeft <= 0) {
        const std::size_t next = (index + 1) % frames.size();
        frame.index = static_cast<int>(next);
        frame.ticksLeft = frames[next].durationTicks;
    }
}

std::span<const Quad> ParticleSystemQuadExtend::getQuads() {
    if (particleCount_ == 0) {
        return {};
    }
    // Sized for the maximum count before the pointer is taken, since a resize during the loop
    // could move the storage. The returned span points into quads_, so the next call overwrites
    // what it shows.
    quads_.resize(static_cast<std::size_t>(particles_.getMaxCount()));
    const Transform startToOffset = getStartToOffset();
    Quad* quad = quads_.data();
    for (int particle = 0; particle < particleCount_; ++particle, ++quad) {
        const Vec2 centre =
            Vec2{particles_[kX][particle], particles_[kY][particle]} +
            transformPoint(startToOffset, {particles_[kStartX][particle], particles_[kStartY][particle]});
        // The first two columns serve as the rotated half width and half height, and the corners
        // are the centre plus or minus each of them.
        const Transform box =
            makeTransform(centre, getDrawnRotation(particle, centre), getExtent(particle) * 0.5F);
        const Rect uv = dynamicTexture_ != nullptr ? getCellUv(particles_.frames()[particle].shownCell) : uv_;
        const Color color = getDrawnColor(particle);
        *quad = {{centre - box[0] + box[1], {uv.x, uv.y}, color},
                 {centre - box[0] - box[1], {uv.x, uv.maxY()}, color},
                 {centre + box[0] + box[1], {uv.maxX(), uv.y}, color},
                 {centre + box[0] - box[1], {uv.maxX(), uv.maxY()}, color}};
    }
    return {quads_.data(), quad};
}

/// From a particle's start position to how far the emitter has left it behind.
Transform ParticleSystemQuadExtend::getStartToOffset() const {
    // A Free particle's start is in world space, so the inverse brings it into the emitter's space
    // and the particle stays behind when the emitter moves. Otherwise only the reference position
    // is taken off: a start at x 120 with a reference at x 100 gives 20.
    if (settings_->positionType == Settings::PositionType::Free) {
        return invert(getWorldTransform());
    }
    return makeTransform(-getReferencePosition());
}

// The scales over life are percentages: a size of 40 at scale 150 is drawn 60 wide.
inline Vec2 ParticleSystemQuadExtend::getExtent(int particle) {
    if (!settings_->separateXYSize) {
        return Vec2(particles_[kSize][particle] * overLife(Settings::sizeScaleOverLife, particle) * 0.01F);
    }
    return {particles_[kWidth][particle] * overLife(Settings::sizeXScaleOverLife, particle) * 0.01F,
            particles_[kHeight][particle] * overLife(Settings::sizeYScaleOverLife, particle) * 0.01F};
}

inline float ParticleSystemQuadExtend::getDrawnRotation(int particle, Vec2 centre) const {
    if (settings_->emitterMode != Settings::kRadiusMode || !getRotationIsDir()) {
        return particles_[kRotation][particle];
    }
    const Vec2 travel = centre - Vec2{particles_[kPreviousX][particle], particles_[kPreviousY][particle]};
    // With x passed first, the angle is measured from the y axis towards x: travel along +y gives
    // 90 degrees and travel along +x gives 180.
    return glm::degrees(std::atan2(travel.x, travel.y)) + 90;
}

inline Color ParticleSystemQuadExtend::getDrawnColor(int particle) const {
    const float alpha = saturated(particles_[kAlpha][particle]);
    // Channels are saturated before they are weighted, so a red of 2 at alpha 0.5 ends as 127 and
    // not as 255.
    const float weight = isOpacityModifyRGB() ? alpha : 1;
    return {toByte(saturated(particles_[kRed][particle]) * weight),
            toByte(saturated(particles_[kGreen][particle]) * weight),
            toByte(saturated(particles_[kBlue][particle]) * weight), toByte(alpha)};
}

Rect ParticleSystemQuadExtend::getCellUv(int cell) const {
    // Cells are numbered row by row. With 4 columns and 2 rows, cell 5 is column 1 of row 1, so
    // its corner is {0.25, 0.5} and its size {0.25, 0.5}.
    const Vec2 size = 1.0F / Vec2{clipTexture_->columns, clipTexture_->rows};
    const Vec2 corner = size * Vec2{cell % clipTexture_->columns, cell / clipTexture_->columns};
    return {corner.x, corner.y, size.x, size.y};
}

} // namespace engine

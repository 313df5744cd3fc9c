#include "engine/widgets/SimpleParticleSystem.h"

#include "engine/Services.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kMostParticles = 2000;

float pick(ParticleRecipe::Range range) {
    return randomFloat(range.low, range.high);
}

Color mix(Color from, Color to, float share) {
    const auto channel = [share](float a, float b) { return toChannel(std::lerp(a, b, share)); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

} // namespace

SimpleParticleSystem::SimpleParticleSystem(const std::string& file) {
    if (const std::optional<std::string> text = files().readText(file); !text) {
        reportMissing("particle system", file);
    } else if (std::optional<ParticleRecipe> recipe = ParticleRecipe::parse(*text)) {
        recipe_ = std::move(*recipe);
        texture_ = textures().load(siblingPath(file, recipe_.image));
    } else {
        logLine("Damaged particle system %s", file.c_str());
    }
    const float mostAlive = recipe_.burst + std::ceil(recipe_.rate * recipe_.life.high) + 1;
    particles_.reserve(static_cast<std::size_t>(std::min(mostAlive, kMostParticles)));
    resetSystem();
}

void SimpleParticleSystem::resetSystem() {
    particles_.clear();
    elapsed_ = 0;
    owed_ = recipe_.burst;
}

void SimpleParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void SimpleParticleSystem::update(float dt) {
    for (Particle& particle : particles_) {
        particle.age += dt;
        particle.velocity += Vec2{recipe_.gravityX, recipe_.gravityY} * dt;
        particle.position += particle.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    if (!paused_ && isEmitting()) {
        emit(dt);
    }
    if (autoRemove_ && !isEmitting() && particles_.empty()) {
        removeFromParent();
    }
}

void SimpleParticleSystem::emit(float dt) {
    owed_ += recipe_.rate * dt;
    for (; owed_ >= 1 && particles_.size() < particles_.capacity(); --owed_) {
        particles_.push_back(makeParticle());
    }
    // What found no room is not made up for.
    owed_ -= std::floor(owed_);
    elapsed_ += dt;
}

SimpleParticleSystem::Particle SimpleParticleSystem::makeParticle() const {
    const Vec2 heading = transformVector(makeTransform({0, 0}, pick(recipe_.angle)), {0, 1});
    return {.position = {pick(recipe_.x), pick(recipe_.y)},
            .velocity = heading * pick(recipe_.speed),
            .spin = pick(recipe_.spin),
            .startSize = pick(recipe_.startSize),
            .endSize = pick(recipe_.endSize),
            .life = pick(recipe_.life),
            .age = 0};
}

void SimpleParticleSystem::draw(Renderer& renderer, const Transform& toWorld) {
    if (texture_ == nullptr || !renderer.isDrawing()) {
        return;
    }
    const float aspect = texture_->getSize().height / texture_->getSize().width;
    for (const Particle& particle : particles_) {
        const float progress = particle.age / particle.life;
        const float size = std::lerp(particle.startSize, particle.endSize, progress);
        const Color color =
            modulate(mix(recipe_.startColor, recipe_.endColor, progress), getDisplayedColor());
        const Transform place =
            makeTransform(particle.position, particle.spin * particle.age, {size, size * aspect});
        renderer.drawQuad(texture_, recipe_.additive ? kBlendAddPremultiplied : kBlendPremultiplied,
                          makeQuad({-0.5F, -0.5F, 1, 1}, kWholeTexture, premultiplied(color)),
                          combine(toWorld, place));
    }
}

} // namespace engine

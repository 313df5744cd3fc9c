/*
 * Loads the particle test content and puts effects on stage for the tests built on it. The assets
 * must be added before the particle table is read, and the table before an effect is created by
 * name.
 */
#pragma once

#include "tests/support/EngineTest.h"
#include "varnCore/component/particle/ExtendParticleDataManager.h"
#include "varnCore/component/particle/ParticleSystemQuadExtend.h"

namespace varnCore {

inline ExtendParticleDataManager& effects() {
    return *ExtendParticleDataManager::getInstance();
}

/// Plays the effects of this folder's content.
struct EffectTest : support::EngineTest {
    using Emitter = engine::ParticleSystemQuadExtend;

    EffectTest() {
        addAssets(support::testAssets("particle"));
        effects().initWithFile("ParticleEx/particle.bin");
    }

    /// Puts the effect on stage and answers its first emitter.
    Emitter& play(const std::string& name) {
        group = effects().createParticleGroupByName(name);
        scene().addChild(group);
        // The emitter sits two levels below the group; the cast throws if something else is there.
        return dynamic_cast<Emitter&>(*group->getChildren().front()->getChildren().front());
    }

    static engine::Vec2 centreOf(const engine::Quad& quad) {
        return (quad.topLeft.position + quad.bottomRight.position) / 2.0F;
    }

    // Points to the latest effect only and does not own it; groups played earlier stay on stage.
    engine::Weak<ParticleGroup> group;
};

} // namespace varnCore

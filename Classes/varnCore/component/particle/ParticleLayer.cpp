#include "varnCore/component/particle/ParticleLayer.h"

#include "varnCore/component/particle/ParticleSystemExtend.h"

namespace varnCore {

void ParticleLayer::addEmitter(engine::ParticleSystemExtend& emitter) {
    addChild(&emitter);
    emitters_.emplace_back(&emitter);
    ++liveEmitters_;
    ++initialEmitters_;
    ++emittingEmitters_;

    emitter.onRemoved = [this, &emitter] {
        std::erase(emitters_, &emitter);
        if (--liveEmitters_ == 0) {
            onFinished();
        }
    };
    emitter.onEmissionEnded = [this] {
        if (--emittingEmitters_ == 0) {
            onEmissionEnded();
        }
    };
}

void ParticleLayer::reset() {
    stopActionsByTag(pathActionTag);
    for (const auto& emitter : emitters_) {
        emitter->resetSystem();
    }
    emittingEmitters_ = initialEmitters_;
}

} // namespace varnCore

#include "varnCore/component/particle/ParticleGroup.h"

#include "engine/Services.h"
#include "engine/scene/Scheduler.h"
#include "varnCore/component/particle/ParticleLayer.h"

namespace varnCore {

void ParticleGroup::addLayer(ParticleLayer& layer) {
    addChild(&layer);
    layers_.emplace_back(&layer);
    ++liveLayers_;
    ++initialLayers_;
    ++emittingLayers_;

    layer.onFinished = [this] {
        --liveLayers_;
        doCheckAliveParticleLayerLogic();
    };
    layer.onEmissionEnded = [this] {
        if (--emittingLayers_ == 0 && onEmissionEnded) {
            onEmissionEnded(*this);
        }
    };
}

void ParticleGroup::reset() {
    stopActionsByTag(pathActionTag);
    for (const auto& layer : layers_) {
        layer->reset();
    }
    emittingLayers_ = initialLayers_;
}

void ParticleGroup::setVisible(bool visible) {
    Node::setVisible(visible);
    if (visible) {
        reset();
    }
}

void ParticleGroup::doCheckAliveParticleLayerLogic() {
    if (liveLayers_ > 0) {
        return;
    }
    if (onFinished) {
        onFinished(*this);
    }
    setVisible(false);
    engine::scheduler().postFor(this, [this] { removeFromParent(); });
}

} // namespace varnCore

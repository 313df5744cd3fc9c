#pragma once

#include "varnCore/component/particle/ParticleNode.h"

#include <functional>
#include <vector>

namespace varnCore {

class ParticleLayer;

/// The root of a particle effect, from ExtendParticleDataManager. It plays once it is on stage. If all its
/// emitters end and remove themselves it leaves its parent; otherwise it stays until it is removed.
class ParticleGroup : public ParticleNode {
public:
    void addLayer(ParticleLayer& layer);

    /// Starts the emitters that are left from their beginning. The group's own path stops where it is.
    void reset();

    /// Showing the group resets it.
    void setVisible(bool visible) override;

    /// Whether any layer is still emitting. Node::isRunning() tells whether the group is on stage.
    bool isRunning() const { return emittingLayers_ > 0; }

    void doCheckAliveParticleLayerLogic();

    std::function<void(ParticleGroup&)> onFinished;
    std::function<void(ParticleGroup&)> onEmissionEnded;

private:
    std::vector<engine::Ref<ParticleLayer>> layers_;
    int liveLayers_ = 0;
    int initialLayers_ = 0;
    int emittingLayers_ = 0;
};

} // namespace varnCore

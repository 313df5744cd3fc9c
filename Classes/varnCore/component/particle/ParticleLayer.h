#pragma once

#include "varnCore/component/particle/ParticleNode.h"

#include <functional>
#include <vector>

namespace engine {
class ParticleSystemExtend;
}

namespace varnCore {

/// Some of a group's emitters, which move together. It tells the group when they are done.
class ParticleLayer : public ParticleNode {
public:
    void addEmitter(engine::ParticleSystemExtend& emitter);
    void reset();

    /// The last emitter has removed itself.
    std::function<void()> onFinished = [] {};

    /// The last emitter has run out.
    std::function<void()> onEmissionEnded = [] {};

private:
    std::vector<engine::Ref<engine::ParticleSystemExtend>> emitters_;
    int liveEmitters_ = 0;
    int initialEmitters_ = 0;
    int emittingEmitters_ = 0;
};

} // namespace varnCore

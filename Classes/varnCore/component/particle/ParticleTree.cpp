// Builds an effect's nodes from its records.

#include "varnCore/component/particle/ExtendParticleDataManager.h"
#include "varnCore/component/particle/ParticleLayer.h"
#include "varnCore/component/particle/ParticleSystemQuadExtend.h"

namespace varnCore {

using namespace engine;

namespace {

// Walks the records depth first with one shared path, which grows before a child is added and
// shrinks after its own children are done. Each emitter is added through the top one under its
// full path, parents first: a child "a" that holds "b" gives the paths {a} and then {a, b}.
void addSubEmitters(ParticleSystemExtend& top, const ParticleEmitterEditorData& record,
                    std::vector<std::string>& path) {
    for (const auto& [name, child] : record.children) {
        path.push_back(name);
        top.addParticleSystem(path, 0);
        addSubEmitters(top, child, path);
        path.pop_back();
    }
}

} // namespace

void ParticleNode::setUp(const ParticleNodeEditorData& record, ParticleGroup& group) {
    setName(record.name);
    setPosition(record.position);
    setLocalZOrder(record.zOrder);
    origin = record.position;
    owner = &group;
    // Started last, when the node already has its name, position and owner.
    ExtendParticleDataManager::getInstance()->runPathToNode(record.pathName, this);
}

ParticleGroup* ParticleGroupEditorData::createParticleGroup() const {
    auto* group = create<ParticleGroup>();
    // The group is its own owner, and the same group is passed down to its layers and their
    // emitters.
    group->setUp(*this, *group);
    for (const auto& [layerName, layer] : layers) {
        group->addLayer(*layer.createParticleLayer(*group));
    }
    return group;
}

ParticleLayer* ParticleLayerEditorData::createParticleLayer(ParticleGroup& group) const {
    auto* layer = create<ParticleLayer>();
    layer->setUp(*this, group);
    for (const auto& [emitterName, emitter] : emitters) {
        layer->addEmitter(*emitter.createParticleEmitter(group));
    }
    return layer;
}

ParticleSystemQuadExtend* ParticleEmitterEditorData::createParticleEmitter(ParticleGroup& group) const {
    auto* emitter = ParticleSystemQuadExtend::create();
    emitter->setUp(*this, group);
    emitter->initWithExtendParticalDataNamePath(namePath);
    // Starts empty because paths are relative to this emitter, whose own name is not part of them.
    std::vector<std::string> path;
    addSubEmitters(*emitter, *this, path);
    return emitter;
}

} // namespace varnCore

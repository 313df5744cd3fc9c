#pragma once

#include "engine/scene/Node.h"

namespace varnCore {

class ParticleGroup;
struct ParticleNodeEditorData;

/// What groups, layers and emitters have in common: they belong to an effect and may follow a path.
class ParticleNode : public engine::Node {
public:
    static constexpr int pathActionTag = 345;

    /// Of the groups that events and dying particles give rise to.
    static constexpr int spawnedGroupTag = 678;

    /// Takes its name, place and z order from the record, and starts along the record's path.
    void setUp(const ParticleNodeEditorData& record, ParticleGroup& group);

    /// Where the node's path starts from.
    engine::Vec2 origin{0, 0};

    /// A group owns itself. A sub-emitter has no owner.
    engine::Weak<ParticleGroup> owner;
};

} // namespace varnCore

#pragma once

#include "engine/actions/Action.h"
#include "varnCore/component/core/SingletonT.h"
#include "varnCore/component/particle/ParticleGroup.h"
#include "varnCore/component/particle/ParticleRecords.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace varnCore {

/// Holds the particle file and builds its effects:
///
///     if (auto* sparks = ExtendParticleDataManager::getInstance()->createParticleGroupByName("StarBlast")) {
///         star->addChild(sparks);
///     }
class ExtendParticleDataManager : public SingletonT<ExtendParticleDataManager> {
public:
    /// `position` is where it happened, in the space of the owner's parent. There may be no owner.
    using EventHandler = std::function<void(const EventData& event, engine::Node& node, ParticleGroup* owner,
                                            engine::Vec2 position)>;

    static constexpr int kSoundEvent = 0;
    static constexpr int kSpawnEvent = 1;

    /// Call it once: emitters point into what it read.
    void initWithFile(const std::string& path);

    bool hasParticleGroup(const std::string& name) const { return file_.groupRecords.contains(name); }
    std::vector<std::string> getParticleGroupNames() const;

    /// Null for a name that the file does not define, which counts as a missing thing.
    ParticleGroup* createParticleGroupByName(const std::string& name) const;

    /// The same for a group that another effect gives rise to. Null too while the stage is crowded with
    /// emitters, since an effect may give rise to itself.
    ParticleGroup* spawnGroup(const std::string& name) const;

    // These answer null for a name that is not there.
    const ExtendParticleData* getParticleDataByNamePath(const std::string& namePath) const;
    const ParticleCustomCreateZoneData* getCustomZone(const std::string& name) const;
    const ParticleClipTextureData* getClipTexture(const std::string& name) const;
    const ParticleDynamicTextrueData* getDynamicTexture(const std::string& name) const;

    /// Puts the node at the path's start and sets it going. Does nothing for an unknown path.
    void runPathToNode(const std::string& name, ParticleNode* node) const;

    /// One run along the path, with its variances drawn anew. Null for an unknown or empty path.
    engine::ActionPtr getPathAction(const std::string& name, const ParticleNode* node) const;

    /// An unknown type leaves the action as it is.
    static engine::ActionPtr createEaseAction(EaseType type, engine::ActionPtr action);

    /// Hands an event that happened at `point` of the node's space to the handler of its type.
    void dispatchEvent(const EventData& event, ParticleNode& node, engine::Vec2 point) const;

    std::map<int, EventHandler> eventHandlers;

private:
    const PathData* getPath(const std::string& name) const;

    ParticleFile file_;
};

} // namespace varnCore

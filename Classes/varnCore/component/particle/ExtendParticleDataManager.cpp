/*
 * Keeps the tables of the particle file, builds effects from them by name and passes particle
 * events to their handlers. dispatchEvent looks up the handler by event type and first moves the
 * point into the space where a new effect would be placed. The built-in spawn handler then comes
 * back to spawnGroup, which refuses while the stage is crowded, so that effects which give rise to
 * each other cannot grow without end.
 */
#include "varnCore/component/particle/ExtendParticleDataManager.h"

#include "engine/base/Log.h"
#include "varnCore/component/core/InputStream.h"
#include "varnCore/component/core/SoundManager.h"
#include "varnCore/component/particle/ParticleSystemExtend.h"

#include <algorithm>
#include <limits>

namespace varnCore {

using namespace engine;

namespace {

template <class Record>
const Record* find(const std::map<std::string, Record>& table, const std::string& name) {
    // The pointer leads into the map's own entry, so it holds only as long as that entry does.
    const auto entry = table.find(name);
    return entry != table.end() ? &entry->second : nullptr;
}

void playSound(const EventData& event, Node& /*node*/, ParticleGroup* /*owner*/, Vec2 /*position*/) {
    SoundManager::getInstance()->playSound(event.text2);
}

void spawnBesideOwner(const EventData& event, Node& /*node*/, ParticleGroup* owner, Vec2 position) {
    // The new group becomes a sibling of its owner, so without a parent there is nowhere to put
    // it.
    if (owner == nullptr || owner->getParent() == nullptr) {
        return;
    }
    if (ParticleGroup* group = ExtendParticleDataManager::getInstance()->spawnGroup(event.text1)) {
        group->setPosition(position);
        // Places the group one above its owner, so 5 gives 6. The minimum is taken before adding,
        // because the largest int plus one would overflow.
        owner->getParent()->addChild(
            group, std::min(owner->getLocalZOrder(), std::numeric_limits<int>::max() - 1) + 1);
    }
}

} // namespace

void ExtendParticleDataManager::initWithFile(const std::string& path) {
    if (InputStream stream(path); !stream.invalid()) {
        file_ = readParticleFile(stream);
    }
    // try_emplace keeps a handler that is already there, so one set before this call takes
    // precedence over the built-in one. Both are registered even when the file could not be read.
    eventHandlers.try_emplace(kSoundEvent, playSound);
    eventHandlers.try_emplace(kSpawnEvent, spawnBesideOwner);
}

std::vector<std::string> ExtendParticleDataManager::getParticleGroupNames() const {
    std::vector<std::string> names;
    names.reserve(file_.groupRecords.size());
    for (const auto& [name, record] : file_.groupRecords) {
        names.push_back(name);
    }
    return names;
}

ParticleGroup* ExtendParticleDataManager::createParticleGroupByName(const std::string& name) const {
    const ParticleGroupEditorData* record = find(file_.groupRecords, name);
    if (record == nullptr) {
        reportMissing("particle effect", name);
        return nullptr;
    }
    return record->createParticleGroup();
}

ParticleGroup* ExtendParticleDataManager::spawnGroup(const std::string& name) const {
    // The crowd is checked first, so a refused spawn neither builds a group nor reports a missing
    // name.
    ParticleGroup* group = ParticleSystemExtend::isStageCrowded() ? nullptr : createParticleGroupByName(name);
    if (group != nullptr) {
        group->setTag(ParticleNode::spawnedGroupTag);
    }
    return group;
}

const ExtendParticleData*
ExtendParticleDataManager::getParticleDataByNamePath(const std::string& namePath) const {
    return find(file_.emitterSettings, namePath);
}

const ParticleCustomCreateZoneData* ExtendParticleDataManager::getCustomZone(const std::string& name) const {
    return find(file_.customZones, name);
}

const ParticleClipTextureData* ExtendParticleDataManager::getClipTexture(const std::string& name) const {
    return find(file_.clipTextures, name);
}

const ParticleDynamicTextrueData*
ExtendParticleDataManager::getDynamicTexture(const std::string& name) const {
    return find(file_.dynamicTextures, name);
}

const PathData* ExtendParticleDataManager::getPath(const std::string& name) const {
    return name.empty() ? nullptr : find(file_.paths, name);
}

void ExtendParticleDataManager::dispatchEvent(const EventData& event, ParticleNode& node, Vec2 point) const {
    const auto handler = eventHandlers.find(event.eventType);
    if (handler == eventHandlers.end()) {
        return;
    }
    ParticleGroup* owner = node.owner;
    // playSound ignores the position, so sound events are spared the conversion. Without an owner
    // that has a parent, the point stays in the node's own space.
    if (event.eventType != kSoundEvent && owner != nullptr && owner->getParent() != nullptr) {
        // The two spaces may lie in different branches of the scene, so the way leads through
        // world space.
        point = owner->getParent()->convertToNodeSpace(node.convertToWorldSpace(point));
    }
    handler->second(event, node, owner, point);
}

} // namespace varnCore

/*
 * Loads skeletons with their atlases and keeps them under a key in one static map.
 */
#include "game/state/SpineCache.h"

#include "engine/skeleton/SkeletonData.h"

namespace varn {

std::shared_ptr<const engine::SkeletonData> SpineCache::readSkeletonDataToCache(const std::string& key,
                                                                                const std::string& jsonPath,
                                                                                const std::string& atlasPath,
                                                                                float scale) {
    // A taken key gives null, not the stored data, so callers try getSkeletonDataFromCache()
    // first.
    if (entries_.contains(key)) {
        return nullptr;
    }
    const auto atlas = engine::Atlas::load(atlasPath);
    auto skeleton = engine::SkeletonData::load(jsonPath, atlas, scale);
    if (skeleton) {
        // Failures are not stored, so a later call reads the files again.
        entries_[key] = {skeleton, atlas};
    }
    return skeleton;
}

std::shared_ptr<const engine::SkeletonData> SpineCache::getSkeletonDataFromCache(std::string_view key) {
    // The map's std::less<> allows this search without building a std::string.
    const auto entry = entries_.find(key);
    return entry != entries_.end() ? entry->second.skeleton : nullptr;
}

} // namespace varn

#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Atlas;
class SkeletonData;
} // namespace engine

namespace varn {

/// Skeleton data by key, kept for the life of the process. Game code makes its nodes through Skeletons.h.
class SpineCache {
public:
    struct SkeletonDataInCache {
        std::shared_ptr<const engine::SkeletonData> skeleton;
        std::shared_ptr<const engine::Atlas> atlas;
    };

    /// Null, with nothing stored, when the key is taken or either file cannot be read.
    static std::shared_ptr<const engine::SkeletonData> readSkeletonDataToCache(const std::string& key,
                                                                               const std::string& jsonPath,
                                                                               const std::string& atlasPath,
                                                                               float scale);

    /// Null when the key is absent.
    static std::shared_ptr<const engine::SkeletonData> getSkeletonDataFromCache(std::string_view key);

private:
    static inline std::map<std::string, SkeletonDataInCache, std::less<>> entries_;
};

} // namespace varn

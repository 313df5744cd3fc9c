/*
 * Turns a Skeleton value or a file path into a node, with the data shared through SpineCache. Both
 * makeSkeleton() forms go through dataOf(), which reads files only on a cache miss and only once
 * per key. The play functions build on makeSkeleton() and differ in looping and in what happens at
 * the end.
 */
#include "game/state/Skeletons.h"

#include "engine/skeleton/SkeletonNode.h"
#include "game/state/SpineCache.h"

#include <set>
#include <string_view>

namespace varn {
namespace {

using namespace engine;

// The path has no extension; dataOf() adds .json and .atlas.
struct Source {
    std::string_view path;

    /// Empty for a skeleton that is read when first shown; its path is then its key.
    std::string_view key;
};

// In the order of the enum.
constexpr Source kSources[] = {
    {"spine/mapSpine/map", "mapspine"},
    {"spine/otherEff/gougou", "victory"},
    {"spine/otherEff/candyfog", "candyfog"},
    {"spine/action/shenchengdaoju", "shenchengdaoju"},
    {"spine/teshukuaidonghua", "teshukuaidonghua"},
    {"spine/hecheng/texiao", "texiao"},
    {"spine/jiaose1", "jiaose1"},
    {"spine/hecheng/skeleton", "hecheng"},
    {"spine/hecheng/bing", "bing"},
    {"spine/lianxian/guangshu", "guangshu"},
    {"spine/bigBarrier/shixiao", "shixiao"},
    {"spine/action/bigboom"},
    {"spine/baoxiang/suodonghua"},
    {"spine/otherEff/001"},
    {"spine/otherEff/daojishi"},
    {"spine/otherEff/tgsb"},
};
// Checks the number of rows, not their order. Promotion has to remain the last enumerator for it
// to hold.
static_assert(std::size(kSources) == static_cast<std::size_t>(Skeleton::Promotion) + 1);

std::shared_ptr<const SkeletonData> dataOf(const Source& source) {
    // A path given to makeSkeleton() is its own key, so "spine/jiaose1" does not find the data
    // preloaded as "jiaose1".
    const std::string_view key = source.key.empty() ? source.path : source.key;
    if (auto cached = SpineCache::getSkeletonDataFromCache(key)) {
        return cached;
    }
    // Files that fail are tried, and logged, only once.
    static std::set<std::string> tried;
    const std::string path(source.path);
    // Reached only on a cache miss, so a key already in the set is one whose read failed.
    if (!tried.emplace(key).second) {
        return nullptr;
    }
    return SpineCache::readSkeletonDataToCache(std::string(key), path + ".json", path + ".atlas", 1);
}

SkeletonNode* addPlaying(Node& parent, Skeleton skeleton, const std::string& animation, bool loop,
                         Vec2 position, int z) {
    SkeletonNode* node = makeSkeleton(skeleton);
    node->setAnimation(0, animation, loop);
    node->setPosition(position);
    parent.addChild(node, z);
    return node;
}

} // namespace

void preloadSkeletons() {
    for (const Source& source : kSources) {
        if (!source.key.empty()) {
            // The result can be dropped because the cache keeps the data.
            dataOf(source);
        }
    }
}

SkeletonNode* makeSkeleton(Skeleton skeleton) {
    return create<SkeletonNode>(dataOf(kSources[static_cast<std::size_t>(skeleton)]));
}

SkeletonNode* makeSkeleton(const std::string& path) {
    return create<SkeletonNode>(dataOf({path}));
}

SkeletonNode* playLoop(Node& parent, Skeleton skeleton, const std::string& animation, Vec2 position, int z) {
    return addPlaying(parent, skeleton, animation, true, position, z);
}

SkeletonNode* playAndHold(Node& parent, Skeleton skeleton, const std::string& animation, Vec2 position,
                          int z) {
    return addPlaying(parent, skeleton, animation, false, position, z);
}

SkeletonNode* playOnce(Node& parent, Skeleton skeleton, const std::string& animation, Vec2 position, int z) {
    SkeletonNode* node = playAndHold(parent, skeleton, animation, position, z);
    // Relies on the animation not looping. The node takes itself away here, so callers must not
    // use the returned pointer after the animation has ended.
    node->setCompleteListener([node](const TrackEntry&) { node->removeFromParent(); });
    return node;
}

} // namespace varn

/*
 * Tests skeleton data, which is cached by key, and the nodes that play it. Small skeleton files
 * are written first, then loaded through the cache or through the helpers that make and play
 * nodes. Comparing data pointers shows whether nodes share one copy, and weak handles show when a
 * node is gone without keeping it alive.
 */
#include "game/state/Skeletons.h"

#include "engine/skeleton/SkeletonNode.h"
#include "game/state/SpineCache.h"
#include "tests/support/EngineTest.h"

namespace varn {
namespace {

using namespace engine;

class Skeletons : public support::EngineTest {
protected:
    void writeSkeleton(const std::string& path) {
        writeFile(path + ".json", R"({"animations": {"wave": {"duration": 0.5}}})");
        writeFile(path + ".atlas", R"({"pages": [], "regions": {}})");
    }
};

TEST_F(Skeletons, TheCacheKeepsTheFirstEntryOfAKeyAndNothingThatFailed) {
    writeSkeleton("a");
    const auto first = SpineCache::readSkeletonDataToCache("key", "a.json", "a.atlas", 1);
    ASSERT_NE(first, nullptr);
    // A second read under a taken key gives null instead of the cached entry, which has to be
    // fetched separately.
    EXPECT_EQ(SpineCache::readSkeletonDataToCache("key", "a.json", "a.atlas", 1), nullptr);
    EXPECT_EQ(SpineCache::getSkeletonDataFromCache("key"), first);
    EXPECT_EQ(SpineCache::readSkeletonDataToCache("broken", "a.json", "absent.atlas", 1), nullptr);
    EXPECT_EQ(SpineCache::getSkeletonDataFromCache("broken"), nullptr);
}

TEST_F(Skeletons, NodesShareDataThatIsReadOnce) {
    writeSkeleton("a");
    writeSkeleton("spine/hecheng/skeleton");
    preloadSkeletons();
    ASSERT_NE(SpineCache::getSkeletonDataFromCache("hecheng"), nullptr);
    EXPECT_EQ(makeSkeleton(Skeleton::Merge)->getData(),
              SpineCache::getSkeletonDataFromCache("hecheng").get());
    // Without this check the comparison below would also pass for two nodes with no data.
    ASSERT_NE(makeSkeleton("a")->getData(), nullptr);
    EXPECT_EQ(makeSkeleton("a")->getData(), makeSkeleton("a")->getData());
}

TEST_F(Skeletons, OnePlayedOnceLeavesAtItsEndEvenWhenItsFilesAreDamaged) {
    writeSkeleton("spine/hecheng/bing");
    writeFile("spine/jiaose1.json", "damaged");
    const Weak<SkeletonNode> once = playOnce(scene(), Skeleton::Ice, "wave");
    const Weak<SkeletonNode> held = playAndHold(scene(), Skeleton::Ice, "wave");
    const Weak<SkeletonNode> damaged = playOnce(scene(), Skeleton::Character, "wave");
    // The animation lasts 0.5 seconds and ends on the thirtieth step. The damaged one has nothing
    // to play and must be gone sooner.
    step(29);
    EXPECT_EQ(damaged, nullptr);
    EXPECT_NE(once, nullptr);
    step();
    EXPECT_EQ(once, nullptr);
    EXPECT_NE(held, nullptr);
}

} // namespace
} // namespace varn

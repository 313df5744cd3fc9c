/*
 * Plays the same animation as a live skeleton and as a baked actor, both at one position, and
 * compares the quads they draw frame by frame. Both go through the same headless graphics, so one
 * list of quads holds the two halves to compare.
 */
#include "engine/skeleton/SkeletonNode.h"
#include "tests/support/EngineTest.h"
#include "varnCore/component/animation/AniPlayer.h"

namespace engine {
namespace {

using support::isNear;
using support::looksLike;

class Baking : public support::EngineTest {
protected:
    Baking() { addAssets(support::testAssets("baking")); }
};

// The compiler and the engine each work out poses, and the compiler and the frame player each turn y over.
TEST_F(Baking, AnActorShowsWhatASkeletonOfTheSameSourceShowsInOneDrawCall) {
    constexpr Vec2 kCentre{300, 640};
    constexpr float kRounding = 1.2F;
    auto* live = add<SkeletonNode>("live.json", "live.atlas");
    auto* baked = varnCore::AniPlayer::create("baked", 0);
    ASSERT_NE(baked, nullptr);
    // Added after `live`, so that its quads form the second half of the list.
    scene().addChild(baked);
    live->setPosition(kCentre);
    baked->setPosition(kCentre);
    live->setAnimation(0, "all", false);

    // The actor's first drawn frame is its time 0.
    live->setTimeScale(0);
    for (int frame = 0; frame < 59; ++frame) {
        SCOPED_TRACE(frame);
        step();
        live->setTimeScale(1);
        const std::vector<Quad>& quads = platform.graphics.getQuads();
        ASSERT_EQ(platform.graphics.getDrawCalls().size(), 1);
        // An odd number would mean that the two drew different numbers of pictures, and the halves
        // would not line up.
        ASSERT_EQ(quads.size() % 2, 0);
        const std::size_t half = quads.size() / 2;
        for (std::size_t i = 0; i < half; ++i) {
            // Three corners settle the fourth as long as a quad is a parallelogram.
            for (const auto corner : {&Quad::topLeft, &Quad::topRight, &Quad::bottomLeft}) {
                const Vertex& expected = quads[i].*corner;
                const Vertex& actual = quads[half + i].*corner;
                ASSERT_THAT(actual.position, isNear(expected.position, kRounding)) << "picture " << i;
                ASSERT_THAT(actual.uv, isNear(expected.uv, 0.001F));
                ASSERT_THAT(actual.color, looksLike(expected.color));
            }
        }
    }
}

} // namespace
} // namespace engine

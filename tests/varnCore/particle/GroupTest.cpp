/*
 * Plays particle effects by name, lets frames or seconds pass, and checks what is left of the
 * group, its emitter and the scene. `play` returns the emitter and points the shared `group` at
 * the new effect. That handle turns null once its group is gone, so a test that plays two effects
 * keeps its own handle on the first.
 */
#include "EffectTest.h"

#include <set>

namespace varnCore {
namespace {

using namespace engine;
using support::isNear;

using Effects = EffectTest;

TEST_F(Effects, LeaveWhenTheirLastLayerIsDoneUnlessTheyLoop) {
    play("stream");
    const Weak<ParticleGroup> looping = group;
    play("two-runs");
    // This and the 0.2 seconds below put the end of both runs between 2.9 and 3.1 seconds.
    stepSeconds(2.9F);
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->isRunning());
    stepSeconds(0.2F);
    EXPECT_EQ(group, nullptr);
    EXPECT_TRUE(looping->isRunning());
}

TEST_F(Effects, StartAgainWhenShown) {
    const Emitter& emitter = play("marker");
    stepSeconds(2);
    EXPECT_FALSE(group->isRunning());
    group->setVisible(true);
    step();
    EXPECT_TRUE(group->isRunning());
    EXPECT_EQ(emitter.getParticleCount(), 1);
}

TEST_F(Effects, MayBeResetOrRemovedFromTheirOwnCallbacks) {
    play("looks");
    int endings = 0;
    // The first ending restarts the group from inside its own callback and the second removes it
    // there, so two endings are due and the handle must be null afterwards.
    group->onEmissionEnded = [&](ParticleGroup& self) {
        ++endings == 1 ? self.reset() : self.removeFromParent();
    };
    stepSeconds(5);
    EXPECT_EQ(endings, 2);
    EXPECT_EQ(group, nullptr);
}

TEST_F(Effects, EachDyingParticleLeavesOneDeathGroup) {
    const Emitter& emitter = play("dying");
    step(30);
    ASSERT_TRUE(emitter.isPaused());
    ASSERT_TRUE(emitter.getChildren().empty());
    // Counted once the emitter is paused, so that births cannot change it. Each death must then
    // turn one particle into one child: of 5 born, 2 dead leave 2 children and 3 particles.
    const auto born = static_cast<std::size_t>(emitter.getParticleCount());
    ASSERT_GT(born, 2);

    // One by one, the last born die while the older live on.
    for (int frame = 0; frame < 40; ++frame) {
        step();
        ASSERT_EQ(emitter.getChildren().size() + static_cast<std::size_t>(emitter.getParticleCount()), born)
            << frame;
    }
    EXPECT_EQ(emitter.getParticleCount(), 0);
    EXPECT_NE(emitter.getChildByTag(ParticleNode::spawnedGroupTag), nullptr);
}

TEST_F(Effects, EventsPlaySoundsAndSpawnGroupsWhereTheyHappen) {
    play("eventful");
    group->setPosition(100, 100);
    step(40);

    EXPECT_EQ(platform.audio.countPlays("pop.mp3"), 1);
    const Node* spawned = scene().getChildByTag(ParticleNode::spawnedGroupTag);
    ASSERT_NE(spawned, nullptr);
    // The group stands at 100, 100, so the event happens 30, 20 away from it.
    EXPECT_THAT(spawned->getPosition(), isNear({130, 120}));
    EXPECT_EQ(spawned->getLocalZOrder(), 5);
}

TEST_F(Effects, FollowTheirPaths) {
    play("dashing");
    stepSeconds(1);
    EXPECT_THAT(group->getPosition(), isNear({205, 0}));
    EXPECT_FLOAT_EQ(group->getRotation(), 90);
    EXPECT_THAT(group->getScale(), isNear({2, 2}));
    ASSERT_EQ(scene().getChildren().size(), 3);
    EXPECT_THAT(scene().getChildren().back()->getPosition(), isNear({155, 0}));

    const Emitter& roamer = play("roaming");
    // Two runs that began at the same x would fall together in the set and leave fewer than five.
    std::set<float> starts;
    for (int run = 0; run < 5; ++run) {
        starts.insert(roamer.getPosition().x);
        step(7);
    }
    EXPECT_EQ(starts.size(), 5);
}

TEST_F(Effects, ThatSpawnThemselvesStayBounded) {
    play("hydra");
    step(30);
    EXPECT_LT(Node::getLiveCount(), 10000);
}

} // namespace
} // namespace varnCore

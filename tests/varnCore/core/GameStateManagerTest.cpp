/*
 * Registers scene factories under state numbers and checks, by the tag of the scene on stage,
 * which of them the manager has shown.
 */
#include "varnCore/component/core/GameStateManager.h"

#include "tests/support/EngineTest.h"
#include "varnCore/component/core/CreateT.h"

namespace varnCore {
namespace {

class TaggedScene : public CreateT<TaggedScene, engine::Scene> {
public:
    explicit TaggedScene(int tag) { setTag(tag); }
    // Tag 0 makes init fail, which gives the tests a factory that yields no usable scene.
    bool init() override { return getTag() > 0; }
};

class GameStates : public support::EngineTest {
protected:
    void define(int state, int tag) {
        states.regiterGameState(state, [tag] { return TaggedScene::create(tag); });
    }
    int tagOnStage() {
        step();
        return scene().getTag();
    }

    GameStateManager& states = *GameStateManager::getInstance();
};

TEST_F(GameStates, ShowTheSceneOfTheLatestFactoryWrappedUnlessItIsTheFirst) {
    // The wrapper adds one to the tag, so 10 shows that it was passed over for the first scene and
    // 21 that it was applied to the newer factory's 20.
    const auto wrap = [](engine::Scene* inner) { return TaggedScene::create(inner->getTag() + 1); };
    define(1, 10);
    EXPECT_TRUE(states.setGameState(1, true, wrap));
    EXPECT_EQ(tagOnStage(), 10);
    define(1, 20);
    EXPECT_TRUE(states.setGameState(1, false, wrap));
    EXPECT_EQ(tagOnStage(), 21);
}

TEST_F(GameStates, ChangeNothingWithoutAFactoryOrWhenInitFails) {
    define(1, 10);
    define(2, 0);
    states.setGameState(1);
    // State 7 has no factory and state 2 fails in init; the scene with tag 10 must outlast both.
    EXPECT_FALSE(states.setGameState(7));
    EXPECT_FALSE(states.setGameState(2));
    EXPECT_EQ(tagOnStage(), 10);
}

} // namespace
} // namespace varnCore

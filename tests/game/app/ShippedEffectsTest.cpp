#include "engine/base/Log.h"
#include "tests/support/EngineTest.h"
#include "varnCore/component/particle/ExtendParticleDataManager.h"

namespace varn {
namespace {

using namespace engine;
using namespace ::testing;

using ShippedEffects = support::EngineTest;

// The board and the screens add an effect and forget it, so one that stayed would pile up with every tap.
TEST_F(ShippedEffects, ShowAndThenRemoveThemselvesUnlessTheyAreMeantToLoop) {
    auto& effects = *varnCore::ExtendParticleDataManager::getInstance();
    effects.initWithFile("ParticleEx/particle.bin");

    std::vector<std::string> staying;
    for (const std::string& name : effects.getParticleGroupNames()) {
        Node* group = effects.createParticleGroupByName(name);
        group->setPosition(360, 640);
        scene().addChild(group);
        EXPECT_TRUE(stepUntil([&] { return !platform.graphics.getQuads().empty(); }, 120)) << name;

        // What an effect spawns stands beside it, and must go too.
        if (!stepUntil([] { return scene().getChildren().empty(); }, 600)) {
            staying.push_back(name);
            scene().removeAllChildren();
        }
    }
    EXPECT_THAT(staying,
                UnorderedElementsAre("createProp", "xuli", "touchItem", "snow", "leaf", "yinghuochong"));
    EXPECT_THAT(missingThings(), IsEmpty());
}

} // namespace
} // namespace varn

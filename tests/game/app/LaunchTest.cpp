/*
 * Launches the whole game without a display and follows it from the first frame to the map. One
 * test is run for several screen shapes and checks how the 720 x 1280 design is fitted to them.
 * The others count frames to pin down when each loading stage happens, and check that the count
 * stands still in the background. launch already runs one frame, which belongs to these counts.
 */
#include "engine/base/Settings.h"
#include "engine/scene/View.h"
#include "game/app/AppDelegate.h"
#include "game/app/GamePreloadScene.h"
#include "game/state/GameManager.h"
#include "game/state/GameState.h"
#include "game/state/RunDataManager.h"
#include "game/state/StartupConfig.h"
#include "tests/support/EngineTest.h"
#include "varnCore/component/editorData/SceneCommonDataManager.h"

namespace varn {
namespace {

using namespace engine;
using namespace ::testing;

// A screen shape and what the game should make of it. The margin is in design units and designArea
// in pixels of the frame. For Tall the scale is 1080 / 720 = 1.5, so the design is 1920 high; of
// the 420 left over, 210 lie above it, which is a margin of 210 / 1.5 = 140. A negative margin
// means that the design sticks out of the frame.
struct Screen {
    const char* name;
    Size frame;
    int type;
    const char* layout;
    Size margin;

    /// Where the design's 720 x 1280 lie in the frame.
    Rect designArea;
};

// PrintToStringParamName builds the test names from this, so it may print just letters, digits and
// underscores, and no name twice.
std::ostream& operator<<(std::ostream& out, const Screen& screen) {
    return out << screen.name;
}

const Screen kScreens[] = {
    {"Tall", {1080, 2340}, 2, "fullScreen", {0, 140}, {0, 210, 1080, 1920}},
    {"JustTall", {720, 1440}, 2, "fullScreen", {0, 80}, {0, 80, 720, 1280}},
    {"JustPhone", {720, 1224}, 0, "android", {0, -28}, {0, -28, 720, 1280}},
    {"JustShortPhone", {800, 1280}, 1, "android", {40, 0}, {40, 0, 720, 1280}},
    {"Pad", {1920, 2560}, 3, "pad", {120, 0}, {240, 0, 1440, 2560}},
    {"NearlySquare", {720, 900}, 0, "android", {0, -190}, {0, -190, 720, 1280}},
};

class Launch : public support::EngineTest {
protected:
    static bool isPreloading() { return dynamic_cast<GamePreloadScene*>(&scene()) != nullptr; }

    void launch() {
        ASSERT_TRUE(getEngine().launch(game));
        step();
    }

    AppDelegate game;
};

class LaunchOn : public Launch, public WithParamInterface<Screen> {};

TEST_P(LaunchOn, FitsTheDesignToTheScreen) {
    const Screen& screen = GetParam();
    // The frame has to be set before the launch, which derives the layout from it.
    restart(screen.frame);
    launch();
    const StartupConfig& startup = *StartupConfig::getInstance();
    EXPECT_EQ(static_cast<int>(startup.getResolutionType()), screen.type);
    EXPECT_EQ(gameManager().getGlimboName(), screen.layout);
    EXPECT_EQ(gameManager().getIsFullScreen(), screen.type == 2);
    EXPECT_EQ(gameManager().getReduceScreenSize(), screen.margin);
    EXPECT_EQ(startup.convertToAdaptiveRect({0, 0, 720, 1280}), screen.designArea);
    EXPECT_TRUE(isPreloading());
}

INSTANTIATE_TEST_SUITE_P(Screens, LaunchOn, ValuesIn(kScreens), PrintToStringParamName());

TEST_F(Launch, LoadsInStagesAndThenEntersTheMap) {
    // Stored before the launch, so that the loading stage finds values that differ from the
    // defaults.
    settings().setInt("maxLevel", 42);
    settings().setBool("BoxIsOpen", true);
    launch();
    const auto& classes = varnCore::SceneCommonDataManager::getInstance()->getClasses();
    step(20);
    EXPECT_THAT(classes, IsEmpty());
    step();
    EXPECT_THAT(classes, Not(IsEmpty()));
    // The classes arrived in frame 22, counting the one in launch. Progress follows in frame 52,
    // and the map in frame 122.
    step(29);
    EXPECT_EQ(runData().getMaxLevelNum(), 1);
    step();
    EXPECT_EQ(runData().getMaxLevelNum(), 42);
    EXPECT_TRUE(gameManager().getFlag(flag::kBoxIsOpen));

    // A bare scene stands in for the map, so the test doesn't depend on what the real one loads.
    registerState<varnCore::BaseScene>(GameState::Map);
    step(69);
    EXPECT_TRUE(isPreloading());
    step();
    EXPECT_FALSE(isPreloading());
}

TEST_F(Launch, StandsStillInTheBackground) {
    launch();
    getEngine().enterBackground();
    // Together with the frame in launch these make 61, enough to pass the stage at frame 52 if
    // loading went on. Empty flags therefore show that it stopped.
    step(60);
    EXPECT_THAT(gameManager().getFlags(), IsEmpty());
    getEngine().enterForeground();
    step(60);
    EXPECT_THAT(gameManager().getFlags(), Not(IsEmpty()));
}

} // namespace
} // namespace varn

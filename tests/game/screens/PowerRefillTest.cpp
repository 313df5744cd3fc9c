/*
 * Feeds the puppy on the screen "tili" and checks how the power is refilled. The progress bar
 * serves as the clock: fillTo steps until a percentage is reached and returns the seconds it took.
 * The base power is set to 5 only at 100 percent and extra power stays on top, so leaving earlier
 * gains nothing.
 */
#include "engine/skeleton/SkeletonNode.h"
#include "game/state/GameManager.h"
#include "game/state/GameState.h"
#include "tests/game/support/MapTest.h"
#include "varnCore/component/ui/pictures/UIProgressBar.h"

namespace varn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PowerRefill : public support::MapTest {
protected:
    void open(Profile changes) {
        visit(reached(14, std::move(changes)));
        press("map", "bt5");
        step();
        // A failed ASSERT leaves only this helper, so the test would go on without the screen.
        ASSERT_TRUE(isRunning("tili"));
    }

    static bool shows(const std::string& name) { return element("tili", name).isShown(); }

    static float percent() {
        return dynamic_cast<varnCore::UIProgressBar&>(element("tili", "tb1")).getPercent();
    }

    static float chewingSpeed() {
        return childOf<engine::SkeletonNode>(element("tili", "or4"))->getTimeScale();
    }

    /// Gives the seconds that took.
    float fillTo(float target) {
        // Uses >= so that a step which jumps over the target still ends the wait.
        return timeUntil([target] { return percent() >= target; });
    }
};

TEST_F(PowerRefill, FeedingFillsTheBasePowerAndKeepsTheExtra) {
    open({{"PowerBase", 0}, {"AnotherPower", 2}});
    EXPECT_EQ(animationOf(element("tili", "or5")), "food");
    press("tili", "bt2");
    // The way back is pressed right after feeding has begun and must not answer, since the rest of
    // the test needs this screen.
    press("tili", "bt1");
    EXPECT_EQ(chewingSpeed(), 1) << "while the food is poured";

    for (const auto& [bowl, eatenAt] : {std::pair{"or6", 35.0F}, std::pair{"or3", 70.0F}}) {
        // Stops half a percent early, at 34.5 and 69.5, to show that the bowl is there until its
        // mark and gone at it.
        fillTo(eatenAt - 0.5F);
        EXPECT_EQ(animationOf(element("tili", bowl)), "gouliang");
        EXPECT_TRUE(shows(bowl));
        fillTo(eatenAt);
        EXPECT_FALSE(shows(bowl));
    }
    fillTo(99.5F);
    // Just before the end only the extra 2 count; nothing is credited in part.
    EXPECT_EQ(runData().getPower(), 2);

    fillTo(100);
    EXPECT_EQ(runData().getPowerBase(), 5);
    EXPECT_FALSE(shows("bt2") || shows("or11") || shows("tb1"));
    // The power is already 5 + 2 = 7, but the label keeps its old number until the heart arrives.
    EXPECT_EQ(textOf("tili", "tb2"), "2") << "until the heart lands";
    stepSeconds(0.9F);
    EXPECT_EQ(textOf("tili", "tb2"), "7");

    // A long wait with no press shows that feeding does not begin again: each sound has played
    // once.
    stepSeconds(15);
    EXPECT_EQ(countPlays("pourfood"), 1);
    EXPECT_EQ(countPlays("getheart"), 1);
    press("tili", "bt1");
    step();
    EXPECT_EQ(textOf("map", "tb4"), "7");
}

TEST_F(PowerRefill, FourTapsHurryThePuppyUntilTheLastStretch) {
    constexpr float kFrame = 1.0F / 60;
    open({{"PowerBase", 4}});
    fillTo(10);
    // Ten percent are 20 halves, each taking 4 frames: 80 frames, or about 1.33 seconds. One frame
    // of difference is allowed.
    EXPECT_NEAR(fillTo(20), 20 * 4 * kFrame, kFrame);
    // Four presses raise the speed, and the fifth leaves it at 1.8.
    for (const float speed : {1.5F, 1.6F, 1.7F, 1.8F, 1.8F}) {
        press("tili", "bt2");
        EXPECT_FLOAT_EQ(chewingSpeed(), speed);
    }
    fillTo(80);
    // Hurried, each half percent takes 2 frames, so the same distance needs 40 frames.
    EXPECT_NEAR(fillTo(90), 20 * 2 * kFrame, kFrame);
    press("tili", "bt2");
    EXPECT_FLOAT_EQ(chewingSpeed(), 1.5F);
    fillTo(91);
    // From 91 on, 18 halves at 3 frames make 54 frames, or 0.9 seconds. The press at 90 has not
    // kept the earlier pace.
    EXPECT_NEAR(fillTo(100), 18 * 3 * kFrame, kFrame);
    EXPECT_EQ(chewingSpeed(), 1);
}

TEST_F(PowerRefill, FullPowerOffersOnlyTheWayBack) {
    // The base is only 1, but 1 + 4 = 5 already counts as full, so the sum decides.
    open({{"PowerBase", 1}, {"AnotherPower", 4}});
    EXPECT_FALSE(shows("bt2") || shows("or11") || shows("or9") || shows("tb1"));
    stepSeconds(20);
    EXPECT_EQ(runData().getPower(), 5);
    EXPECT_EQ(animationOf(element("tili", "or5")), "food_");
    press("tili", "bt1");
    step();
    EXPECT_TRUE(isRunning("map"));
}

TEST_F(PowerRefill, AdvertisesOnlyPastTheFirstLevelsButAlwaysCloses) {
    for (const int advertises : {0, 1}) {
        open({{"isOutSix", advertises}, {"ThirShadowIsOpen", 1}});
        // The flag is cleared only in the round that advertises.
        EXPECT_EQ(isStored("ThirShadowIsOpen"), advertises == 0);
        stepSeconds(0.3F);
        EXPECT_EQ(textsSentTo("showNativeBanner").size(), advertises);
        EXPECT_THAT(textsSentTo("closeNativeBanner"), IsEmpty());
        press("tili", "bt1");
        step();
        // Closing is sent in both rounds, even when no banner was shown.
        EXPECT_THAT(textsSentTo("closeNativeBanner"), ElementsAre("native"));
    }
}

TEST_F(PowerRefill, ARestartWhileFeedingLeadsBackToItAndOneAfterwardsCostsOneUnit) {
    visit(justReached(14, {{"PowerBase", 0}}));
    // The first restart comes halfway and the second after the end. Both rounds begin by waiting
    // for the feeding screen with 0 power, so half a meal is neither kept nor charged for.
    for (const float reachedPercent : {50.0F, 100.0F}) {
        ASSERT_TRUE(stepUntil([] { return isRunning("tili"); }));
        EXPECT_EQ(runData().getPower(), 0);
        fillTo(reachedPercent);
        relaunch();
    }
    awaitPopUp("target2");
    // The full meal gave 5, and entering the level took one.
    EXPECT_EQ(runData().getPower(), 4);
}

} // namespace
} // namespace varn

/*
 * Opens levels from the map and checks the dialog "target2": its title, its goals, and the extras
 * it shows as the player's highest level grows. A test builds a profile with visit, brings the
 * dialog up through open, tapLevel or awaitArrival, moves time on with stepSeconds and then reads
 * elements, stored flags and host calls. Profiles from reached wait for a tap on a level, while
 * those from justReached bring the dialog up on their own. Timed checks add up from the moment the
 * dialog came up, so an extra wait before them changes what they see.
 */
#include "engine/skeleton/SkeletonNode.h"
#include "game/state/Booster.h"
#include "game/state/GameManager.h"
#include "tests/game/support/MapTest.h"

namespace varn {
namespace {

using namespace engine;
using namespace ::testing;

class LevelStart : public support::MapTest {
protected:
    static varnCore::UIBase& part(const std::string& name) { return element("target2", name); }
    static Node& walker() { return *part("or21").getChildByTag(2); }
    // Adds a fixed offset to a step's position to get the walker's place: a step at (100, 200)
    // puts the walker at (108, 270). The result is compared with walker().getPosition(), so both
    // must be measured in the same coordinates.
    static Vec2 pointOf(const std::string& step) { return part(step).getPosition() + Vec2{8, 70}; }

    /// A letter for each step of the track: reached, or ahead.
    static std::string steps() {
        std::string text;
        for (const char* step : {"or22", "or23", "or24", "or25", "or26"}) {
            // Only action 24 counts as reached. Every other action gives 'a', so "rraaa" means
            // that or22 and or23 alone are reached.
            text += actionOf(part(step)) == 24 ? 'r' : 'a';
        }
        return text;
    }

    /// The action of the booster icon that has come out of the bag; -1 for none.
    static int revealedIn(const std::string& place) { return actionOf(*part(place).getChildren().back()); }
    // Looks only at the last child of or14, and back() needs that node to have at least one child.
    static bool pointsAtBag() { return part("or14").getChildren().back()->getChildByTag(2) != nullptr; }

    // Waits for the dialog before it returns. Tests that measure time from the tap itself, or read
    // the dialog at once, call tapLevel instead.
    void open(int level) {
        tapLevel(level);
        awaitPopUp("target2");
    }

    // Gives the dialog 0.3 seconds to go. The ASSERT leaves only this helper when it fails, and
    // the calling test carries on.
    void close() {
        press("target2", "bt1");
        stepSeconds(0.3F);
        ASSERT_THAT(popUps(), IsEmpty());
    }
};

// Uses one digit and three digits, since the width of the number must shift the word as well.
TEST_F(LevelStart, CentresItsTitleHoweverLongTheNumber) {
    for (const int level : {1, 188}) {
        visit(reached(level));
        open(level);
        const Rect word = part("title.word").getBoundingBox();
        const Rect number = part("tb1").getBoundingBox();
        EXPECT_GT(number.width, 0);
        EXPECT_GT(number.x, word.maxX());
        // Word and number together must lie evenly around x = 0: if the word starts at -60, the
        // number has to end at 60, give or take 1.
        EXPECT_NEAR(word.x, -number.maxX(), 1) << level;
    }
}

TEST_F(LevelStart, ShowsUpToFourGoalsCentredInTheirOrder) {
    // Round n expects the labels for n goals, from left to right. The fifth round has five goals
    // and expects no label at all.
    const std::vector<std::string> labels[] = {
        {"tb3"}, {"tb8", "tb6"}, {"tb4", "tb3", "tb7"}, {"tb2", "tb8", "tb6", "tb5"}, {}};
    visit(reached(1));
    Level& level = *runData().levels[0];
    // Both lists are emptied once, before the loop. Each round then adds one goal, so the goals of
    // earlier rounds stay and the counts run 10, 11, 12 and so on.
    level.targetBoxID = level.targetBoxCount = {};
    for (const auto& expected : labels) {
        level.targetBoxID.push_back(codes::kCandy + static_cast<int>(level.targetBoxID.size()));
        level.targetBoxCount.push_back(10 + static_cast<int>(level.targetBoxCount.size()));
        open(1);
        // The map sorts the labels by their x, which gives the order on screen. Two labels at the
        // same x would share one entry, and the size check below would then fail.
        std::map<float, std::string> shown;
        for (const char* label : {"tb2", "tb3", "tb4", "tb5", "tb6", "tb7", "tb8"}) {
            if (!textOf("target2", label).empty()) {
                shown[placeOf(part(label)).x] = label;
                EXPECT_EQ(actionOf(*part(label).getParent()), 34);
            }
        }
        ASSERT_EQ(shown.size(), expected.size());
        std::size_t goal = 0;
        for (const auto& [x, label] : shown) {
            EXPECT_EQ(label, expected[goal]);
            // The index moves on only here, after the label has been compared. The third goal, at
            // index 2, must read "12".
            EXPECT_EQ(textOf("target2", label), std::to_string(10 + goal++));
            // Each label needs a partner mirrored about x = 360: one at 260 calls for one at 460,
            // and one at 360 is its own partner. The lookup compares floats exactly.
            EXPECT_TRUE(shown.contains(720 - x));
        }
        close();
    }
}

TEST_F(LevelStart, CoversTheMapAndPlayStartsTheLevelOnce) {
    visit(reached(3));
    open(2);
    press("map", "bt1");
    EXPECT_THAT(popUps(), ElementsAre("target2"));
    const Vec2 play = placeOf(part("bt2"));
    // The place is read once and both taps are fed before the test steps on, so the second arrives
    // while the first is still being dealt with. A single "level_2" below shows that it started
    // nothing.
    director().getInput().feedTap(play);
    director().getInput().feedTap(play);
    ASSERT_TRUE(stepUntil([] { return isRunning("stage"); }, 100));
    EXPECT_THAT(textsSentTo("UM_startLevel"), ElementsAre("level_2"));
    EXPECT_EQ(runData().getLevelNum(), 2);
    // Playing level 2 leaves the highest level at 3.
    EXPECT_EQ(runData().getMaxLevelNum(), 3);
}

TEST_F(LevelStart, TwoFingersOnTwoLevelsOpenOneDialog) {
    visit(reached(3));
    // Both fingers go down before either is lifted. The test leaves open which level wins and only
    // demands that the title agrees with getLevelNum.
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        touch(phase, placeOf(*levelButtons().at(1)), 0);
        touch(phase, placeOf(*levelButtons().at(2)), 1);
    }
    ASSERT_THAT(popUps(), ElementsAre("target2"));
    EXPECT_EQ(textOf("target2", "tb1"), std::to_string(runData().getLevelNum()));
}

TEST_F(LevelStart, FeaturesWhatTheHighestLevelHasUnlocked) {
    struct Case {
        Profile profile;
        const char* feature;
        std::vector<std::string> shown;
    };
    const Case cases[] = {{reached(1), "kaixin", {}},
                          {reached(3), "suozhu", {}},
                          {reached(6), "", {"or21"}},
                          {reached(9), "dalibao_zi_chuchang", {"tb17"}},
                          {reached(9, {{"BoxIsOpen", 0}}), "", {"mascot"}}};
    for (const Case& test : cases) {
        visit(test.profile);
        open(runData().getMaxLevelNum());
        EXPECT_EQ(animationOf(part("or14")), test.feature);
        std::vector<std::string> shown{"or21", "tb17", "mascot"};
        // Drops the hidden names and keeps the rest in their order, so a case has to list its
        // names in the order or21, tb17, mascot.
        std::erase_if(shown, [](const std::string& name) { return !part(name).isVisible(); });
        EXPECT_EQ(shown, test.shown);
    }
}

TEST_F(LevelStart, TheWalkerTakesANewStepOfTheTrackOnlyOnce) {
    visit(justReached(6));
    awaitArrival();
    // The two texts are joined so that one comparison covers both labels.
    EXPECT_EQ(textOf("target2", "tb11") + textOf("target2", "tb15"), "48");
    EXPECT_EQ(steps(), "rraaa");
    EXPECT_THAT(walker().getPosition(), support::isNear(pointOf("or23")));
    // On arrival the walker still stands on the step before. After 1.1 seconds or24 has turned to
    // reached and the walker is there.
    stepSeconds(1.1F);
    EXPECT_EQ(steps(), "rrraa");
    EXPECT_THAT(walker().getPosition(), support::isNear(pointOf("or24")));
    close();

    tapLevel(5);
    // Read straight after the tap, with no wait, so the track has to start in its final state. The
    // tapped level is 5, yet the third step stays reached, so the track does not follow the tapped
    // level.
    EXPECT_EQ(steps(), "rrraa");
    EXPECT_THAT(walker().getPosition(), support::isNear(pointOf("or24")));
}

TEST_F(LevelStart, Level4BreaksTheChainAndShowsTheTrack) {
    visit(justReached(4));
    awaitArrival();
    // The flag is stored by the time of arrival, before the chain's animation is checked, so
    // leaving during the animation does not depend on its end.
    EXPECT_TRUE(isStored("chainIsOpen"));
    EXPECT_EQ(gameManager().getChainAni(), nullptr);
    stepSeconds(0.4F);
    EXPECT_EQ(animationOf(part("or14")), "kaisuo");
    EXPECT_FALSE(part("or21").isVisible());
    // The second wait ends 1.1 seconds after the arrival; by then or14 has given way to or21.
    stepSeconds(0.7F);
    EXPECT_TRUE(part("or21").isVisible());
    EXPECT_FALSE(part("or14").isVisible());
    EXPECT_EQ(animationOf(part("or30")), "kaixin");

    // A stored flag cannot make the walker start before the first step.
    visit(justReached(4, {{"chainIsOpen", 1}}));
    awaitArrival();
    EXPECT_THAT(walker().getPosition(), support::isNear(pointOf("or22")));
}

TEST_F(LevelStart, Level8BringsTheBagToTheMiddleBeforeAnythingAnswers) {
    visit(justReached(8));
    awaitArrival();
    stepSeconds(0.5F);
    EXPECT_EQ(gameManager().getBoxSpine(), nullptr);
    // Half a second in, none of the three buttons may answer. The checks 2.4 seconds later find
    // the dialog still up and the bag in or29.
    for (const char* button : {"bt1", "bt2", "bt3"}) {
        press("target2", button);
    }
    stepSeconds(2.4F);
    EXPECT_TRUE(isStored("BoxIsOpen"));
    EXPECT_FALSE(isStored("isOutMaxLevel"));
    EXPECT_EQ(animationOf(part("or29")), "dalibao_zi_");
    EXPECT_EQ(part("bt2").getOpacity(), 255);

    // The second press comes before the bag has finished opening. One "ads_gift" and one gift bag
    // event show that it adds nothing.
    press("target2", "bt3");
    press("target2", "bt3");
    stepSeconds(1.1F);
    EXPECT_THAT(textsSentTo("UM_onEvent"), ElementsAre("ads_gift"));
    EXPECT_EQ(countEvents("openEnterLevelGiftBag"), 1);
    EXPECT_TRUE(isStored("eightBoxTouched"));
    EXPECT_EQ(revealedIn("or29"), booster::iconAction(gameManager().giftItemType));
    EXPECT_EQ(animationOf(part("or29")), "") << "the empty bag is gone";
    close();

    visit(justReached(8));
    awaitArrival();
    // Matches the 0.5 and 2.4 seconds of the first half, the moment at which the buttons answer.
    // Play is then pressed without waiting for the bag to open.
    stepSeconds(2.9F);
    press("target2", "bt3");
    press("target2", "bt2");
    EXPECT_NE(gameManager().giftItemType, GameManager::kNoGift) << "a hurried player keeps the gift";
}

TEST_F(LevelStart, ARestartOnTheWayToTheBagDoesNotLoseIt) {
    visit(justReached(8));
    awaitArrival();
    stepSeconds(0.5F);
    relaunch();
    awaitArrival();
    // After the restart 1.1 seconds are enough for the flag, where the undisturbed arrival above
    // is given 2.9.
    stepSeconds(1.1F);
    EXPECT_TRUE(isStored("BoxIsOpen"));
    EXPECT_EQ(runData().getPower(), 5);
}

TEST_F(LevelStart, TheBagOpensOnceInEachDialogAndClosingDropsItsGift) {
    visit(reached(9, {{"eightBoxTouched", 0}}));
    // Uses tapLevel so that time counts from the tap: at 0.2 seconds the bag refuses a press, and
    // at 0.5 it is there with the pointer.
    tapLevel(9);
    stepSeconds(0.2F);
    press("target2", "bt3");
    EXPECT_EQ(gameManager().giftItemType, GameManager::kNoGift) << "the bag has not appeared yet";
    stepSeconds(0.3F);
    EXPECT_TRUE(pointsAtBag());

    // Five presses in a row must play "open" once and give one gift.
    for (int i = 0; i < 5; ++i) {
        press("target2", "bt3");
    }
    stepSeconds(1.1F);
    EXPECT_EQ(countPlays("open"), 1);
    EXPECT_EQ(revealedIn("or14"), booster::iconAction(gameManager().giftItemType));
    close();
    EXPECT_EQ(gameManager().giftItemType, GameManager::kNoGift);

    open(9);
    press("target2", "bt1");
    // Comes while the dialog is closing after bt1, so no gift may be handed out.
    press("target2", "bt3");
    stepSeconds(0.3F);
    EXPECT_EQ(gameManager().giftItemType, GameManager::kNoGift) << "a closing dialog gives nothing";

    open(9);
    // The bag was opened in an earlier dialog, so the pointer stays away although the bag can be
    // opened again.
    EXPECT_FALSE(pointsAtBag());
    press("target2", "bt3");
    press("target2", "bt2");
    EXPECT_NE(gameManager().giftItemType, GameManager::kNoGift) << "a hurried player keeps the gift";
}

} // namespace
} // namespace varn

/*
 * Follows a player who comes to the map with a newly reached level, through payment of its power,
 * the pin's walk, any discovery, and the dialog or tutorial at the end. justReached() sets up such
 * a profile, visit() opens the map with it, and awaitArrival() steps until the walk is over, so
 * checks placed before that call see the map midway. reenter() and relaunch() interrupt or repeat
 * the sequence, to show that nothing is paid, shown or lost twice.
 */
#include "engine/base/Settings.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/state/GameManager.h"
#include "tests/game/support/MapTest.h"
#include "varnCore/component/teach/TeachManager.h"
#include "varnCore/component/teach/UITeachLayerBase.h"

#include <glm/geometric.hpp>

namespace varn {
namespace {

using namespace engine;
using namespace ::testing;
using varnCore::TeachManager;

class Arrival : public support::MapTest {
protected:
    // The pin stands 10 units left of the button's place and 120 above it. at() throws for a level
    // that has no live button at the moment.
    static Vec2 standOn(int level) { return placeOf(*levelButtons().at(level)) + Vec2{-10, 120}; }
};

TEST_F(Arrival, ThePinWalksFromTheLevelBeforeWhileTheMapIgnoresTouches) {
    visit(justReached(3));
    EXPECT_THAT(placeOf(pin()), support::isNear(standOn(2)));
    // Both taps would open a dialog on a resting map; during the walk they must be swallowed.
    tapLevel(1);
    press("map", "bt1");
    EXPECT_THAT(popUps(), IsEmpty());
    // The pin covers 400 units a second, so the time grows with the distance between the two
    // levels.
    EXPECT_NEAR(awaitArrival(), glm::distance(standOn(2), standOn(3)) / 400, 0.1F);
    EXPECT_THAT(placeOf(pin()), support::isNear(standOn(3)));
    EXPECT_EQ(textOf("target2", "tb1"), "3");
    EXPECT_EQ(runData().getPower(), 5) << "levels are free before the gift bag";
    EXPECT_FALSE(isStored("isOutMaxLevel"));
}

TEST_F(Arrival, AWalkIntoANewSegmentStartsInTheOneBelow) {
    // Segments hold ten levels, so 11 and 41 are the lowest of theirs and the walk has to begin at
    // 10 and 40, on the segment beneath.
    for (const int level : {11, 41}) {
        visit(justReached(level));
        EXPECT_THAT(placeOf(pin()), support::isNear(standOn(level - 1)));
    }
}

TEST_F(Arrival, ANewLevelStaysLockedUntilItsPowerIsPaidFromTheBaseFirst) {
    // One base unit and four extra ones make 5. The payment takes the base to 0 and leaves the
    // extra 4 alone, which is what the label then shows.
    visit(justReached(25, {{"PowerBase", 1}, {"AnotherPower", 4}}));
    EXPECT_EQ(actionOf(*levelButtons().at(25)), 30);
    EXPECT_EQ(countPlays("getfood"), 1);
    stepSeconds(0.9F);
    EXPECT_EQ(textOf("map", "tb4"), "4");
    EXPECT_EQ(runData().getPowerBase(), 0);
    EXPECT_EQ(animationOf(element("map", "bt5")), "weigou");
    stepSeconds(1);
    // The button changes from 30 to 31 only after the payment has been seen, and the pin still
    // stands at level 24 at that point: unlocking comes before walking.
    EXPECT_EQ(actionOf(*levelButtons().at(25)), 31);
    EXPECT_EQ(countPlays("openstage"), 1);
    EXPECT_THAT(placeOf(pin()), support::isNear(standOn(24)));

    // With an empty base the unit comes out of the extra power, so the 4 left by the first arrival
    // become 3.
    visit(justReached(26, {{"PowerBase", 0}}));
    awaitArrival();
    EXPECT_EQ(runData().getPower(), 3);
}

TEST_F(Arrival, WithoutPowerTheRefillComesFirstAndTheWalkFollowsRefilledOrNot) {
    for (const int refill : {5, 0}) {
        visit(justReached(25, {{"PowerBase", 0}}));
        // With no power at all the map gives way to the refill screen before the level is paid
        // for.
        ASSERT_TRUE(stepUntil([] { return isRunning("tili"); }, 60));
        runData().setPowerBase(refill);
        reenter();
        awaitArrival();
        // A refill of 5 pays for the level and leaves 4. Without a refill the power stays at 0,
        // yet the walk and the dialog still follow.
        EXPECT_EQ(runData().getPower(), refill > 0 ? 4 : 0);
        EXPECT_THAT(popUps(), ElementsAre("target2"));
        EXPECT_FALSE(gameManager().getFlag(flag::kIsNoPowerInMap));
    }
}

TEST_F(Arrival, EachMilestoneBringsItsDialogAndStoresItsFlag) {
    struct Case {
        int level;
        bool likesGame;
        std::vector<std::string> dialogs;
        std::map<std::string, bool> stored;
    };
    // Each row gives the level, the value of tenLevelIsLike, the dialogs expected and the flags to
    // find in the settings. Both ad flags start as 1, so a false shows that the arrival cleared
    // them: level 9 clears tenLevelAds, and level 19 clears twentyLevelAds only for a player who
    // likes the game. Level 18 ends without a dialog and keeps isOutMaxLevel set.
    const Case cases[] = {
        {2, false, {"target2"}, {{"TwoLevelMapFly", true}}},
        {6, false, {"target2"}, {{"isOutSix", false}}},
        {7, false, {"target2"}, {{"isOutSix", true}}},
        {9, false, {"target2"}, {{"NineLevelCountDownFly", true}, {"tenLevelAds", false}}},
        {10, false, {"ifRate"}, {}},
        {13, false, {"target2"}, {{"CountDownIsOpen", false}}},
        {18, false, {}, {{"isOutMaxLevel", true}}},
        {19, false, {"target2"}, {{"twentyLevelAds", true}}},
        {19, true, {"target2"}, {{"twentyLevelAds", false}}},
        {20, false, {"target2"}, {}},
        {20, true, {"rate"}, {}},
        {800, false, {"target2"}, {{"isOutMaxLevel", false}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.level);
        visit(justReached(test.level, {{"tenLevelIsLike", test.likesGame},
                                       {"firstInSmallGame", 0},
                                       {"tenLevelAds", 1},
                                       {"twentyLevelAds", 1}}));
        awaitArrival();
        EXPECT_EQ(popUps(), test.dialogs);
        for (const auto& [key, value] : test.stored) {
            EXPECT_EQ(isStored(key), value) << key;
        }
    }
}

TEST_F(Arrival, DiscoveriesLeaveTheirBoxesOnTheMap) {
    visit(justReached(2));
    // The chain hangs beside the button of level 4, on the same segment. The pointer is used again
    // after the walk, so the node has to be there from the start, merely hidden.
    const Node* chain = levelButtons().at(4)->getParent()->getChildByName("chainMap");
    EXPECT_FALSE(chain->isVisible());
    awaitArrival();
    EXPECT_TRUE(chain->isVisible());

    visit(justReached(9));
    EXPECT_FALSE(gameManager().getCountDownSpine()->isVisible());
    awaitArrival();
    EXPECT_TRUE(gameManager().getCountDownSpine()->isVisible());
    EXPECT_EQ(countPlays("gift"), 1);

    visit(justReached(13));
    awaitArrival();
    // Arriving at level 13 takes the countdown box away altogether, so the pointer must be null
    // and not left pointing at a removed node.
    EXPECT_EQ(gameManager().getCountDownSpine(), nullptr);
}

TEST_F(Arrival, ContinueAndRetryOfferTheLevelOnceAndLeaveNoFlagBehind) {
    struct Case {
        Profile profile;
        bool retry;
        bool offered;
    };
    // In turn: a player who goes on to an older level, a retry, a new level, and a next level of
    // 801, which lies past the last one and so offers nothing.
    const Case cases[] = {{reached(25, {{"nowLevel", 22}}), false, true},
                          {reached(25), true, true},
                          {justReached(25), false, true},
                          {reached(800, {{"nowLevel", 801}}), false, false}};
    for (const Case& test : cases) {
        visit(test.profile);
        gameManager().setFlag(flag::kIsContinueNotHome, true);
        gameManager().setFlag(flag::kIsFailContinueNotHome, test.retry);
        reenter();
        awaitArrival();
        EXPECT_EQ(popUps().size(), test.offered ? 1U : 0U);
        // The first entry must have used up both flags, or this one would offer the level again.
        reenter();
        EXPECT_THAT(popUps(), IsEmpty());
    }
}

TEST_F(Arrival, ARestartDuringADiscoveryCarriesOnToTheLevel) {
    for (const int level : {2, 9}) {
        visit(justReached(level));
        // The gift sound marks the middle of the discovery, so the relaunch cuts it off before the
        // level was offered.
        ASSERT_TRUE(stepUntil([this] { return countPlays("gift") > 0; }));
        relaunch();
        awaitArrival();
        EXPECT_EQ(textOf("target2", "tb1"), std::to_string(level));
    }
}

TEST_F(Arrival, ARestartAfterPayingCostsNothingAndLosesNoTutorial) {
    struct Case {
        int level;
        int base;
        int extra;
        int tutorial;
    };
    for (const Case test : {Case{12, 2, 0, TeachManager::kNone}, {13, 1, 0, 20}, {18, 0, 2, 21}}) {
        SCOPED_TRACE(test.level);
        // What remains after one payment: 2 + 0 - 1 = 1 for level 12, 0 for level 13 and 0 + 2 - 1
        // = 1 for level 18. Stepping until the power equals this stops right after the payment,
        // before the rest of the arrival.
        const int left = test.base + test.extra - 1;
        visit(justReached(test.level, {{"PowerBase", test.base}, {"AnotherPower", test.extra}}));
        ASSERT_TRUE(stepUntil([left] { return runData().getPower() == left; }));
        relaunch();
        awaitArrival();
        EXPECT_EQ(runningTutorial(), test.tutorial);
        // Read from the settings, not from the running game. The default of -1 makes a key that
        // was never stored spoil the sum.
        EXPECT_EQ(settings().getInt("PowerBase", -1) + settings().getInt("AnotherPower", -1), left);
    }
}

TEST_F(Arrival, Level18IsPaidForOnceHoweverOftenTheMapIsVisited) {
    visit(justReached(18, {{"firstInSmallGame", 0}}));
    awaitArrival();
    reenter();
    // The button is already 31 on entry, without a second payment; the 5 units have dropped to 4
    // once.
    EXPECT_EQ(actionOf(*levelButtons().at(18)), 31);
    awaitArrival();
    EXPECT_EQ(runData().getPower(), 4);

    // The argument is added to the base: 4 and 1 make 5, and the relaunch must neither charge for
    // the level again nor undo the refill.
    runData().setPowerBase(+1);
    relaunch();
    awaitArrival();
    EXPECT_EQ(runData().getPower(), 5) << "a refill in between is kept";
}

TEST_F(Arrival, ACountdownGiftThatWasMissedOpensOnTheNextArrival) {
    // With the gift bag shut the level costs nothing, so no power tutorial follows and the level's
    // dialog opens as usual.
    visit(justReached(14, {{"CountDownIsOpen", 0}, {"BoxIsOpen", 0}}));
    awaitArrival();
    EXPECT_TRUE(isStored("CountDownIsOpen"));
    EXPECT_THAT(popUps(), ElementsAre("target2")) << "a puppy that has spent nothing is not hungry";

    visit(justReached(14, {{"CountDownIsOpen", 0}}));
    awaitArrival();
    EXPECT_TRUE(isStored("CountDownIsOpen"));
    EXPECT_EQ(runningTutorial(), 20);
    EXPECT_FALSE(isStored("isOutMaxLevel"));
}

TEST_F(Arrival, ANewLevelWithoutARecordIsPaidForOnlyOnce) {
    visit(justReached(25));
    // Records are indexed from 0, so this removes the one for level 25, after the map has opened
    // but before the pin arrives.
    runData().levels[24].reset();
    awaitArrival();
    reenter();
    awaitArrival();
    EXPECT_EQ(runData().getPower(), 4);
}

TEST_F(Arrival, APlayerWhoJumpsAheadAndLosesIsOfferedThatLevelAgain) {
    for (const int level : {4, 6, 8, 9}) {
        SCOPED_TRACE(level);
        visit(reached(1));
        tapLevel(level);
        awaitPopUp("target2");
        press("target2", "bt2");
        ASSERT_TRUE(stepUntil([] { return isRunning("stage"); }));
        // Starting a level beyond the highest one raises the highest to it, even though the levels
        // between were skipped.
        EXPECT_EQ(runData().getMaxLevelNum(), level);

        // Quitting a stage sets this flag too, so the map is entered as if the player had come
        // back from the level.
        gameManager().setFlag(flag::kIsMapOrStage, true);
        reenter();
        awaitArrival();
        stepSeconds(3);
        press("target2", "bt2");
        EXPECT_TRUE(stepUntil([] { return isRunning("stage"); }, 100));
    }
}

TEST_F(Arrival, TheMiniGameTutorialEndsEvenIfAJumpLeftItsButtonLocked) {
    // 3 stars are too few to open the mini game, so its button stays locked although the tutorial
    // points to it.
    visit(justReached(18, {{"starNum", 3}}));
    awaitArrival();
    stepSeconds(1.1F);
    press("map", "bt4");
    step(3);
    // A running tutorial would swallow this tap, so the dialog proves that the press on the locked
    // button ended it.
    tapLevel(18);
    EXPECT_THAT(popUps(), ElementsAre("target2"));
}

class MapTutorials : public Arrival, public WithParamInterface<support::Display> {
protected:
    /// Expects the tutorial to let nothing through but a tap on the button, right up to its corner.
    void follow(int tutorial, const std::string& button, const std::string& nextScreen) {
        awaitArrival();
        ASSERT_EQ(runningTutorial(), tutorial);
        stepSeconds(1.1F);
        const Rect area = element("map", button).getRectOnScreen();
        const Node* hand = TeachManager::getInstance()->getOverlay()->getChildByTag(13);
        EXPECT_TRUE(area.contains(placeOf(*hand)));

        // Neither the level's own button nor a point 3 units past the right edge may get through;
        // a point 3 units inside the corner must.
        tapLevel(runData().getMaxLevelNum());
        tap(area.origin() + Vec2{area.width + 3, 3});
        EXPECT_THAT(popUps(), IsEmpty());
        EXPECT_EQ(runningTutorial(), tutorial);
        tap(area.origin() + Vec2{3, 3});
        EXPECT_TRUE(isRunning(nextScreen));
        // The arrival counts as finished only now that the tutorial has been followed.
        EXPECT_FALSE(isStored("isOutMaxLevel"));
    }
};

TEST_P(MapTutorials, LeadToThePowerButtonWhenLevel13TakesTheLastUnit) {
    // Paying for level 13 with the single unit leaves 0, which is what starts tutorial 20.
    visit(justReached(13, {{"PowerBase", 1}}), GetParam());
    follow(20, "bt5", "tili");
    EXPECT_TRUE(isStored("CountDownIsOpen"));
    EXPECT_TRUE(isStored("ThirShadowIsOpen"));
    EXPECT_EQ(countEvents("enterPowerTeach"), 1);
    EXPECT_EQ(countEvents("outPowerTeach"), 1);
}

TEST_P(MapTutorials, LeadToTheMiniGameAtLevel18) {
    // 51 stars is the lowest number that opens the mini game, so the tap can lead into it.
    visit(justReached(18, {{"starNum", 51}}), GetParam());
    follow(21, "bt4", "gameMain");
    EXPECT_EQ(countEvents("enterSmallGameTeach"), 1);
    EXPECT_EQ(countEvents("outSmallGameTeach"), 1);
}

INSTANTIATE_TEST_SUITE_P(Displays, MapTutorials, ValuesIn(support::kDisplays), PrintToStringParamName());

} // namespace
} // namespace varn

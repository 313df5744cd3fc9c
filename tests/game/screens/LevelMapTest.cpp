/*
 * Exercises the scrolling level map at rest: where it opens, how its segments are reused while it
 * scrolls, which boxes and buttons it shows for a given profile, and what it asks of the host.
 * Tests describe a player with reached(), open the map with visit() and then read positions,
 * animations and dialogs off the nodes. Only 40 level buttons exist at a time, so a level has to
 * be scrolled near before its button can be looked up.
 */
#include "engine/scene/View.h"
#include "engine/tilemap/TileMap.h"
#include "game/state/GameManager.h"
#include "tests/game/support/MapTest.h"

#include <climits>

namespace varn {
namespace {

using namespace engine;
using namespace ::testing;

// What actionOf() gives for a button above, at and below the player's current level.
constexpr int kLocked = 30;
constexpr int kCurrent = 31;
constexpr int kPassed = 32;

class LevelMap : public support::MapTest {
protected:
    // Judges the node's position alone, so a node whose edge reaches in from outside doesn't
    // count.
    static bool isOnScreen(const Node& node) {
        const Size screen = view().getDesignSize();
        return node.isShown() && Rect{0, 0, screen.width, screen.height}.contains(placeOf(node));
    }

    /// Whether the segments that are drawn reach from the screen's bottom to its top.
    static bool coversScreen() {
        // Keyed by the lower edge, so the loop below meets the segments from the bottom up
        // whatever their order among the children.
        std::map<float, float> spans;
        for (const Node* child : path().getChildren()) {
            if (dynamic_cast<const TileMap*>(child) != nullptr && child->isVisible()) {
                spans[placeOf(*child).y] = child->getContentSize().height;
            }
        }
        float covered = 0;
        for (const auto& [foot, height] : spans) {
            // A segment adds to the covered height only if it begins at or below what is covered
            // so far, give or take 0.01 for rounding. With feet at -100 and 700 and heights of
            // 800, the height grows from 0 to 700 and then to 1500; a second foot at 750 would
            // leave it at 700.
            covered = foot <= covered + 0.01F ? std::max(covered, foot + height) : covered;
        }
        return covered >= view().getDesignSize().height;
    }

    /// Throws the path by that much in a single frame, and watches it until it rests.
    void fling(float way) {
        touch(TouchPhase::Began, {30, 640});
        // The whole way is covered in one move, far more than a segment's height, so segments have
        // to be replaced within that frame. Coverage is checked before the finger lifts as well as
        // after.
        touch(TouchPhase::Moved, {30, 640 + way});
        ASSERT_TRUE(coversScreen());
        touch(TouchPhase::Ended, {30, 640 + way});
        // The wait ends early only if a gap shows, so false is the good outcome.
        EXPECT_FALSE(stepUntil([] { return !coversScreen(); }, 150));
    }

    // Looks through the segments in use and gives null when none of them carries such a box.
    static Node* box(const std::string& name) {
        for (const Node* segment : path().getChildren()) {
            if (Node* found = segment->getChildByName(name)) {
                return found;
            }
        }
        return nullptr;
    }

    static bool showsBox(const std::string& name) { return box(name) != nullptr && box(name)->isVisible(); }
};

TEST_F(LevelMap, OpensOnTheHighestLevelOrTheNearestEnd) {
    struct Case {
        int stored;
        int current;
        int firstLive;
    };
    // Four segments of ten are live, starting at least one segment below the current level where
    // the ends allow it: level 20 gives 11 to 50, level 100 gives 91 to 130, and level 800 gives
    // 761 to 800. Stored numbers outside 1 to 800 are brought to the nearer end.
    const Case cases[] = {{1, 1, 1},       {19, 19, 1},     {20, 20, 11},       {25, 25, 11},
                          {100, 100, 91},  {770, 770, 761}, {800, 800, 761},    {0, 1, 1},
                          {INT_MIN, 1, 1}, {801, 800, 761}, {INT_MAX, 800, 761}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.stored);
        // The flag of an unfinished arrival is set for just those numbers that get corrected; the
        // map must still open at rest, with the pin on the level.
        visit(reached(test.stored, {{"isOutMaxLevel", test.stored != test.current}}));
        const auto buttons = levelButtons();
        ASSERT_EQ(buttons.size(), 40U);
        EXPECT_EQ(buttons.begin()->first, test.firstLive);
        for (const auto& [level, button] : buttons) {
            const int reachedLook = level == test.current ? kCurrent : kPassed;
            EXPECT_EQ(actionOf(*button), level > test.current ? kLocked : reachedLook) << level;
        }
        EXPECT_TRUE(isOnScreen(*buttons.at(test.current)));
        EXPECT_THAT(placeOf(pin()), support::isNear(placeOf(*buttons.at(test.current)) + Vec2{-10, 120}));
        EXPECT_TRUE(coversScreen());
        EXPECT_TRUE(map().isTouchEnable());
    }
}

TEST_F(LevelMap, FlingsFromEndToEndWithoutAGapOrNewNodes) {
    visit(reached(800), support::kTallPhone);
    // A positive way leads down to level 1 and a negative one up to level 800; twelve throws are
    // enough to reach either end.
    for (int i = 0; i < 12; ++i) {
        fling(9000);
    }
    ASSERT_TRUE(isOnScreen(*levelButtons().at(1)));
    // Counted at the lower end before the dialog opens. The same count at the upper end shows that
    // segments are reused and that the closed dialog left no nodes behind.
    const int nodes = Node::getLiveCount();
    EXPECT_FALSE(showsBox("cloud"));
    EXPECT_THAT(popUps(), IsEmpty());
    tapLevel(3);
    EXPECT_EQ(textOf("target2", "tb1"), "3") << "a recycled button opens its new level";
    stepSeconds(0.5F);
    press("target2", "bt1");
    stepSeconds(0.5F);

    for (int i = 0; i < 12; ++i) {
        fling(-9000);
    }
    EXPECT_TRUE(isOnScreen(*levelButtons().at(800)));
    EXPECT_LE(levelButtons().rbegin()->first, 800) << "no segment serves levels beyond the last";
    EXPECT_EQ(actionOf(*levelButtons().at(800)), kCurrent);
    EXPECT_EQ(actionOf(*levelButtons().at(799)), kPassed);
    EXPECT_TRUE(showsBox("cloud"));
    EXPECT_LT(placeOf(*box("cloud")).y, view().getDesignSize().height + 200) << "its edge hangs into view";
    EXPECT_EQ(Node::getLiveCount(), nodes);
}

TEST_F(LevelMap, ADragThatStartsOnALevelScrollsAndOpensNothing) {
    visit(reached(25));
    const Vec2 start = placeOf(*levelButtons().at(25));
    drag(start, start + Vec2{0, 300});
    // One unit of the 300 may be lost, but the path has to follow the finger.
    EXPECT_GE(placeOf(*levelButtons().at(25)).y, start.y + 299);
    EXPECT_THAT(popUps(), IsEmpty());
}

TEST_F(LevelMap, FeatureBoxesWaitOnTheirLevelsOnceDiscovered) {
    struct Case {
        int level;
        Profile changes;
        bool chain;
        bool bag;
        bool countDown;
    };
    // Each box appears only between its discovery and its use: the chain at level 3, the bag at
    // level 8 once BoxIsOpen is set, the countdown at level 10. Level 14 is past them all.
    const Case cases[] = {{1, {}, false, false, false},
                          {2, {}, false, false, false},
                          {3, {}, true, false, false},
                          {8, {}, false, false, false},
                          {8, {{"BoxIsOpen", 1}}, false, true, false},
                          {10, {}, false, false, true},
                          {14, {}, false, false, false}};
    for (const Case& test : cases) {
        SCOPED_TRACE(Message() << test.level << (test.changes.empty() ? "" : " with the bag open"));
        visit(reached(test.level, test.changes));
        // Looks the boxes up afresh at each call, because scrolling may hand their segment to
        // other levels and back.
        const auto boxes = [] {
            return std::vector{showsBox("chainMap"), showsBox("giftBox"), showsBox("countDownBox")};
        };
        EXPECT_THAT(boxes(), ElementsAre(test.chain, test.bag, test.countDown));
        fling(-9000);
        fling(9000);
        EXPECT_THAT(boxes(), ElementsAre(test.chain, test.bag, test.countDown))
            << "after scrolling away and back";
    }
}

TEST_F(LevelMap, ALevelWithoutARecordOpensNoDialog) {
    visit(reached(3));
    // Index 1 is the record of level 2. Level 3 is tapped afterwards to show that the map still
    // answers.
    runData().levels[1].reset();
    tapLevel(2);
    EXPECT_THAT(popUps(), IsEmpty());
    tapLevel(3);
    EXPECT_THAT(popUps(), ElementsAre("target2"));
}

TEST_F(LevelMap, ThePowerButtonWakesAtLevel13) {
    struct Case {
        int level;
        int power;
        const char* animation;
        bool answers;
    };
    // Below level 13 the button ignores presses. From there on it answers with full power too;
    // only the animation tells 4 units from 5.
    for (const Case test :
         {Case{12, 2, "weigou_", false}, {13, 4, "weigou", true}, {13, 5, "weigou_", true}}) {
        visit(reached(test.level, {{"PowerBase", test.power}}));
        EXPECT_EQ(textOf("map", "tb4"), std::to_string(test.power));
        EXPECT_EQ(animationOf(element("map", "bt5")), test.animation);
        press("map", "bt5");
        EXPECT_EQ(isRunning("tili"), test.answers);
    }
}

TEST_F(LevelMap, TheMiniGameOpensForGoodAbove50Stars) {
    struct Case {
        int stars;
        const char* label;
        const char* animation;
        bool open;
    };
    // The order of the rows matters. 50 stars are not enough and 51 open the game, after which 15
    // and 14 find it still open, though both are below the limit. The animation alone then depends
    // on the stars: 15 give the active one, 14 don't.
    for (const Case test : {Case{50, "50/50", "xiaoyouxi_", false},
                            {51, "PLAY", "xiaoyouxi", true},
                            {15, "PLAY", "xiaoyouxi", true},
                            {14, "PLAY", "xiaoyouxi_", true}}) {
        SCOPED_TRACE(test.stars);
        visit(reached(21, {{"starNum", test.stars}}));
        EXPECT_EQ(textOf("map", "tb7"), test.label);
        EXPECT_EQ(animationOf(element("map", "bt4")), test.animation);
        EXPECT_EQ(element("map", "or32").isVisible(), !test.open);
        press("map", "bt4");
        EXPECT_EQ(isRunning("gameMain"), test.open);
    }
}

TEST_F(LevelMap, AWonMiniGamePaysOnceEvenIfThePlayerLeavesEarly) {
    visit(reached(21, {{"smallGameIsWin", 1}, {"PowerBase", 4}}));
    EXPECT_EQ(textOf("map", "tb4"), "4");
    EXPECT_TRUE(isStored("smallGameIsWin")) << "until it is paid";
    stepSeconds(0.9F);
    EXPECT_EQ(textOf("map", "tb4"), "5");
    EXPECT_EQ(animationOf(element("map", "bt5")), "weigou_");
    // The flag was cleared with the payment, so coming back pays nothing more.
    reenter();
    stepSeconds(1);
    EXPECT_EQ(runData().getPower(), 5);

    gameManager().setFlag(flag::kSmallGameIsWin, true);
    reenter();
    // The second entry cuts the first short before its payment has been shown. The result must be
    // 6: 5 would mean a lost prize and 7 a double one.
    reenter();
    stepSeconds(1);
    EXPECT_EQ(runData().getPower(), 6);
}

TEST_F(LevelMap, PlacesTheHostsIconByTheScreensShapeAndClosesItOnLeaving) {
    struct Case {
        support::Display display;
        std::vector<HostValue> arguments;
    };
    const Case cases[] = {
        {support::kPhone, {552, 1112, 120, 120, std::string("glimbo/glimbo.json")}},
        {support::kTallPhone, {828, 2120, 180, 180, std::string("glimbo/glimbo2.json")}},
        {support::kPad, {1267, 1873, 192, 192, std::string("glimbo/glimbo1.json")}},
    };
    platform.host.setAnswer("hasGlimboIconAd", true);
    for (const Case& test : cases) {
        visit(reached(1), test.display);
        // Reads the first call on record, which has to be the one made by this visit and not by
        // the display before it.
        EXPECT_EQ(platform.host.getCallsOf("showGlimboIconAd").at(0).arguments, test.arguments);
    }
    // Entering a level leaves the map, and that has to close the icon exactly once.
    ASSERT_TRUE(enter(support::parseLevel("r r g")));
    EXPECT_THAT(platform.host.getCallsOf("closeGlimboIconAd"), SizeIs(1));
}

TEST_F(LevelMap, PlaysItsMusicOffersTheSettingsAndQuitsOnBack) {
    visit(reached(1));
    EXPECT_EQ(countPlays("mapBgm"), 1);
    press("map", "bt1");
    EXPECT_THAT(popUps(), ElementsAre("option"));
    // The key asks the host to quit even while the settings dialog is open.
    pressKey(Key::Back);
    EXPECT_THAT(platform.host.getCallsOf("onQuit"), SizeIs(1));
}

} // namespace
} // namespace varn

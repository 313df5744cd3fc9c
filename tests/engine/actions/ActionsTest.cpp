/*
 * Runs actions on nodes frame by frame and checks where they stand, how often calls fire and when
 * actions end. A second is 60 frames here, so step(30) takes an action of one second to its
 * middle. The start() helper gives each action a node of its own, and count() makes actions that
 * add to the shared counter.
 */
#include "engine/actions/Actions.h"

#include "tests/support/EngineTest.h"

#include <climits>

namespace engine {
namespace {

using namespace act;
using support::isNear;

struct Actions : support::EngineTest {
    Node* start(ActionPtr action) {
        auto* node = add<Node>();
        // Expected places are counted from here: a move by (100, 0) ends at (200, 100), a move to
        // (200, 0) ends there.
        node->setPosition(100, 100);
        node->runAction(std::move(action));
        return node;
    }
    ActionPtr count() {
        return call([this] { ++calls; });
    }

    int calls = 0;
};

// The middle is worked out per action. The jump adds its full height of 40 halfway, quadIn has
// covered a quarter of the way, and the sequence has spent 0.01 s on its first move and 0.49 of
// 0.99 s on the second, which gives 49 of 99.
TEST_F(Actions, MotionsPassThroughTheirMiddleToTheirEndAndSoDoTheirClones) {
    const struct {
        const char* name;
        ActionPtr action;
        Vec2 middle;
        Vec2 end;
    } cases[] = {
        {"move to", moveTo(1, {200, 0}), {150, 50}, {200, 0}},
        {"jump by", jumpBy(1, {100, 0}, 40, 1), {150, 140}, {200, 100}},
        {"bezier to", bezierTo(1, {100, 180}, {200, 180}, {200, 100}), {150, 160}, {200, 100}},
        {"bezier by", bezierBy(1, {0, 80}, {100, 80}, {100, 0}), {150, 160}, {200, 100}},
        {"spline to", splineTo(1, {{0, 0}, {30, 70}, {90, 0}}), {30, 70}, {90, 0}},
        {"spline by one point", splineBy(1, {{5, 5}}), {105, 105}, {105, 105}},
        {"eased", ease(easing::quadIn, moveBy(1, {100, 0})), {125, 100}, {200, 100}},
        {"backwards", backwards(moveBy(1, {0, 10})), {100, 105}, {100, 100}},
        {"at once", spawn(moveBy(1, {10, 0}), moveBy(0.5F, {0, 10})), {105, 110}, {110, 110}},
        {"repeated", repeat(moveBy(0.25F, {10, 0}), 4), {120, 100}, {140, 100}},
        {"in turn", sequence(moveBy(0.01F, {10, 0}), moveBy(0.99F, {0, 99})), {110, 149}, {110, 199}},
    };
    for (const auto& [name, action, middle, end] : cases) {
        // Only the clone runs, so a value lost in cloning shows up as a wrong place.
        const Node* node = start(action->clone());
        step(30);
        EXPECT_THAT(node->getPosition(), isNear(middle)) << name;
        step(30);
        EXPECT_THAT(node->getPosition(), isNear(end)) << name;
        EXPECT_EQ(node->getActionCount(), 0) << name;
    }
}

TEST_F(Actions, ShapeAndColourBlendFromWhereTheNodeStands) {
    Node* node =
        start(spawn(scaleBy(1, 3), rotateTo(1, 10), skewBy(1, {20, 0}), fadeOut(1), tintBy(1, -100, 0, 50)));
    // Set after the action was started but before its first frame: an action must take its
    // starting values when it first steps, not when it is handed over.
    node->setScale(2);
    node->setRotation(350);
    node->setOpacity(200);

    step(30);
    EXPECT_THAT(node->getScale(), isNear({4, 4}));
    // From 350 to 10 the short way leads forward through 360, with 10 degrees on either side.
    EXPECT_FLOAT_EQ(node->getRotation(), 360);
    EXPECT_THAT(node->getSkew(), isNear({10, 0}));
    // Red is halfway from 255 to 155, blue would rise above 255 and is held there, and the opacity
    // is halfway from 200 to 0.
    EXPECT_EQ(node->getDisplayedColor(), (Color{205, 255, 255, 100}));
}

TEST_F(Actions, AnOrbitingCameraSeesTheNodeEdgeOnAndThenFromBehind) {
    const Node* node = start(orbitCamera(1, {}, {.radius = 0, .angleZ = 180}));
    step(30);
    // At 90 degrees the node's width shrinks to nothing, so x = 10 falls on the node's own 100. At
    // 180 degrees it is mirrored to 90.
    EXPECT_THAT(node->convertToWorldSpace({10, 10}), isNear({100, 110}));
    step(30);
    EXPECT_THAT(node->convertToWorldSpace({10, 10}), isNear({90, 110}));
}

TEST_F(Actions, ADelayEndsOnItsFrame) {
    // A delay that ends within a frame fires on that frame: 0.11 s is 6.6 frames and so takes 7.
    // One of zero still takes the first frame.
    for (const auto& [seconds, frames] : {std::pair{0.0F, 1}, {0.1F, 6}, {0.11F, 7}, {2.4F, 144}}) {
        calls = 0;
        start(sequence(delay(seconds), count()));
        step(frames - 1);
        EXPECT_EQ(calls, 0) << seconds;
        step();
        EXPECT_EQ(calls, 1) << seconds;
    }
}

// Several rounds of 0.001 s end within one frame and none may be skipped, which makes 50 calls.
// The elastic curve overshoots and swings back, yet the three calls under it fire once each.
TEST_F(Actions, EveryCallFiresOnceHoweverShortTheStepsOrWildTheEase) {
    start(repeat(sequence(delay(0.001F), count()), 50));
    start(ease(easing::elasticOut,
               sequence(delay(0.5F), count(), delay(0.45F), count(), delay(0.05F), count())));
    step(90);
    EXPECT_EQ(calls, 53);
}

TEST_F(Actions, AStoppedSequenceCallsNothingMore) {
    start(sequence(count(), removeSelf(), count()));
    Node* tagged = start(nullptr);
    tagged->runAction(sequence(delay(0.1F), count()), 7);
    tagged->runAction(sequence(delay(0.1F), count()), 8);
    tagged->stopActionsByTag(7);

    step(10);
    // One call comes before removeSelf() and one from the action with tag 8. The call after the
    // removal and the one with tag 7 are never made.
    EXPECT_EQ(calls, 2);
}

TEST_F(Actions, RepeatsThatTakeNoTimeCannotHangAFrame) {
    start(repeatForever(count()));
    start(repeat(repeat(show(), INT_MAX), INT_MAX));
    step(3);
    // An endless repeat of an instant action gets one round per frame, so three frames make three
    // calls.
    EXPECT_EQ(calls, 3);
}

TEST_F(Actions, ARepeatForEverMayEndASequence) {
    const Node* node = start(sequence(delay(1), repeatForever(moveBy(0.5F, {10, 0}))));
    stepSeconds(3.25F);
    // After the delay 2.25 s are left, which is four and a half rounds of 10.
    EXPECT_THAT(node->getPosition(), isNear({145, 100}));
}

TEST(Eases, RunFromZeroToOneWithoutAJump) {
    using namespace easing;
    for (const EaseFunction curve :
         {quadInOut, sineIn, sineOut, sineInOut, exponentialIn, exponentialOut, exponentialInOut, backIn,
          backOut, backInOut, bounceIn, bounceOut, bounceInOut, elasticIn, elasticOut, elasticInOut}) {
        EXPECT_NEAR(curve(0), 0, 1e-4);
        EXPECT_NEAR(curve(1), 1, 1e-4);
        for (int step = 0; step < 1000; ++step) {
            // Neighbouring samples are a thousandth apart, so a curve may be steep but may not
            // leap by more than 0.03.
            ASSERT_NEAR(curve(step / 1000.0F), curve((step + 1) / 1000.0F), 0.03) << step;
        }
    }
}

} // namespace
} // namespace engine

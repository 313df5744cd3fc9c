/*
 * Plays tutorials over the screen "main", feeds them taps, drags and frames, and checks which
 * touches reach the game and when a tutorial ends. Two counters record this: `clicks` for touches
 * that arrive at a button, `endings` for tutorials that report their end. A tap step ignores
 * touches in its first second, so most tests begin with `startAndWait`, which lets that second
 * pass.
 */
#include "ScriptedTest.h"
#include "engine/base/Log.h"
#include "engine/scene/ColorLayer.h"
#include "tests/support/ByteLayout.h"
#include "varnCore/component/teach/TeachManager.h"

namespace varnCore {
namespace {

using namespace engine;
using support::looksLike;

// Each name is the index of a tutorial in the data file, so the order here must match the order
// there.
enum Lesson {
    kTapThrough,
    kTapKept,
    kTapTimed,
    kDrag,
    kNarrowDrag,
    kBlockers,
    kTwoTaps,
    kPatientDrag,
    kShortWaits,
    kTapTimedKept
};

constexpr Vec2 kOnTarget{200, 1080};
constexpr Vec2 kElsewhere{500, 1080};
// Straight below the target, 600 away, so a drag between the two crosses everything in between.
constexpr Vec2 kOnGoal{200, 480};

struct Tutorials : ScriptedTest {
    Tutorials() {
        TeachDataManager::getInstance()->initWithFile("teachData.bin");
        registerUIDefaultTeachType();
        teach().endCallback = [this] { ++endings; };
        // Both buttons add to the same counter, so a touch that slips through to the wrong one is
        // noticed too.
        for (const char* name : {"button", "elsewhere"}) {
            element(name)->setTouchEndCallback([this](UIBase* /*button*/) { ++clicks; });
        }
    }
    void startAndWait(int tutorial) {
        teach().runTeachByIndex(tutorial);
        // One frame more than a second, to be clear of the time in which taps do not count.
        step(61);
    }
    static TeachManager& teach() { return *TeachManager::getInstance(); }

    int endings = 0;
    int clicks = 0;
};

TEST_F(Tutorials, AreReadFromHandLaidBytes) {
    support::ByteLayout file;
    // One kind with nine values of different types. The type 0 in sixth place has no bytes in the
    // data below, which go straight from the pair 3, 4 to -2.
    file.i16(1).text("all").i16(9, 1, 2, 3, 4, 5, 0, 6, 7, 8);
    // Three tutorials: the first has no steps, the second has one. That step claims 11 values, but
    // the nine of its kind are what is stored.
    file.i16(3).i16(0).i16(1).i16(0, 11);
    file.i32(7).text("hi").i32(10, 20, 100, 50).i32(150).i16(3, 4).i16(-2).i32(250, -100).i16(9);
    file.i16(1).i16(1, 0); // A kind that the file does not declare.
    writeFile("hand-laid.bin", file.bytes);
    TeachDataManager& data = *TeachDataManager::getInstance();
    data.initWithFile("hand-laid.bin");

    // The third tutorial is dropped for its unknown kind and logged once, while the two before it
    // stay.
    EXPECT_EQ(data.getTeachDataCount(), 2);
    EXPECT_EQ(logLines().size(), 1);
    EXPECT_EQ(data.getTeachDataCountByIndex(0), 0);
    EXPECT_EQ(data.getTeachIntDataBy(1, 0, 0), 7);
    EXPECT_EQ(data.getTeachStringDataBy(1, 0, 1), "hi");
    EXPECT_EQ(data.getTeachRectDataBy(1, 0, 2), (Rect{10, 20, 100, 50}));
    // Decimals are stored in hundredths: 150 is 1.5, and 250, -100 is the point 2.5, -1.
    EXPECT_EQ(data.getTeachFloatDataBy(1, 0, 3), 1.5F);
    EXPECT_EQ(data.getTeachAniDataBy(1, 0, 4), std::pair(3, 4));
    EXPECT_EQ(data.getTeachListDataBy(1, 0, 6), -2);
    EXPECT_EQ(data.getTeachVec2DataBy(1, 0, 7), Vec2(2.5F, -1));
    EXPECT_EQ(data.getTeachActionDataBy(1, 0, 8), 9);
    // From here on the place, the step or the tutorial does not exist, and the answer is -1
    // instead of a failure.
    EXPECT_EQ(data.getTeachActionDataBy(1, 0, 11), -1);
    EXPECT_EQ(data.getTeachAniDataBy(1, 1, 0), std::pair(-1, -1));
    EXPECT_EQ(data.getTeachDataSourceTypeByIndex(-1, 0), -1);
}

TEST_F(Tutorials, ATapStepLetsThroughOnlyATapOnItsTargetAfterTheFirstSecond) {
    teach().runTeachByIndex(kTapThrough);
    // Comes within the first second and must neither end the step nor reach the button.
    tap(kOnTarget);
    step(60);
    tap(kElsewhere);
    // One drag starts on the target and leaves it, the other ends on it. Neither is a tap, so the
    // step goes on.
    drag(kOnTarget, {200, 600});
    drag(kElsewhere, kOnTarget);
    EXPECT_TRUE(screens().isTutorialRunning());
    EXPECT_EQ(clicks, 0);

    tap(kOnTarget);
    step();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(endings, 1);
    EXPECT_TRUE(screens().getTopLayer()->getChildren().empty());
    EXPECT_THAT(missingThings(), ::testing::IsEmpty());
}

TEST_F(Tutorials, ATapStepMayKeepTheTapAndDemandTimeToBeRead) {
    startAndWait(kTapKept);
    tap(kOnTarget);
    EXPECT_TRUE(teach().isRunning());
    // This step asks for more than the usual second: the tap after 61 frames was too early, the
    // one 60 frames later counts.
    step(60);
    tap(kOnTarget);
    EXPECT_FALSE(teach().isRunning());
    EXPECT_EQ(clicks, 0);
}

TEST_F(Tutorials, ATimedStepTapsForThePlayerOrEndsWithoutATap) {
    startAndWait(kTapTimed);
    // 61 and 28 make 89 frames, and five more make 94, so the step has to act after about a second
    // and a half.
    step(28);
    EXPECT_EQ(clicks, 0);
    step(5);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(endings, 1);

    // One that keeps taps from the game ends on time without one.
    startAndWait(kTapTimedKept);
    step(28);
    EXPECT_TRUE(teach().isRunning());
    step(5);
    EXPECT_FALSE(teach().isRunning());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(endings, 2);
}

TEST_F(Tutorials, TwoTapsInOneFrameEndOnlyOneStep) {
    startAndWait(kTwoTaps);
    // Fed straight to the input, so that both taps are waiting when the next frame begins. The
    // second must not count for the step that the first one has just opened.
    director().getInput().feedTap(kOnTarget);
    director().getInput().feedTap(kOnTarget);
    step(3);
    EXPECT_EQ(teach().getCurrentStep(), 1);
    EXPECT_TRUE(teach().isRunning());
}

TEST_F(Tutorials, ADragMustStartInOneRectangleAndMayHaveToStayInside) {
    startAndWait(kDrag);
    drag(kElsewhere, kOnGoal);
    EXPECT_EQ(teach().getCurrentStep(), 0);
    drag(kOnTarget, kOnGoal);
    EXPECT_EQ(teach().getCurrentStep(), 1);

    startAndWait(kNarrowDrag);
    drag(kOnTarget, kOnGoal);
    EXPECT_TRUE(teach().isRunning());
    // Both ends are the same as in the drag before, so the last argument alone decides whether the
    // finger is seen to stay inside.
    drag(kOnTarget, kOnGoal, 1);
    EXPECT_FALSE(teach().isRunning());
}

TEST_F(Tutorials, ADragStepLetsThroughOnlyTouchesAtItsStartAndMayWaitForTheRelease) {
    teach().runTeachByIndex(kPatientDrag);
    tap(kOnTarget);
    step(30);
    tap(kElsewhere);
    EXPECT_EQ(clicks, 0);

    touch(TouchPhase::Began, kOnTarget);
    touch(TouchPhase::Moved, kOnGoal);
    // The finger has reached the goal but is still down, and this tutorial waits until it is
    // lifted.
    step(2);
    EXPECT_TRUE(teach().isRunning());
    touch(TouchPhase::Ended, kOnGoal);
    EXPECT_FALSE(teach().isRunning());

    startAndWait(kPatientDrag);
    // The step lets a tap through where its drag would start, so the button is clicked although
    // the step is not done.
    tap(kOnTarget);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Tutorials, WaitsOfNoTimeDoNotBlockForEver) {
    teach().runTeachByIndex(kShortWaits);
    step(6);
    EXPECT_EQ(endings, 1);
}

TEST_F(Tutorials, BlockingStepsKeepEveryTouchUntilTheirTimeOrActionIsOver) {
    teach().runTeachByIndex(kBlockers);
    // No frame has passed since the start, so the first step is over at once.
    EXPECT_EQ(teach().getCurrentStep(), 1);
    tap(kOnTarget);
    step(30);
    EXPECT_EQ(teach().getCurrentStep(), 2);
    tap(kOnTarget);
    step(30);
    EXPECT_EQ(endings, 1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(Tutorials, OneWhoseOverlayIsGoneIsOverAndItsPendingCallsDoNothing) {
    startAndWait(kTapThrough);
    // There is no tutorial 99. The request leaves none current, and asking for the next step must
    // then do nothing.
    teach().runTeachByIndex(99);
    EXPECT_EQ(teach().getCurrentTutorial(), TeachManager::kNone);
    teach().runNextTeachData();

    teach().runTeachByIndex(kBlockers);
    // After 40 frames the last step is under way, with about 20 to go. The new scene takes its
    // overlay away, and the 60 frames below run past the time at which it would have ended.
    step(40);
    auto* next = create<Scene>();
    screens().initUISystem(next);
    EXPECT_FALSE(teach().isRunning());
    director().showScene(next);
    step(60);
    // A tutorial that is broken off does not report an end.
    EXPECT_EQ(endings, 0);
}

TEST_F(Tutorials, OneWhoseLastTapStartsAnotherSceneStillReportsItsEnd) {
    // Here the scene changes while the last tap is being handled, so the step is already fulfilled
    // and its end must still be reported, once.
    element("button")->setTouchEndCallback([](UIBase* /*button*/) {
        auto* next = create<Scene>();
        screens().initUISystem(next);
        director().showScene(next);
    });
    startAndWait(kTapThrough);
    tap(kOnTarget);
    step(3);
    EXPECT_EQ(endings, 1);
}

TEST_F(Tutorials, OnATallScreenTouchesCountWhereTheHoleIsDrawn) {
    // The screen is 280 higher than the design, so a mismatch between the hole and the touch area
    // would show.
    restart({720, 1560});
    scene().addChild(create<ColorLayer>(kWhite));
    screens().initUISystem(&scene());
    startAndWait(kTapThrough);

    const Image picture = support::takeScreenshot(getEngine());
    // Rows count from the top, so height 1080 is row 480. The hole shows the white layer as it is;
    // beside it the overlay lets 102 of 255, or 40 percent, through.
    EXPECT_THAT(picture.at(200, 1560 - 1080), looksLike(kWhite));
    EXPECT_THAT(picture.at(500, 1560 - 1080), looksLike({102, 102, 102}));
    tap(kOnTarget);
    EXPECT_FALSE(teach().isRunning());
}

} // namespace
} // namespace varnCore

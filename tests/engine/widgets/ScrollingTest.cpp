/*
 * Drives a list with simulated fingers and checks where its content comes to rest. The content is
 * 1000 high in a view of 250, so y runs from -750 at the top of the list to 0 at its end. pull()
 * leaves the finger down, fling() lifts it while it is still moving, and dragAndRest() holds it
 * still first, so that no speed is left. Expected positions follow from adding the finger's path
 * to -750.
 */
#include "engine/widgets/ListView.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using support::isNear;

/// A list of ten items of 100 by 100 in a view of 300 by 250 at (100, 500), showing its top: y is -750.
class Scrolling : public support::EngineTest {
protected:
    Scrolling() : list(add<ListView>()) {
        list->setContentSize({300, 250});
        list->setPosition(100, 500);
        for (int i = 0; i < 10; ++i) {
            auto* item = create<Node>();
            item->setContentSize({100, 100});
            list->pushBackItem(item);
        }
    }

    float y() const { return list->getInnerContainerPosition().y; }

    /// Puts a finger down and moves it up by `speed` a frame.
    Vec2 pull(float speed, int frames) {
        // The sideways drift of 3 a frame must have no effect on a vertical list.
        Vec2 finger = kInside;
        touch(TouchPhase::Began, finger);
        for (int i = 0; i < frames; ++i) {
            finger += Vec2{3, speed};
            touch(TouchPhase::Moved, finger);
        }
        return finger;
    }

    void fling(float speed, int frames = 5) { touch(TouchPhase::Ended, pull(speed, frames)); }

    void dragAndRest(float distance) {
        const Vec2 finger = pull(distance, 1);
        // Ten still frames let the finger's speed die away before it lifts. The three seconds
        // afterwards give a spring or a magnet time to finish.
        step(10);
        touch(TouchPhase::Ended, finger);
        stepSeconds(3);
    }

    static constexpr Vec2 kInside{150, 600};
    ListView* list;
};

TEST_F(Scrolling, FollowsTheFingerAlongItsDirectionAndStaysWhereItRested) {
    dragAndRest(5);
    EXPECT_EQ(y(), -750) << "a shaky tap";

    // Once past the threshold for a tap, the whole path counts: -750 + 130 = -620.
    dragAndRest(130);
    EXPECT_THAT(list->getInnerContainerPosition(), isNear({0, -620}));

    dragAndRest(-500);
    EXPECT_EQ(y(), -750);
}

TEST_F(Scrolling, AFlingGoesOnAtTheFingersSpeedAndSlowsToAStop) {
    fling(20);
    // Five frames of 20 make 100, and the frame of the release already carries the content another
    // 20.
    EXPECT_NEAR(y(), -750 + 100 + 20, 0.1);
    stepSeconds(3);
    EXPECT_FALSE(list->isAutoScrolling());
    EXPECT_NEAR(y(), -205, 5);

    list->setInertiaEnabled(false);
    const float before = y();
    fling(-20);
    stepSeconds(1);
    EXPECT_NEAR(y(), before - 100, 0.1);
}

TEST_F(Scrolling, ATouchCatchesAFlingAndACancelledOneFlingsNothing) {
    fling(20);
    const float caught = y();
    tap(kInside);
    stepSeconds(1);
    EXPECT_EQ(y(), caught);

    // A cancelled touch keeps the 100 that was dragged but adds no further motion.
    touch(TouchPhase::Cancelled, pull(20, 5));
    stepSeconds(1);
    EXPECT_NEAR(y(), caught + 100, 0.1);
}

TEST_F(Scrolling, OverrunsItsEndsOnlyWithBounceAndSpringsBack) {
    // This starts below every position the list can reach, so the first move replaces it.
    float furthest = -1000;
    list->setContainerMovedCallback([&] { furthest = std::max(furthest, y()); });
    fling(90);
    stepSeconds(2);
    EXPECT_EQ(furthest, 0);

    list->setBounceEnabled(true);
    // The finger travels 30 * 20 = 600 beyond the end, yet the content may follow by no more than
    // 100.
    const Vec2 finger = pull(20, 30);
    EXPECT_THAT(y(), testing::AllOf(testing::Gt(50), testing::Le(100))) << "it resists";
    touch(TouchPhase::Ended, finger);
    stepSeconds(1);
    EXPECT_EQ(y(), 0);

    // From -400 the drag adds 250 and stops at -150, so crossing 0 is the work of the fling and
    // not of the finger.
    list->setInnerContainerPosition({0, -400});
    furthest = 0;
    fling(50);
    stepSeconds(1.5F);
    EXPECT_GT(furthest, 10);
    EXPECT_EQ(y(), 0);
}

TEST_F(Scrolling, TheMovedCallbackMayHoldTheContainerBack) {
    list->setBounceEnabled(true);
    list->setContainerMovedCallback([this] {
        // Setting the position from inside the callback may call it again; the strict comparison
        // ends that, since -500 itself is left alone. The drag reaches -750 + 200 = -550, so it is
        // the fling that runs into the limit.
        if (y() > -500) {
            list->setInnerContainerPosition({0, -500});
        }
    });
    fling(40);
    step(5);
    EXPECT_EQ(y(), -500);
    EXPECT_FALSE(list->isAutoScrolling());
}

TEST_F(Scrolling, ADragFromAButtonScrollsButAClippedButtonTakesNoTouch) {
    int presses = 0;
    auto* button = list->getItems()[0]->addListener<TouchListener>();
    button->swallowsTouches = true;
    button->onBegan = [&presses](const Touch&) { return ++presses > 0; };

    dragAndRest(100);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(y(), -650);

    // The drag has moved the first item up to between 750 and 850. The tap falls within it, but
    // above the view's top edge at 750, where the item is clipped.
    tap({150, 800});
    EXPECT_EQ(presses, 1);
}

TEST_F(Scrolling, ATapThatCatchesAFlingPressesNothingUnlessTheFlingIsAllButOver) {
    int presses = 0;
    list->getItems()[0]->addListener<TouchListener>()->onBegan = [&](const Touch&) { return ++presses > 0; };

    fling(20);
    tap(kInside);
    // The tap that stops the fling is used up by doing so, and the next one counts again.
    EXPECT_EQ(presses, 1) << "only the start of the fling";
    tap(kInside);
    EXPECT_EQ(presses, 2);

    fling(10);
    stepSeconds(1);
    ASSERT_TRUE(list->isAutoScrolling());
    tap(kInside);
    // The start of the second fling is press 3. By now that fling is so slow that the tap counts
    // as well, although the list still reports scrolling.
    EXPECT_EQ(presses, 4);
}

TEST_F(Scrolling, IgnoresASecondFingerAndLetsGoWhenDisabled) {
    const Vec2 finger = pull(50, 1);
    touch(TouchPhase::Began, kInside, 1);
    touch(TouchPhase::Ended, kInside + Vec2{0, 80}, 1);
    touch(TouchPhase::Moved, finger + Vec2{0, 10});
    // The first finger moved 50 + 10, giving -690. The second finger's 80 does not count, nor does
    // its lifting end the drag.
    EXPECT_EQ(y(), -690);

    list->setEnabled(false);
    // Disabling the list lets go of the finger that is still down, so its later moves are ignored,
    // as is a new drag.
    touch(TouchPhase::Moved, finger + Vec2{0, 90});
    touch(TouchPhase::Ended, finger);
    dragAndRest(100);
    EXPECT_EQ(y(), -690);
}

TEST_F(Scrolling, TheBarShowsWhereItIsAndFadesAtRest) {
    // The reference is read again after later frames, so it has to follow what the platform drew
    // last.
    const auto& quads = platform.graphics.getQuads();
    step();
    EXPECT_TRUE(quads.empty());

    // 375 is half of 750, which puts the bar at the view's middle height, 625. Cancelling rather
    // than lifting keeps a fling from moving it on. The items are plain nodes and draw nothing, so
    // the bar is the sole quad.
    touch(TouchPhase::Cancelled, pull(375, 1));
    ASSERT_EQ(quads.size(), 1);
    EXPECT_THAT((quads[0].topRight.position + quads[0].bottomRight.position) / 2.0F, isNear({392, 625}));

    stepSeconds(1);
    EXPECT_TRUE(quads.empty());
}

TEST_F(Scrolling, AListLinesItsItemsUpByGravityAndClosesGaps) {
    list->setItemsMargin(10);
    list->setGravity(ListView::Gravity::Right);
    // Ten items and nine gaps: 1000 + 90. The second item's left edge is at 400 - 100 = 300 and
    // its bottom at 750 - 100 - 10 - 100 = 540.
    EXPECT_EQ(list->getInnerContainerSize(), (Size{300, 1090}));
    EXPECT_THAT(list->getItems()[1]->convertToWorldSpace({0, 0}), isNear({300, 540}));

    list->setDirection(ScrollView::Direction::Horizontal);
    list->setGravity(ListView::Gravity::CentreVertical);
    list->removeChild(list->getItems()[0]);
    // Nine items and eight gaps make 900 + 80, so the removed item leaves no hole. The second item
    // starts at 100 + 110 = 210, centred at 500 + (250 - 100) / 2 = 575.
    EXPECT_EQ(list->getInnerContainerSize(), (Size{980, 250}));
    EXPECT_THAT(list->getItems()[1]->convertToWorldSpace({0, 0}), isNear({210, 575}));
}

TEST_F(Scrolling, AMagnetSnapsAfterADragAndAfterAFling) {
    const struct {
        ListView::Magnet magnet;
        float afterDrag;
        float afterFling;
    } cases[] = {
        {ListView::Magnet::Top, -650, -250},
        {ListView::Magnet::Centre, -625, -225},
        {ListView::Magnet::Bottom, -600, -200},
        {ListView::Magnet::BothEnds, -650, -200},
    };
    for (const auto& [magnet, afterDrag, afterFling] : cases) {
        list->setMagnet(magnet);
        list->setInnerContainerPosition({0, -750});
        dragAndRest(120);
        EXPECT_NEAR(y(), afterDrag, 0.01);

        list->setInnerContainerPosition({0, -750});
        fling(20);
        stepSeconds(3);
        EXPECT_NEAR(y(), afterFling, 0.01);
    }
}

} // namespace
} // namespace engine

/*
 * Drives scrolling containers with made-up touches and checks where their children come to rest.
 * The list tests show the "shelf" screen and read each drag off one element. The scroll view tests
 * build a view and plain nodes in code and compare them with numbers worked out beforehand.
 */
#include "ScreenTest.h"
#include "varnCore/component/ui/containers/UIListView.h"
#include "varnCore/component/ui/containers/UIScrollView.h"

namespace varnCore {
namespace {

using namespace engine;
using support::isNear;

class Lists : public ScreenTest {
protected:
    /// Drags the list up without flinging it, and answers how far it has moved once it rests.
    float scrollBy(float distance) {
        const float before = centreOf("first").y;
        touch(TouchPhase::Began, {360, 600});
        touch(TouchPhase::Moved, {360, 600 + distance});
        // The finger rests for ten frames before it lifts, so that no speed is left to fling the
        // list. The two seconds after that let the snapping finish.
        step(10);
        touch(TouchPhase::Ended, {360, 600 + distance});
        stepSeconds(2);
        return std::round(centreOf("first").y - before);
    }
};

TEST_F(Lists, HoldTheirElementsByAscendingZWhateverTheirAnchor) {
    show("shelf");
    EXPECT_THAT(centreOf("first"), isNear({360, 715}));
    EXPECT_THAT(centreOf("item5"), isNear({360, 615}));
    EXPECT_THAT(centreOf("item1"), isNear({360, 215}));

    get("list").runEnterAction();
    EXPECT_THAT(centreOf("first"), isNear({360, 715}));
}

TEST_F(Lists, SnapAnItemsBottomToTheirOwnEvenWithTheTopMagnet) {
    show("shelf");
    EXPECT_EQ(scrollBy(120), 150);

    get<UIListView>("list").getListView().setPlainSnapping(true);
    // This drag starts where the last one rested. Both end further on than the finger went: 120
    // became 150, and 40 becomes 50.
    EXPECT_EQ(scrollBy(40), 50);
}

TEST_F(Lists, StandStillWhenBuiltInATutorialOrPausedUntilResumed) {
    ui().setTutorialQuery([] { return true; });
    show("shelf");
    EXPECT_EQ(scrollBy(70), 0);

    // The first false already frees the list, although the tutorial query still answers true.
    for (const bool paused : {false, true, false}) {
        ui().setIgnoreScrollCheck(paused);
        step();
        EXPECT_EQ(scrollBy(70) == 0, paused);
    }
}

using ScrollViews = support::EngineTest;

Node* makeItem(Size size) {
    auto* item = create<Node>();
    item->setContentSize(size);
    return item;
}

TEST_F(ScrollViews, LayTheirItemsOutInLines) {
    using enum UIScrollView::Direction;
    using enum UIScrollView::Alignment;
    // In the vertical cases the first line takes 120 + 30 + 100 = 250 of the width of 300. The 50
    // left over move it by 0, 25 or 50, so the first item stands at 190, 215 or 240. Across the
    // lines the gaps are 15: 15 + 100 + 15 + 80 + 15 = 225.
    const struct {
        UIScrollView::Direction direction;
        UIScrollView::Alignment alignment;
        std::array<Vec2, 3> centres;
        Size inner;
    } cases[] = {
        {Vertical, Start, {{{190, 65}, {50, 65}, {100, 170}}}, {300, 225}},
        {Vertical, Centre, {{{215, 65}, {75, 65}, {150, 170}}}, {300, 225}},
        {Vertical, End, {{{240, 65}, {100, 65}, {200, 170}}}, {300, 225}},
        {Horizontal, Start, {{{75, 170}, {75, 60}, {250, 160}}}, {365, 200}},
    };
    for (const auto& [direction, alignment, centres, inner] : cases) {
        auto* view = UIScrollView::create(Size{300, 200}, direction);
        view->setLines({.itemsPerLine = 2, .spacing = 30, .alignment = alignment});
        const std::array items{makeItem({120, 60}), makeItem({100, 100}), makeItem({200, 80})};
        // It leaves before the layout is read, so its 500 by 500 must leave no trace in the
        // result.
        Node* passing = makeItem({500, 500});
        view->addChild(passing);
        for (Node* item : items) {
            view->addChild(item);
        }
        view->removeChild(passing);

        for (std::size_t i = 0; i < items.size(); ++i) {
            EXPECT_THAT(items[i]->getPosition(), isNear(centres[i]));
        }
        EXPECT_EQ(view->getScrollView().getInnerContainerSize(), inner);
    }
}

TEST_F(ScrollViews, WithoutAutoLayoutCarryWhatIsPlacedByHandAndSwallowNothing) {
    int touchesBelow = 0;
    add<Node>()->addListener<TouchListener>()->onBegan = [&](const Touch&) { return ++touchesBelow > 0; };
    auto* view = add<UIScrollView>(Size{720, 1280}, UIScrollView::Direction::Vertical);
    view->setPosition(360, 640);
    view->setAutoLayout(false);
    view->setInnerContainerSize({720, 5000});
    view->setInnerContainerPosition({0, -1000});
    Node* item = makeItem({10, 10});
    item->setPosition(-120, 1500);
    view->addChild(item);

    touch(TouchPhase::Began, {300, 800});
    touch(TouchPhase::Moved, {350, 600});
    // Height 1500 in a container at -1000 is 500 on screen, and the drag from 800 to 600 takes off
    // 200 more. The 50 sideways do not count in a vertical view.
    EXPECT_THAT(item->convertToWorldSpace({0, 0}), isNear({-120, 300}));
    EXPECT_EQ(touchesBelow, 1);
}

} // namespace
} // namespace varnCore

/*
 * Checks what screen elements have in common: the order they are built in, how they are found,
 * pinned and anchored, and how they enter, leave and take touches. Most tests show a screen by
 * name, let frames pass until it has settled, and compare positions with the design. The delegate
 * test needs no screen and checks only the order of calls.
 */
#include "ScreenTest.h"
#include "engine/actions/Actions.h"
#include "engine/text/Label.h"
#include "varnCore/component/ui/buttons/UIButton.h"
#include "varnCore/component/ui/text/UILabelBase.h"

namespace varnCore {
namespace {

using namespace engine;
using support::isNear;
using Elements = ScreenTest;

TEST(Delegates, CallByGroupAndLeaveNewcomersForTheNextCall) {
    Delegate delegate;
    std::string calls;
    delegate.setGroupKey(5);
    delegate += [&](UIBase*) { calls += "late "; };
    delegate.setGroupKey(1);
    // The key set last goes with the handlers added after it, and lower keys run first, so "early"
    // overtakes "late" although it was added second. The first call adds a "new" under key 1 that
    // is heard only in the second call, and the second call adds another that is not heard here.
    delegate += [&](UIBase*) {
        calls += "early ";
        delegate += [&](UIBase*) { calls += "new "; };
    };
    delegate(nullptr);
    delegate(nullptr);
    EXPECT_EQ(calls, "early late early new late ");
}

TEST_F(Elements, AreBuiltInNameOrderWhereTheirRectanglesSay) {
    show("nested");
    stepSeconds(1);
    std::vector<std::string> names;
    for (const UIBase* element : get("outer").getElements()) {
        names.push_back(element->getElementName());
    }
    // The names are compared as text, so "bt10" comes before "bt2".
    EXPECT_THAT(names, testing::ElementsAre("bt1", "bt10", "bt2"));
    // The block rectangle counts down from the top of the 1280 high design. Its middle is at 680 +
    // 10 = 690 from there, which is 1280 - 690 = 590 in world space.
    EXPECT_EQ(ui().getBlockRect("nested", "bt10"), (Rect{230, 680, 60, 20}));
    EXPECT_THAT(get("bt10").getPosition(), isNear({-100, -50}));
    EXPECT_THAT(get("bt10").getWorldPosition(), isNear({260, 590}));
    EXPECT_FALSE(get("bt1").isVisible());
    EXPECT_TRUE(get("bt10").isInScreen());
}

TEST_F(Elements, AreFoundOnlyByTheirOwnKindAndWhileTheyBelong) {
    UIBase& form = show("nested");
    EXPECT_NE(form.find<UIButton>("bt2"), nullptr);
    EXPECT_EQ(form.find<UIButton>("bt1"), nullptr);
    EXPECT_EQ(form.findChildByIndex(-1, 3), nullptr);

    // The button row's "bt1" already belongs to "outer", so the form does not count it as an
    // element of its own.
    form.addElement(&get("bt1"));
    EXPECT_EQ(form.getElements().size(), 1);
    get("bt1").removeFromParent();
    EXPECT_EQ(form.find("bt1"), nullptr);

    get("outer").removeAllChildren();
    step();
    EXPECT_EQ(form.find("bt2"), nullptr);
    form.runEnterAction();
}

TEST_F(Elements, KeepTheirDistanceFromWhatTheyArePinnedTo) {
    // A display of 800 adds 80 to the design's width of 720: left pins stay at 360, centred ones
    // move by 40 and right ones by 80. In the same way a height of 1600 lifts top pins by 320,
    // from 640 to 960. A notch takes 70 off that again, except for the "edge" pin.
    const struct {
        Size display;
        bool notch;
        const char* element;
        Vec2 expected;
    } cases[] = {
        {{800, 1280}, false, "left-middle", {360, 640}},  {{800, 1280}, false, "centre-middle", {400, 640}},
        {{800, 1280}, false, "right-top", {440, 640}},    {{720, 1600}, false, "left-top", {360, 960}},
        {{720, 1600}, true, "left-top", {360, 890}},      {{720, 1600}, true, "left-top-edge", {360, 960}},
        {{720, 1600}, true, "centre-middle", {360, 800}}, {{720, 1600}, true, "right-bottom", {360, 640}},
    };
    for (const auto& pin : cases) {
        SCOPED_TRACE(pin.element);
        useDisplay(pin.display);
        ui().setNotchQuery([&pin] { return pin.notch; });
        show("pins");
        EXPECT_THAT(centreOf(pin.element), isNear(pin.expected));
        EXPECT_THAT(centreOf(pin.element + std::string(".child")), isNear(pin.expected + Vec2(10, -20)));
    }
}

TEST_F(Elements, CoverTheSameRectangleWhateverTheirAnchor) {
    const std::pair<std::string, Vec2> corners[] = {
        {"centre", {0, 0}},       {"top-left", {-100, 50}},     {"bottom-left", {-100, -50}},
        {"top-right", {100, 50}}, {"bottom-right", {100, -50}}, {"top", {0, 50}},
        {"bottom", {0, -50}},     {"left", {-100, 0}},          {"right", {100, 0}},
    };
    show("anchors");
    const Vec2 centre = centreOf("holder");
    for (const auto& [anchor, corner] : corners) {
        SCOPED_TRACE(anchor);
        auto& box = get<UIAniBox>("dot-" + anchor);
        EXPECT_THAT(box.getPosition(), isNear(corner));
        EXPECT_THAT(box.getTouchRectInWorldTransform().centre(), isNear(centre));
        EXPECT_THAT(box.getAniPlayer()->convertToWorldSpace({0, 0}), isNear(centre));
        // A new anchor moves the position to another corner of the same 200 by 100 rectangle, so
        // the result does not depend on the old anchor.
        box.setAnchorType(UIBase::UIAnchorType::TopRight);
        EXPECT_THAT(box.getPosition(), isNear({100, 50}));

        auto& label = get<UILabelBase>("caption-" + anchor);
        label.setString("Hi");
        const Size text = label.getInnerLabelContentSize();
        // This is the way from the text's middle to its anchored corner. For "top-left" it is
        // (-0.5, 0.5) times the text size, so a text of 40 by 20 has its middle 20 right of the
        // corner and 10 below it, inside the rectangle.
        const Vec2 inwards = corner / Vec2(200, 100) * text.toVec2();
        EXPECT_THAT(label.getBaseLabel()->convertToWorldSpace(text.centre()),
                    isNear(centre + corner - inwards));
    }
}

TEST_F(Elements, EnterFromTheirOriginAndLeaveTogether) {
    UIBase& form = show("nested");
    form.getEnterDoneDelegate() += note('I');
    form.getOutDoneDelegate() += note('O');
    // The entrance is started again after five frames. "bt10" must still end at its designed
    // place, however far the first entrance had moved it.
    step(5);
    form.runEnterAction();
    EXPECT_TRUE(get("bt10").hasAction(UIBase::kEnterActionTag));
    stepSeconds(1);
    EXPECT_THAT(centreOf("bt10"), isNear({260, 590}));

    form.runEnterAction();
    form.runOutAction();
    EXPECT_FALSE(get("bt10").hasAction(UIBase::kEnterActionTag));
    EXPECT_TRUE(get("outer").hasAction(UIBase::kOutActionTag));
    // No frame has passed since the out action began, so the out delegate does not wait for it to
    // end.
    EXPECT_EQ(heard, "IIO");

    ui().registerSkipEnterActionElement("nested", "outer");
    form.runEnterAction();
    // Skipping "outer" also keeps the elements inside it from entering.
    EXPECT_FALSE(get("bt10").hasAction(UIBase::kEnterActionTag));
}

TEST_F(Elements, RunAWrapperWithOrWithoutAnActionOfTheirOwn) {
    show("nested");
    const auto thenNote = [this](char letter) {
        return [this, letter](ActionPtr action) {
            return act::sequence(std::move(action), act::call([this, letter] { heard += letter; }));
        };
    };
    get("outer").runOutActionBy(thenNote('S'));
    get("bt1").runOutActionBy(thenNote('Q'));
    stepSeconds(1);
    // "bt1" started second but has no action to wait for, so its letter comes before that of
    // "outer".
    EXPECT_EQ(heard, "QS");
}

TEST_F(Elements, SwitchedOffSwallowTouchesUntilThePassAfterTheyAreSwitchedOn) {
    UIBase& form = show("buttons");
    listenTo(get("swapping"));
    form.setTouchEnable(false);
    // Switching off twice is undone by switching on once; the calls are not counted.
    form.setTouchEnable(false);
    tapOn("swapping");
    EXPECT_EQ(heard, "");

    form.setTouchEnable(true);
    EXPECT_TRUE(form.isTouchEnable());
    // The form reports itself as enabled at once, but touches get through only after this step.
    step();
    tapOn("swapping");
    EXPECT_EQ(heard, "BE");
}

TEST_F(Elements, StretchOverOrBetweenTwoOthers) {
    show("nested");
    stepSeconds(1);
    UIBase& bar = get("bt2");
    bar.alignWith(false, &get("bt10"), &get("bt1"));
    EXPECT_EQ(bar.getRectOnScreen(), (Rect{230, 600, 240, 80}));
    bar.alignWith(true, &get("bt1"), &get("bt10"));
    EXPECT_EQ(bar.getRectOnScreen(), (Rect{230, 600, 240, 170}));
}

} // namespace
} // namespace varnCore

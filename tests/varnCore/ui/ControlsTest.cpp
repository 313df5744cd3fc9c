/*
 * Tests sticks, a direction pad, a skill button and a slider, together with the registry where
 * sticks and buttons leave their state. The fixture sizes the registry and opens the form; the
 * tests then touch fixed points and read the registry, the callbacks or the drawn pictures. Each
 * simulated touch takes a frame, which matters for states that last one frame and for the gap
 * between taps.
 */
#include "ScreenTest.h"
#include "varnCore/component/ui/controllers/UIJoyStick.h"
#include "varnCore/component/ui/controllers/UISkillButton.h"
#include "varnCore/component/ui/controllers/UISlider.h"

namespace varnCore {
namespace {

using namespace engine;
using support::isNear;
using JoyState = ControlManager::JoyState;

class Controls : public ScreenTest {
protected:
    Controls() {
        // One stick and one button, so only index 0 is valid for either.
        controls.setControlCounts(1, 1);
        show("controls");
    }

    JoyState stick(ControlState state) const { return controls.getJoyState(0, state); }

    // Centres of the controls in design units. They must match the layout of the form, as touches
    // are aimed at them without looking the elements up.
    static constexpr Vec2 kStick{360, 640};
    static constexpr Vec2 kPad{360, 340};
    static constexpr Vec2 kSkill{360, 940};
    // Bound before the constructor body runs, which already uses it.
    ControlManager& controls = *ControlManager::getInstance();
};

TEST_F(Controls, AStickReportsItsAngleAndTheSquareOfItsPull) {
    // Degrees run clockwise from straight up and are cut to whole numbers: a pull of (170, 130)
    // points to 52.6 and gives 52. Strength is the squared share of the radius of 100, in percent,
    // so a pull of 50 gives 0.5 * 0.5 = 25, and pulls beyond the radius stay at 100.
    const struct {
        Vec2 pull;
        int degree;
        int strength;
    } cases[] = {
        {{0, 50}, 0, 25},    {{100, 0}, 90, 100},   {{0, -300}, 180, 100},
        {{-50, 0}, 269, 25}, {{170, 130}, 52, 100},
    };
    touch(TouchPhase::Began, kStick);
    for (const auto& [pull, degree, strength] : cases) {
        touch(TouchPhase::Moved, kStick + pull);
        EXPECT_EQ(stick(ControlState::Holding), (JoyState{true, degree, strength})) << pull;
    }
    // The knob needs some frames to arrive. It stops on the circle: (170, 130) is 214 long, and
    // cut to 100 it becomes (79.4, 60.7).
    step(20);
    EXPECT_THAT(get("stick").getChildren().back()->getPosition(), isNear(kStick + Vec2(79.4F, 60.7F), 0.1F));
}

TEST_F(Controls, AStickPulsesForOneFrameAndKeepsToItsFirstFinger) {
    // A tap far from the stick must not claim it, or the finger that follows would be ignored.
    tap({100, 100});
    touch(TouchPhase::Began, kStick + Vec2(0, 50));
    EXPECT_EQ(stick(ControlState::Began), (JoyState{true, 0, 25}));
    touch(TouchPhase::Began, kStick + Vec2(50, 0), 1);
    touch(TouchPhase::Ended, kStick + Vec2(50, 0), 1);
    // The two touches of finger 1 have let frames pass, so the pulse is gone, while the held state
    // still shows the pull of finger 0.
    EXPECT_EQ(stick(ControlState::Began), JoyState{});
    EXPECT_EQ(stick(ControlState::Holding), (JoyState{true, 0, 25}));

    touch(TouchPhase::Cancelled, kStick + Vec2(0, 50));
    EXPECT_EQ(stick(ControlState::Holding), JoyState{});
    // The end pulse carries the last angle and strength, also when the touch is cancelled, and is
    // cleared a frame later.
    EXPECT_EQ(stick(ControlState::Ended), (JoyState{true, 0, 25}));
    step();
    EXPECT_EQ(stick(ControlState::Ended), JoyState{});
}

TEST_F(Controls, AStickPairsTapsThatAreAtMostFifteenFramesApart) {
    get("stick").setTouchEnterCallback(note('B'));
    get("stick").setTouchDoubleCallback(note('D'));
    for (const int framesToNextTap : {16, 15, 2, 2, 2}) {
        tap(kStick);
        // The tap itself has used two frames, so this fills up the rest of the gap. Gaps of 16,
        // 15, 2 and 2 give B, B, BD, B, BD: 16 is too long, 15 just pairs, and a tap that
        // completed a pair does not start another. The last gap has no tap after it.
        step(framesToNextTap - 2);
    }
    EXPECT_EQ(heard, "BBBDBBD");
}

TEST_F(Controls, AOneFingerStickTakesOnlyItsCircleAndSwallowsThat) {
    auto* upper = add<UIJoyStick>("controls", "stick", *ui().getControl("controls", "stick"),
                                  UIJoyStick::TouchMode::OneFinger);
    upper->setTouchEnterCallback(note('U'));
    get("stick").setTouchEnterCallback(note('L'));
    // This point is 85 from the centre, inside the circle of 100, so the upper stick takes it and
    // the lower hears nothing. The next is 127 away, outside the circle, and falls through to the
    // lower one.
    tap(kStick + Vec2(60, 60));
    tap(kStick + Vec2(90, 90));
    EXPECT_EQ(heard, "UL");
}

TEST_F(Controls, APadLightsTheDirectionThatIsPulledHardEnough) {
    // Its pictures are drawn in the order down, left, up, right.
    const std::pair<Vec2, std::array<int, 4>> cases[] = {
        {{-20, 60}, {4, 6, 1, 2}}, {{20, 60}, {4, 6, 1, 2}}, {{60, 0}, {4, 6, 0, 2}},
        {{80, 0}, {4, 6, 0, 3}},   {{0, -60}, {5, 6, 0, 2}}, {{-60, 0}, {4, 7, 0, 2}},
    };
    // Gives the action of each picture after three frames. At rest they are 4, 6, 0 and 2, and a
    // lit picture shows the action one higher. The cast throws if the pad ever gets a child that
    // is not an animation.
    const auto actions = [this] {
        step(3);
        std::vector<int> shown;
        for (const Node* child : get("pad").getChildren()) {
            shown.push_back(dynamic_cast<const AniPlayer&>(*child).getPlayer()->getActionID());
        }
        return shown;
    };
    touch(TouchPhase::Began, kPad);
    for (const auto& [pull, expected] : cases) {
        touch(TouchPhase::Moved, kPad + pull);
        EXPECT_THAT(actions(), testing::ElementsAreArray(expected)) << pull;
    }
    touch(TouchPhase::Ended, kPad);
    EXPECT_THAT(actions(), testing::ElementsAre(4, 6, 0, 2));
}

TEST_F(Controls, TheRegistryDropsWhatItHasNoRecordForOrHearsWhileInactive) {
    // The first three calls arrive while the registry is active but name an index or a state
    // without a record. The two after `setActive(false)` have valid indices and are dropped only
    // because it is inactive.
    controls.setButtonState(1, ControlState::Holding, true);
    controls.setButtonState(0, ControlState::Released, true);
    controls.setJoyState(-1, ControlState::Began, true, 1, 1);
    controls.setActive(false);
    controls.setButtonState(0, ControlState::Holding, true);
    controls.setJoyState(0, ControlState::Holding, true, 1, 1);
    step();

    EXPECT_FALSE(controls.getButtonState(1, ControlState::Holding));
    EXPECT_FALSE(controls.getButtonState(0, ControlState::Holding));
    EXPECT_FALSE(controls.getButtonState(0, ControlState::Released));
    EXPECT_EQ(stick(ControlState::Holding), JoyState{});
}

TEST_F(Controls, ASkillButtonShowsWhatItsSourceSaysAndPassesTouchesOn) {
    auto& skill = get<UISkillButton>("skill");
    UISkillButton::SkillState state;
    // Holds `state` by reference, so the edits below reach the button when it next asks, without
    // setting the source again.
    skill.setStateSource([&state](UISkillButton*, UISkillButton::SkillState& wanted, int value) {
        EXPECT_EQ(value, 7);
        wanted = state;
    });
    // Counts quads whose top left corner is in the 120 by 120 square around the button. Pictures
    // drawn elsewhere on the form do not count, but neither would one whose corner is outside the
    // square.
    const auto picturesShown = [this] {
        step(2);
        return std::ranges::count_if(platform.graphics.getQuads(), [](const Quad& quad) {
            return Rect{kSkill.x - 60, kSkill.y - 60, 120, 120}.contains(quad.topLeft.position);
        });
    };
    EXPECT_EQ(picturesShown(), 1);
    state.ready = false;
    EXPECT_EQ(picturesShown(), 2);
    // Assigning a whole new state also puts `ready` back to its default, so the count of 12 alone
    // accounts for the two extra pictures.
    state = {.count = 12};
    EXPECT_EQ(picturesShown(), 3);
    state = {.overlay = {.classIndex = SceneCommonDataManager::getInstance()->getClassIDByName("token")}};
    EXPECT_EQ(picturesShown(), 2);

    listenTo(skill);
    tap(kSkill + Vec2(-30, 30));
    skill.setEnableUserTouch(false);
    tap(kSkill);
    EXPECT_EQ(heard, "BE");
}

TEST_F(Controls, ASliderStartsAsItsDataSaysAndCanBeSwitchedOff) {
    const Slider& slider = get<UISlider>("volume").getSlider();
    // The value from the form's data may exceed 100.
    EXPECT_EQ(slider.getPercent(), 150);
    render();
    EXPECT_THAT(pixelAt({445, 1140}), support::looksLike({128, 0, 0, 255}));

    tap({280, 1140});
    get("volume").setEnableUserTouch(false);
    // Would move the slider if it still took touches; the 20 left by the first tap shows that it
    // does not.
    tap({400, 1140});
    EXPECT_EQ(slider.getPercent(), 20);
}

} // namespace
} // namespace varnCore

/*
 * Drives buttons with simulated fingers and reads back which callbacks ran, how the buttons look
 * and where they stand. Most tests call `use`, which opens the form, makes the button write
 * letters into `heard` and stores its centre in `spot`; touches and frame steps then follow, and
 * the collected letters are compared, with B for began, E for ended and C for cancelled. The order
 * of touches and steps matters, because presses, pairing of taps and repeats depend on the frames
 * that have passed.
 */
#include "ScreenTest.h"
#include "varnCore/component/ui/buttons/UIButton.h"
#include "varnCore/component/ui/controllers/ControlManager.h"

namespace varnCore {
namespace {

using namespace engine;
using enum TouchPhase;
using support::isNear;

// Has to lie outside the buttons under test: moving here counts as leaving them, and a finger put
// down here touches none of them.
constexpr Vec2 kAway{10, 10};

class Buttons : public ScreenTest {
protected:
    // Opens the form afresh and measures the centre before anything has shrunk or moved the
    // button, so `spot` keeps the original place even when the button later moves.
    UIButton& use(const std::string& name) {
        show("buttons");
        auto& button = get<UIButton>(name);
        listenTo(button);
        spot = centreOf(button);
        return button;
    }

    Vec2 spot{};
};

TEST_F(Buttons, ShrinkWhileHeldAndRunTheirClickActionAfterTheCallback) {
    const UIButton& button = use("plain");
    touch(Began, spot);
    step(5);
    EXPECT_THAT(button.getScale(), isNear({0.7F, 0.7F}));
    // A release 39 units off in both directions still counts as on the button, so this is a click
    // and not a cancel.
    touch(Ended, spot + Vec2(39, 39));
    step(10);
    EXPECT_EQ(heard, "BE");
    EXPECT_THAT(button.getScale(), isNear({1, 1}));
    // The click action has moved the button 10 to the right of where it was measured.
    EXPECT_THAT(centreOf(button), isNear(spot + Vec2(10, 0)));
}

TEST_F(Buttons, ShowTheirPressedPictureInsteadOfShrinking) {
    const UIButton& button = use("swapping");
    const auto action = [&button] { return button.getAniPlayer()->getPlayer()->getActionID(); };
    const int normal = action();
    touch(Began, spot);
    step(5);
    EXPECT_NE(action(), normal);
    EXPECT_THAT(button.getScale(), isNear({1, 1}));
    touch(Cancelled, spot);
    EXPECT_EQ(action(), normal);
    EXPECT_EQ(heard, "BC");
}

TEST_F(Buttons, DoNotClickOnceTheFingerHasLeft) {
    use("plain");
    touch(Began, spot);
    touch(Moved, kAway);
    // Coming back does not revive the press: the cancel was reported on leaving, and the release
    // adds no E.
    touch(Moved, spot);
    touch(Ended, spot);
    EXPECT_EQ(heard, "BC");
}

TEST_F(Buttons, DoNotClickAfterScrollingUnlessThatIsIgnored) {
    UIButton& button = use("swapping");
    // The finger stays at one point while the button moves under it, as in a scrolled list. The
    // centre is measured again in each call because the last call left the button displaced. A
    // shift of 19 still clicks and one of 20 cancels.
    const auto tapWhileScrolling = [&](float distance) {
        const Vec2 point = centreOf(button);
        touch(Began, point);
        button.setPositionY(button.getPosition().y + distance);
        touch(Ended, point);
        return takeHeard();
    };
    EXPECT_EQ(tapWhileScrolling(19), "BE");
    EXPECT_EQ(tapWhileScrolling(20), "BC");
    ui().setIgnoreScrollCheck(true);
    EXPECT_EQ(tapWhileScrolling(20), "BE");
}

TEST_F(Buttons, RefuseTouchesUntilWhatHoldsThemBackIsOver) {
    UIButton& button = use("arriving");
    UIBase& form = *ui().getRunningForm();
    // Each entry switches one obstacle on with true and off with false. They run in order on the
    // same form, so an entry must leave the button usable for the next. "entering" has to be
    // first, since it needs the form to have only just been opened.
    const struct {
        const char* name;
        std::function<void(bool)> holdBack;
    } cases[] = {
        {"entering", [&](bool on) { on ? step() : stepSeconds(1); }},
        {"hidden", [&](bool on) { button.setVisible(!on); }},
        {"father hidden", [&](bool on) { form.setVisible(!on); }},
        {"switched off", [&](bool on) { button.setEnableUserTouch(!on); }},
        {"debouncing", [&](bool on) { on ? ui().setDebounceCounter(10) : step(10); }},
        {"second finger", [&](bool on) { touch(on ? Began : Ended, kAway, 7); }},
    };
    for (const auto& [name, holdBack] : cases) {
        holdBack(true);
        tap(spot);
        EXPECT_EQ(takeHeard(), "") << name;
        holdBack(false);
        tap(spot);
        EXPECT_EQ(takeHeard(), "BE") << name;
    }
}

TEST_F(Buttons, PairQuickTapsAndRepeatWhileHeld) {
    UIButton& button = use("swapping");
    button.setTouchDoubleCallback(note('D'));
    tap(spot);
    tap(spot);
    tap(spot);
    stepSeconds(0.3F);
    tap(spot);
    // The taps read BE, BDE, BE, BE. The second pairs with the first and uses it up, so the third
    // starts anew, and the fourth comes too late to pair with the third.
    EXPECT_EQ(takeHeard(), "BEBDEBEBE");

    // Without this wait the next touch could pair with the last tap and add a D.
    stepSeconds(0.3F);
    button.setTouchingCallback(note('h'));
    touch(Began, spot);
    step(11);
    touch(Ended, spot);
    // Twelve more frames after the release show that the repeat has stopped: the four h all come
    // from the eleven held frames.
    step(12);
    EXPECT_EQ(heard, "BhhhhE");
}

TEST_F(Buttons, ForAllFingersFollowTheFirstThatLandsOnThem) {
    UIButton& button = use("shared");
    // A finger that is already down elsewhere does not block this button. Finger 1 then owns the
    // press, and finger 2 is ignored both when it lands and when it lifts.
    touch(Began, kAway, 0);
    touch(Began, spot, 1);
    touch(Began, spot, 2);
    touch(Ended, spot, 2);
    EXPECT_EQ(heard, "B");
    touch(Ended, spot, 1);
    touch(Began, spot, 1);
    touch(Cancelled, spot, 1);
    touch(Began, spot, 1);
    touch(Moved, kAway, 1);
    touch(Ended, spot, 1);
    button.setTouchEnable(false);
    touch(Began, spot, 1);
    EXPECT_EQ(heard, "BEBCBC");
}

TEST_F(Buttons, ThatLeaveTheStageWhileHeldLetGo) {
    // The reference keeps the button alive while it has no father. Its removal reports the cancel,
    // so the later release finds no press to end, and once added again it clicks as before.
    const Ref<UIButton> button(&use("shared"));
    Node& father = *button->getParent();
    touch(Began, spot, 1);
    father.removeChild(button, false);
    touch(Ended, spot, 1);
    father.addChild(button);
    tap(spot);
    EXPECT_EQ(heard, "BCBE");
}

TEST_F(Buttons, ReportToTheControlManager) {
    ControlManager& controls = *ControlManager::getInstance();
    // No sticks and one button: only button 0 has a record to report into.
    controls.setControlCounts(0, 1);
    show("buttons");
    touch(Began, centreOf("reporting"));
    EXPECT_TRUE(controls.getButtonState(0, ControlState::Began));
    step(5);
    EXPECT_TRUE(controls.getButtonState(0, ControlState::Holding));
    touch(Ended, centreOf("reporting"));
    EXPECT_TRUE(controls.getButtonState(0, ControlState::Ended));
    EXPECT_FALSE(controls.getButtonState(0, ControlState::Holding));
}

} // namespace
} // namespace varnCore

/*
 * Turns touches into a pressed or released look, touch callbacks and a click action. initWith()
 * reads the element's data and attaches either a one-finger or an all-fingers listener, whose
 * handlers share press_ and, for all fingers, trackedFinger_. A press begins with show(pressed_)
 * and ends through letGo(), which shows released_ and clears both. A tick scheduled on demand
 * drives the holding callback and is the clock by which noteTap() recognises double taps.
 */
#include "varnCore/component/ui/buttons/UIButton.h"

#include "engine/actions/Actions.h"
#include "varnCore/component/ui/UIManager.h"
#include "varnCore/component/ui/controllers/ControlManager.h"

#include <algorithm>
#include <utility>

namespace varnCore {

using namespace engine;

namespace {

// The values count up from 3, so SwapAnimations is index 9, the tenth property, which is read only
// when isButtonControl is true.
enum class Property {
    PressAction = 3,
    ReleaseAction,
    MultiTouch,
    ControlIndex,
    ClickAction,
    Swallow,
    SwapAnimations
};

constexpr float kPressedScale = 0.7F;
constexpr float kFeedbackSeconds = 0.05F;
constexpr float kTickSeconds = 0.05F;
// Counted in ticks of 0.05 seconds, so two taps may lie about 0.2 seconds apart.
constexpr int kDoubleTapTicks = 4;

bool isDebouncing() {
    return UIManager::getInstance()->getDebounceCounter() > 0;
}

} // namespace

UIButton::UIButton(const std::string& formName, const std::string& elementName,
                   const UISourceControlData& control) {
    initWith({formName, elementName, control}, true);
}

void UIButton::initWith(const ElementData& data, bool isButtonControl) {
    UIAniBox::initWith(data, false);

    const auto identityIn = [&data](ElementData::Slot slot) {
        const ElementData::Animation animation = data.getAnimation(slot);
        return identityOf(UIManager::getInstance()->getAniFileNameByUIAniID(animation.id), animation.action);
    };
    pressed_ = {data.getInt(Property::PressAction), identityIn(ElementData::Slot::Second), kPressedScale};
    released_ = {data.getInt(Property::ReleaseAction), identityIn(ElementData::Slot::First), 1};
    clickAction_ = data.getInt(Property::ClickAction);
    const int swap = isButtonControl ? data.getInt(Property::SwapAnimations) : 0;
    swapsAnimations_ = swap == 1 || swap == 2;

    multiTouch_ = data.isOn(Property::MultiTouch);
    if (multiTouch_) {
        listenToAllFingers();
    } else {
        listenToOneFinger(data.isOn(Property::Swallow));
    }
    if (const int index = data.getInt(Property::ControlIndex); index >= 0) {
        reportToControlManager(index);
    }
}

void UIButton::listenToOneFinger(bool swallow) {
    TouchListener& listener = listenToTouches(swallow);
    listener.onBegan = [this](const Touch& touch) { return onTouchBegan(touch); };
    listener.onMoved = [this](const Touch& touch) { onTouchMoved(touch); };
    listener.onEnded = [this](const Touch& touch) { onTouchEnded(touch); };
    listener.onCancelled = [this](const Touch& touch) { onTouchCancel(touch); };
}

void UIButton::listenToAllFingers() {
    auto* listener = addListener<MultiTouchListener>();
    listener->onBegan = [this](std::span<const Touch> touches) { onTouchesBegan(touches); };
    listener->onMoved = [this](std::span<const Touch> touches) { onTouchesMoved(touches); };
    listener->onEnded = [this](std::span<const Touch> touches) { onTouchesEnded(touches); };
    listener->onCancelled = [this](std::span<const Touch> touches) {
        if (const Touch* touch = findTrackedFinger(touches)) {
            onTouchCancel(*touch);
        }
    };
}

void UIButton::reportToControlManager(int index) {
    const auto report = [index](ControlState state) {
        return [index, state](UIBase*) { ControlManager::getInstance()->setButtonState(index, state, true); };
    };
    // Ending and cancelling report alike: Holding is switched off first, then Ended is set, so a
    // press that slides off clears Holding too.
    const auto reportEnd = [index, ended = report(ControlState::Ended)](UIBase* button) {
        ControlManager::getInstance()->setButtonState(index, ControlState::Holding, false);
        ended(button);
    };
    setTouchEnterCallback(report(ControlState::Began));
    setTouchingCallback(report(ControlState::Holding));
    setTouchDoubleCallback(report(ControlState::DoubleTap));
    setTouchEndCallback(reportEnd);
    setTouchCancelCallback(reportEnd);
}

void UIButton::setTouchEnable(bool enable) {
    // The all-fingers handlers check their own flag, and only when a press begins, so disabling
    // the button midway lets the current press finish.
    if (multiTouch_) {
        multiTouchEnabled_ = enable;
    } else {
        UIBase::setTouchEnable(enable);
    }
}

void UIButton::onExit() {
    // Off stage, the finger's lifting would never be heard.
    if (press_.isHeld()) {
        onTouchCancel({});
    }
    UIAniBox::onExit();
}

// Holding and double taps

void UIButton::setTouchingCallback(ElementCallback callback) {
    UIBase::setTouchingCallback(std::move(callback));
    startTicking();
}

void UIButton::setTouchDoubleCallback(ElementCallback callback) {
    UIBase::setTouchDoubleCallback(std::move(callback));
    startTicking();
}

void UIButton::startTicking() {
    // Both callbacks share one tick, and setting them again must not schedule another.
    if (!std::exchange(ticking_, true)) {
        schedule("tick", kTickSeconds, [this](float dt) { update(dt); });
    }
}

void UIButton::update(float /*dt*/) {
    // Counts on while nothing is held, since noteTap() measures the gap between presses.
    ++tickCount_;
    if (press_.isHeld()) {
        fireTouchCallback(TouchEvent::Touching);
    }
}

void UIButton::noteTap() {
    if (!hasTouchCallback(TouchEvent::Double)) {
        return;
    }
    // Presses at ticks 10 and 13 are 3 apart and make a double tap; the next press then counts as
    // a first one, so three quick taps fire once. Presses at 10 and 15 are 5 apart, too far, and
    // the one at 15 becomes the new first tap.
    const bool isSecond = !awaitsFirstTap_ && tickCount_ - firstTapTick_ <= kDoubleTapTicks;
    awaitsFirstTap_ = isSecond;
    firstTapTick_ = tickCount_;
    if (isSecond) {
        fireTouchCallback(TouchEvent::Double);
    }
}

// Feedback

void UIButton::show(const Feedback& feedback) {
    // Ends the opposite look before it can compete, along with every other action running on the
    // button. An action id of 0 is a real action; only negative ids fall through to the animation
    // or the scale.
    stopAllActions();
    if (feedback.action >= 0) {
        runAction(controlAction(feedback.action));
    } else if (swapsAnimations_) {
        setAnimationID(feedback.animation);
    } else {
        runAction(act::scaleTo(kFeedbackSeconds, feedback.scale));
    }
}

void UIButton::letGo() {
    // The released look follows only a press that is still held, so a lift after sliding off does
    // not show it twice.
    if (press_.isHeld()) {
        show(released_);
    }
    press_.end();
    trackedFinger_ = kNoFinger;
}

bool UIButton::isInside(const Touch& touch) const {
    return getTouchRectInWorldTransform().contains(touch.location);
}

// One finger

bool UIButton::onTouchBegan(const Touch& touch) {
    if (!acceptsTouches() || touch.id != 0 || isDebouncing() || isEnteringOrLeaving() || !isInside(touch)) {
        return false;
    }
    press_.begin(*this);
    fireTouchCallback(TouchEvent::Enter);
    show(pressed_);
    noteTap();
    return true;
}

void UIButton::onTouchMoved(const Touch& touch) {
    if (!isInside(touch)) {
        onTouchCancel(touch);
    }
}

void UIButton::onTouchEnded(const Touch& touch) {
    // Read before letGo() clears it; isClick() still works afterwards because Press::end() keeps
    // the recorded origin. A finger that slid off and came back may pass isClick() but is no
    // longer held, so its lift fires neither End nor Cancel.
    const bool wasHeld = press_.isHeld();
    letGo();
    if (!press_.isClick(*this, touch)) {
        fireTouchCallback(TouchEvent::Cancel);
    } else if (wasHeld && !isDebouncing()) {
        fireTouchCallback(TouchEvent::End);
        // Has to start after letGo(), whose show() stops all actions.
        runAction(controlAction(clickAction_));
        UIManager::getInstance()->setDebounceCounter(0);
    }
}

void UIButton::onTouchCancel(const Touch& /*touch*/) {
    letGo();
    fireTouchCallback(TouchEvent::Cancel);
}

// All fingers

const Touch* UIButton::findTrackedFinger(std::span<const Touch> touches) const {
    // The result points into the caller's span, so it must not be kept beyond the handler.
    const auto found = std::ranges::find(touches, trackedFinger_, &Touch::id);
    return found != touches.end() ? &*found : nullptr;
}

void UIButton::onTouchesBegan(std::span<const Touch> touches) {
    const auto inside = std::ranges::find_if(touches, [this](const Touch& touch) { return isInside(touch); });
    // While one finger is tracked, others landing on the button are ignored and cannot restart the
    // press.
    if (!acceptsTouches() || !multiTouchEnabled_ || trackedFinger_ != kNoFinger || inside == touches.end()) {
        return;
    }
    trackedFinger_ = inside->id;
    press_.begin(*this);
    show(pressed_);
    fireTouchCallback(TouchEvent::Enter);
    noteTap();
}

void UIButton::onTouchesMoved(std::span<const Touch> touches) {
    // Sliding off clears trackedFinger_, so the later moves and the lift of that finger find no
    // match here.
    if (const Touch* touch = findTrackedFinger(touches)) {
        onTouchMoved(*touch);
    }
}

void UIButton::onTouchesEnded(std::span<const Touch> touches) {
    if (const Touch* touch = findTrackedFinger(touches)) {
        // The callback runs while the button still counts as held; letGo() follows.
        fireTouchCallback(isInside(*touch) ? TouchEvent::End : TouchEvent::Cancel);
        letGo();
    }
}

} // namespace varnCore

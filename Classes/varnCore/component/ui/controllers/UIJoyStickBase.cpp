/*
 * Turns one finger's touches into a pull, held as a target point within a circle round a centre,
 * and into touch callbacks. Both listeners lead to grab, pull and lift, and finger_ holds the id
 * of the touch that owns the stick, so other fingers are ignored until it is lifted. Degree and
 * strength are computed from the target on demand, so the target has to be set before a callback
 * fires. A subclass calls initStick first and then tick at a steady rate, since double taps are
 * measured in ticks.
 */
#include "varnCore/component/ui/controllers/UIJoyStickBase.h"

#include "varnCore/component/core/Tools.h"
#include "varnCore/component/ui/data/ElementData.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace varnCore {

using namespace engine;

namespace {

enum class Property { EnterAction = 1, OutAction, JoystickIndex };

/// Rounded as the readers of the reports expect: straight left is 269.
constexpr float kDegreesPerRadian = 180 / 3.14F;

/// A target on the rim must not report 99 for a rounding error.
constexpr float kStrengthTolerance = 0.01F;

} // namespace

void UIJoyStickBase::initStick(const ElementData& data) {
    initLayout(data);
    initActions(data, Property::EnterAction, Property::OutAction);

    const Rect rect = data.getRect();
    radius_ = rect.width / 2;
    centre_ = target_ = Tools::ConvertPointToGL(rect.origin() + glm::trunc(rect.size().centre()));
    settleAt({0, 0});
    setContentSize({rect.width, rect.width});
    setVisible(true);
    Active();
    if (const int index = data.getInt(Property::JoystickIndex); index >= 0) {
        reportToControlManager(index);
    }
}

void UIJoyStickBase::addAtCentre(Node* node) {
    if (node != nullptr) {
        node->setPosition(centre_);
        addChild(node);
    }
}

// A finger still down when the element leaves the scene is lifted here, so that the end callback
// runs and the Holding record is cleared.
void UIJoyStickBase::onExit() {
    if (finger_) {
        lift(*finger_);
    }
    UIBase::onExit();
}

float UIJoyStickBase::getDegree() const {
    // With x before y, zero lies straight up and the angle grows clockwise. The left half comes
    // out negative and is shifted by 360 below. A target at the centre gives 0.
    const float degree = std::atan2(target_.x - centre_.x, target_.y - centre_.y) * kDegreesPerRadian;
    return degree < 0 ? degree + 360 : degree;
}

float UIJoyStickBase::getStrength() const {
    const float share = radius_ > 0 ? glm::distance(target_, centre_) / radius_ : 0;
    // Squaring makes small pulls weigh little: half the radius gives 25, and 70 percent of it
    // gives 49.
    const float strength = share * share * 100;
    return strength > 100 - kStrengthTolerance ? 100 : strength;
}

void UIJoyStickBase::reportToControlManager(int index) {
    const auto report = [this, index](ControlState state) {
        ControlManager::getInstance()->setJoyState(index, state, true, static_cast<int>(getDegree()),
                                                   static_cast<int>(getStrength()));
    };
    setTouchDoubleCallback([report](UIBase*) { report(ControlState::DoubleTap); });
    setTouchingCallback([report](UIBase*) { report(ControlState::Holding); });
    setTouchEnterCallback([report](UIBase*) {
        report(ControlState::Began);
        report(ControlState::Holding);
    });
    setTouchEndCallback([report, index](UIBase*) {
        // Holding is cleared without a pull. Ended still carries one in the all-fingers mode,
        // while in the one-finger mode the target is already back at the centre and 0 and 0 are
        // reported.
        ControlManager::getInstance()->setJoyState(index, ControlState::Holding, false, 0, 0);
        report(ControlState::Ended);
    });
}

void UIJoyStickBase::Active() {
    if (std::exchange(active_, true)) {
        return;
    }
    if (mode_ == TouchMode::OneFinger) {
        listenToOneFinger();
    } else {
        listenToAllFingers();
    }
}

void UIJoyStickBase::listenToOneFinger() {
    TouchListener& listener = listenToTouches(true);
    listener.onBegan = [this](const Touch& touch) {
        const bool taken = !finger_ && glm::length(getOffset(touch)) <= radius_;
        if (taken) {
            grab(touch);
        }
        return taken;
    };
    listener.onMoved = [this](const Touch& touch) { pull(touch); };
    listener.onEnded = listener.onCancelled = [this](const Touch& touch) { lift(touch.id); };
}

void UIJoyStickBase::listenToAllFingers() {
    const auto forEach = [](auto handle) {
        return [handle](std::span<const Touch> touches) { std::ranges::for_each(touches, handle); };
    };
    auto* listener = addListener<MultiTouchListener>();
    listener->onBegan = forEach([this](const Touch& touch) {
        // The whole square counts here, corners included, where the one-finger mode demands the
        // circle. With a radius of 100, a touch at an offset of (80, 80) is about 113 away; it is
        // taken, and pull brings its target back to the rim.
        const Rect square{-radius_, -radius_, 2 * radius_, 2 * radius_};
        if (!finger_ && isInTouchGroup() && square.contains(getOffset(touch))) {
            setVisible(true);
            grab(touch);
        }
    });
    listener->onMoved = forEach([this](const Touch& touch) { pull(touch); });
    listener->onEnded = listener->onCancelled = forEach([this](const Touch& touch) { lift(touch.id); });
}

Vec2 UIJoyStickBase::getOffset(const Touch& touch) const {
    return convertToNodeSpace(touch.location) - centre_;
}

void UIJoyStickBase::grab(const Touch& touch) {
    finger_ = touch.id;
    pull(touch);
    fireTouchCallback(TouchEvent::Enter);
    noteTap();
}

void UIJoyStickBase::pull(const Touch& touch) {
    if (finger_ == touch.id) {
        const Vec2 offset = getOffset(touch);
        target_ = centre_ + (glm::length(offset) > radius_ ? glm::normalize(offset) * radius_ : offset);
    }
}

void UIJoyStickBase::lift(int finger) {
    if (finger_ != finger) {
        return;
    }
    // The finger is cleared before the callback, so isTouching() is already false inside it.
    finger_.reset();
    // With all fingers, the end callback still sees where the stick was let go.
    if (mode_ == TouchMode::OneFinger) {
        target_ = centre_;
    }
    fireTouchCallback(TouchEvent::End);
    target_ = centre_;
}

void UIJoyStickBase::noteTap() {
    if (!hasTouchCallback(TouchEvent::Double)) {
        return;
    }
    // With 15 ticks allowed, a first tap at tick 100 pairs with one at 115, whereas one at 116
    // becomes the new first tap. A completed pair is forgotten, so a third quick tap starts over.
    if (firstTapTick_ && tickCount_ - *firstTapTick_ <= doubleTapTicks_) {
        firstTapTick_.reset();
        fireTouchCallback(TouchEvent::Double);
    } else {
        firstTapTick_ = tickCount_;
    }
}

void UIJoyStickBase::tick() {
    ++tickCount_;
    if (isTouching()) {
        fireTouchCallback(TouchEvent::Touching);
    }
}

} // namespace varnCore

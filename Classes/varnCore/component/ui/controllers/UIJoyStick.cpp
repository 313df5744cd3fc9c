/*
 * Draws a pad picture and a knob, and lets the knob chase the target that the base class takes
 * from the finger. Each frame moves the knob first and then ticks the base, which fires the
 * touching callback and counts time for double taps.
 */
#include "varnCore/component/ui/controllers/UIJoyStick.h"

#include "varnCore/component/animation/AniPlayer.h"
#include "varnCore/component/ui/UIManager.h"
#include "varnCore/component/ui/data/ElementData.h"

namespace varnCore {
namespace {

constexpr int kAllFingersDoubleTapTicks = 15;
constexpr int kOneFingerDoubleTapTicks = 19;

/// The share of its way to the target that the knob covers in a frame.
constexpr float kKnobFollowRate = 0.5F;

} // namespace

UIJoyStick::UIJoyStick(const std::string& formName, const std::string& elementName,
                       const UISourceControlData& control, TouchMode mode)
    : CreateT(mode, mode == TouchMode::AllFingers ? kAllFingersDoubleTapTicks : kOneFingerDoubleTapTicks) {
    initWith(ElementData(formName, elementName, control));
}

void UIJoyStick::initWith(const ElementData& data) {
    // This sets the centre at which addAtCentre places both pictures, so it has to come first.
    initStick(data);
    addAtCentre(data.createPlayer(ElementData::Slot::First, ElementData::Loops::WithSequence));
    knob_ = data.createPlayer(ElementData::Slot::Second, ElementData::Loops::WithSequence);
    addAtCentre(knob_);
    scheduleUpdate();
}

void UIJoyStick::update(float /*dt*/) {
    if (knob_ != nullptr) {
        // Half of the remaining way is covered each frame: 40 units become 20, then 10, then 5.
        // After a lift the target is the centre, so the same step brings the knob home.
        knob_->setPosition(knob_->getPosition() + (getTarget() - knob_->getPosition()) * kKnobFollowRate);
    }
    tick();
}

bool UIJoyStick::isInTouchGroup() const {
    return (UIManager::getInstance()->getTouchGroupMask() & 1) != 0;
}

} // namespace varnCore

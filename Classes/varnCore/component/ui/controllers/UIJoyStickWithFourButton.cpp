/*
 * Shows four pictures, each of which switches between an idle and a lit action as the finger pulls
 * into its sector. A direction's settings and action numbers are worked out from its index. A
 * timer calls update(), which chooses the actions and then ticks the base, so the double-tap
 * limits here count timer steps and not frames.
 */
#include "varnCore/component/ui/controllers/UIJoyStickWithFourButton.h"

#include "varnCore/component/animation/AniPlayer.h"
#include "varnCore/component/ui/data/ElementData.h"

#include <cmath>

namespace varnCore {
namespace {

/// Those of direction 0. Centre and half width come in four pairs, then follow the four thresholds.
enum class Property { Centre = 4, HalfWidth, Threshold = 12 };

// At 0.05 seconds a tick, the two limits come to 0.2 and 0.35 seconds.
constexpr int kAllFingersDoubleTapTicks = 4;
constexpr int kOneFingerDoubleTapTicks = 7;
constexpr float kTickInterval = 0.05F;
constexpr int kDrawingOrder[] = {2, 3, 0, 1};

Property after(Property first, int steps) {
    return static_cast<Property>(static_cast<int>(first) + steps);
}

} // namespace

UIJoyStickWithFourButton::UIJoyStickWithFourButton(const std::string& formName,
                                                   const std::string& elementName,
                                                   const UISourceControlData& control, TouchMode mode)
    : CreateT(mode, mode == TouchMode::AllFingers ? kAllFingersDoubleTapTicks : kOneFingerDoubleTapTicks) {
    initWith(ElementData(formName, elementName, control));
}

void UIJoyStickWithFourButton::initWith(const ElementData& data) {
    initStick(data);
    for (const int index : kDrawingOrder) {
        directions_[index] = readDirection(data, index);
        addAtCentre(directions_[index].player);
    }
    schedule("tick", kTickInterval, [this](float dt) { update(dt); });
}

// For index 3 the centre is property 10, the half width 11 and the threshold 15. With 20 as the
// element's action, its idle action is 26 and its lit one 27.
UIJoyStickWithFourButton::Direction UIJoyStickWithFourButton::readDirection(const ElementData& data,
                                                                            int index) {
    ElementData::Animation idle = data.getAnimation(ElementData::Slot::First);
    idle.action += 2 * index;
    return {.player = ElementData::createPlayer(idle, ElementData::Loops::WithSequence),
            .idleAction = idle.action,
            .centre = data.getFloat(after(Property::Centre, 2 * index)),
            .halfWidth = data.getFloat(after(Property::HalfWidth, 2 * index)),
            .threshold = data.getFloat(after(Property::Threshold, index)),
            .wraps = index == 0};
}

bool UIJoyStickWithFourButton::Direction::covers(float degree) const {
    // With centre 0 and half width 45, this covers the degrees above 315 and those below 45.
    if (wraps) {
        return degree > 360 - centre - halfWidth || degree < centre + halfWidth;
    }
    // The bounds themselves are excluded: centre 90 with half width 45 runs from just above 45 to
    // just below 135.
    return std::abs(degree - centre) < halfWidth;
}

void UIJoyStickWithFourButton::update(float /*dt*/) {
    for (const Direction& direction : directions_) {
        // The threshold is on the squared scale of getStrength(), so 25 asks for a pull of half
        // the radius.
        const bool lit =
            isTouching() && direction.covers(getDegree()) && getStrength() >= direction.threshold;
        if (direction.player != nullptr && direction.player->getPlayer() != nullptr) {
            direction.player->getPlayer()->setActionID(direction.idleAction + (lit ? 1 : 0), false);
        }
    }
    tick();
}

} // namespace varnCore

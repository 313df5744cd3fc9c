/*
 * Runs a tutorial step that is driven by a drag. enter() puts up the mask, holes, bubble and hand,
 * and the touch handlers then decide when to take them down and post the step's ending. The
 * handlers keep their state in the overlay: its touch lock marks a gesture that does not count,
 * and its swallow flag is set while touches are refused.
 */
#include "engine/Services.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Scheduler.h"
#include "varnCore/component/core/Tools.h"
#include "varnCore/component/teach/StepKinds.h"
#include "varnCore/component/teach/TeachProps.h"
#include "varnCore/component/teach/UITeachLayerBase.h"

namespace varnCore {

using namespace engine;
using namespace teachProps;

namespace {

// Positions in the step's data, so renumbering them would misread existing steps. The numbers 8,
// 9, 11, 12, 17 and 18 are missing because the ActionFields pairs below use them.
enum Field {
    kWaitsForRelease = 0,
    kMustStayInside = 1,
    kStart = 2,
    kGoal = 3,
    kDims = 4,
    kMaskOpacity = 5,
    kAlphaThreshold = 6,
    kStartHoleImage = 7,
    kGoalHoleImage = 10,
    kHandAnimation = 13,
    kHandTravels = 14,
    kTravelTime = 15,
    kHandOffset = 16,
    kLeastFrames = 19,
    kBubbleFields = 21,
};
constexpr ActionFields kStartHoleActions{8, 9};
constexpr ActionFields kGoalHoleActions{11, 12};
constexpr ActionFields kHandActions{17, 18};

// Short enough to look like a jump, so that the hand is seen to travel from start to goal and not
// back.
constexpr float kHandReturnTime = 0.01F;

Vec2 handOver(const TeachStep& step, Field area) {
    return step.rect(area).centre() + step.point(kHandOffset);
}

// The moves go to absolute points, so they are converted here, while showHand() is given the
// hand's first place unconverted.
ActionPtr handTravel(const TeachStep& step) {
    return act::repeatForever(
        act::sequence(act::moveTo(step.decimal(kTravelTime), Tools::ConvertPointToGL(handOver(step, kGoal))),
                      act::moveTo(kHandReturnTime, Tools::ConvertPointToGL(handOver(step, kStart)))));
}

void enter(const TeachStep& step) {
    // Locked from the beginning; within this kind only a press on the start rectangle opens it.
    step.overlay.setTouchCallBackLocked(true);
    step.overlay.getClippingNode().setAlphaThreshold(step.decimal(kAlphaThreshold));
    if (step.isOn(kDims)) {
        showMask(step, kMaskOpacity);
        showHole(step, kFirstHole, kStartHoleImage, kStartHoleActions, step.rect(kStart));
        showHole(step, kSecondHole, kGoalHoleImage, kGoalHoleActions, step.rect(kGoal));
    }
    showBubble(step, kBubbleFields);
    showHand(step, kHandAnimation, kHandActions, handOver(step, kStart),
             step.isOn(kHandTravels) ? handTravel(step) : nullptr);
}

void removeProps(const TeachStep& step) {
    removeHole(step, kFirstHole, kStartHoleActions);
    removeHole(step, kSecondHole, kGoalHoleActions);
    removeBubble(step, kBubbleFields);
    removeHand(step, kHandActions);
}

bool isTooEarly(const TeachStep& step) {
    return step.overlay.getStepFrames() < step.number(kLeastFrames);
}

// Even a refused press answers true. The lock, and not the result, tells drag() and release()
// about the refusal.
bool press(const TeachStep& step, const Touch& touch) {
    const bool refused = isTooEarly(step) || !isOver(step.rect(kStart), touch);
    step.overlay.setTouchCallBackLocked(refused);
    step.overlay.setSwallowTouches(refused);
    return true;
}

void drag(const TeachStep& step, const Touch& touch) {
    step.overlay.setSwallowTouches(isTooEarly(step));
    if (isTooEarly(step)) {
        return;
    }
    const bool atGoal = isOver(step.rect(kGoal), touch);
    // Coming back inside does not undo this lock. One move seen outside both rectangles spoils the
    // gesture until the next accepted press.
    if (step.isOn(kMustStayInside) && !atGoal && !isOver(step.rect(kStart), touch)) {
        step.overlay.setTouchCallBackLocked(true);
    }
    if (!step.isOn(kWaitsForRelease) && atGoal && !step.overlay.isTouchCallBackLocked()) {
        removeProps(step);
        // Locked before the ending is posted, so that neither a further move nor the release of
        // this same touch posts it again.
        step.overlay.setTouchCallBackLocked(true);
        scheduler().post(step.ending());
    }
}

void release(const TeachStep& step, const Touch& /*touch*/) {
    step.overlay.setSwallowTouches(isTooEarly(step));
    if (isTooEarly(step)) {
        return;
    }
    removeProps(step);
    if (!step.overlay.isTouchCallBackLocked()) {
        scheduler().post(step.ending());
    }
}

} // namespace

TeachSourceTypeCallBackData makeDragKind(int type) {
    return {.type = type,
            .onTouchBeganCallBack_ = press,
            .onTouchMovedCallBack_ = drag,
            .onTouchEndedCallBack_ = release,
            .onEnter_ = enter};
}

} // namespace varnCore

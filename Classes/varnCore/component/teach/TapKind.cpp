/*
 * Runs a tutorial step that asks for a tap on a target area. The area is looked up anew for each
 * event, so a target that moves is followed. press() leaves its verdict in the overlay's touch
 * lock, and release() needs both that verdict and its own hit to finish the step. A step with a
 * timed frame can also act by itself from the update callback.
 */
#include "engine/Services.h"
#include "engine/scene/Director.h"
#include "varnCore/component/core/Tools.h"
#include "varnCore/component/teach/StepKinds.h"
#include "varnCore/component/teach/TeachProps.h"
#include "varnCore/component/teach/UITeachLayerBase.h"

namespace varnCore {

using namespace engine;
using namespace teachProps;

namespace {

// Field numbers in the step's data. Field 0 is left to findTarget, and 5, 6, 9 and 10 belong to
// the ActionFields pairs below.
enum Field {
    kDims = 1,
    kMaskOpacity = 2,
    kHoleImage = 3,
    kAlphaThreshold = 4,
    kHandAnimation = 7,
    kHandOffset = 8,
    kLeastFrames = 11,
    kTimedFrame = 12,
    kBubbleFields = 13,
    kLetsThrough = 23,
};
constexpr ActionFields kHoleActions{5, 6};
constexpr ActionFields kHandActions{9, 10};

// A player who is still tapping away at the game must not skip the step unread.
constexpr int kDeafFrames = 60;

void enter(const TeachStep& step, const TapTarget& target) {
    step.overlay.setTouchCallBackLocked(true);
    step.overlay.getClippingNode().setAlphaThreshold(step.decimal(kAlphaThreshold));
    if (step.isOn(kDims)) {
        showMask(step, kMaskOpacity);
        showHole(step, kFirstHole, kHoleImage, kHoleActions, target.area);
    }
    showBubble(step, kBubbleFields, target.bubbleShift);
    showHand(step, kHandAnimation, kHandActions, target.area.centre() + step.point(kHandOffset));
}

void finish(const TeachStep& step) {
    removeHole(step, kFirstHole, kHoleActions);
    removeBubble(step, kBubbleFields);
    removeHand(step, kHandActions);
    // Posted rather than called, so the handler that got here returns before the step changes.
    scheduler().post(step.ending());
}

void gate(const TeachStep& step, bool counts) {
    step.overlay.setTouchCallBackLocked(!counts);
    // A touch that does not count is always swallowed. One that counts is passed on only if the
    // step lets it through.
    step.overlay.setSwallowTouches(!counts || !step.isOn(kLetsThrough));
}

bool press(const TeachStep& step, const Rect& area, const Touch& touch) {
    // Presses up to and including frame 60 are refused, and frame 61 is the first to be accepted.
    if (step.overlay.getStepFrames() <= kDeafFrames) {
        touch.stopPropagation();
        return false;
    }
    gate(step, isOver(area, touch));
    return true;
}

void release(const TeachStep& step, const Rect& area, const Touch& touch) {
    // The lock still holds the verdict of press() here and must be read before gate() overwrites
    // it. A finger that lands elsewhere and slides onto the target therefore does not count.
    const bool counts = isOver(area, touch) && !step.overlay.isTouchCallBackLocked();
    gate(step, counts);
    if (counts && step.overlay.getStepFrames() >= step.number(kLeastFrames)) {
        finish(step);
    }
}

bool isTimeUp(const TeachStep& step) {
    // Tests for equality, so the step does not act again on later frames. Zero or less turns the
    // timer off.
    return step.number(kTimedFrame) > 0 && step.number(kTimedFrame) == step.overlay.getStepFrames();
}

void actForThePlayer(const TeachStep& step, const Rect& area) {
    // If the step lets taps through, the game has to receive one too, so a tap is fed to the input
    // instead of only ending the step.
    if (step.isOn(kLetsThrough)) {
        director().getInput().feedTap(Tools::ConvertPointToGL(area.origin()));
    } else {
        finish(step);
    }
}

} // namespace

TeachSourceTypeCallBackData makeTapKind(int type,
                                        const std::function<TapTarget(const TeachStep&)>& findTarget) {
    // Each callback holds its own copy of findTarget, because the parameter is a reference that
    // may be gone when the callbacks run.
    return {
        .type = type,
        .onTouchBeganCallBack_ =
            [findTarget](const TeachStep& step, const Touch& touch) {
                return press(step, findTarget(step).area, touch);
            },
        .onTouchEndedCallBack_ =
            [findTarget](const TeachStep& step, const Touch& touch) {
                release(step, findTarget(step).area, touch);
            },
        .onUpdateCallBack_ =
            [findTarget](const TeachStep& step, float /*dt*/) {
                if (isTimeUp(step)) {
                    actForThePlayer(step, findTarget(step).area);
                }
            },
        .onEnter_ = [findTarget](const TeachStep& step) { enter(step, findTarget(step)); },
    };
}

} // namespace varnCore

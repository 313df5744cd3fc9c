// The three kinds that only block touches for a while, and the registration of all five.

#include "engine/actions/Actions.h"
#include "varnCore/component/editorData/TovoActionDataManager.h"
#include "varnCore/component/teach/StepKinds.h"
#include "varnCore/component/teach/TeachManager.h"
#include "varnCore/component/teach/TeachProps.h"
#include "varnCore/component/teach/UITeachLayerBase.h"

#include <algorithm>

namespace varnCore {

using namespace engine;
using namespace teachProps;

namespace {

enum Kind { kTap, kDrag, kWait, kAnimateMask, kBringMask };

constexpr int kTapArea = 0;
constexpr int kWaitFrames = 0;
constexpr int kWaitFirstAction = 1;
constexpr int kWaitLastAction = 2;
constexpr int kMaskAction = 0;

void blockTouches(const TeachStep& step) {
    step.overlay.setTouchCallBackLocked(true);
    step.overlay.setSwallowTouches(true);
}

/// Without a mask or an action the step ends at once.
void endAfterAction(const TeachStep& step, Node* mask, int actionField) {
    TovoActionDataManager& actions = *TovoActionDataManager::getInstance();
    if (mask == nullptr || !actions.hasControlAction(step.action(actionField))) {
        step.ending()();
        return;
    }
    actions.runActionByNodeBy(mask, step.action(actionField), [&step](ActionPtr action) {
        return act::sequence(std::move(action), act::call(step.ending()));
    });
}

void beginWait(const TeachStep& step) {
    blockTouches(step);
    TovoActionDataManager::getInstance()->runActionByNode(findMask(step), step.action(kWaitFirstAction));
}

void wait(const TeachStep& step, float /*dt*/) {
    // A step that an update starts first sees frame 1, so a wait for frame 0 would block the game for good.
    if (step.overlay.getStepFrames() == std::max(step.number(kWaitFrames), 1)) {
        endAfterAction(step, findMask(step), kWaitLastAction);
    }
}

void animateMask(const TeachStep& step) {
    blockTouches(step);
    endAfterAction(step, findMask(step), kMaskAction);
}

void bringMask(const TeachStep& step) {
    takeMask(step);
    animateMask(step);
}

void add(TeachSourceTypeCallBackData kind) {
    const int type = kind.type;
    TeachManager::getInstance()->registerTeachSourceTypeCallBack(type, std::move(kind));
}

} // namespace

void registerUIDefaultTeachType() {
    add(makeTapKind(kTap, [](const TeachStep& step) { return TapTarget{step.rect(kTapArea)}; }));
    add(makeDragKind(kDrag));
    add({.type = kWait, .onUpdateCallBack_ = wait, .onEnter_ = beginWait});
    add({.type = kBringMask, .onEnter_ = bringMask});
    add({.type = kAnimateMask, .onEnter_ = animateMask});
}

} // namespace varnCore

/*
 * Provides a tutorial step kind whose tap target is looked up by form and element name.
 * makeTapElementKind() hands findElement over as the function that turns a step into an area.
 */
#include "game/state/Tutorials.h"

#include "game/state/GameManager.h"
#include "varnCore/component/teach/StepKinds.h"
#include "varnCore/component/ui/UIManager.h"

namespace varn {

using namespace engine;
using namespace varnCore;

namespace {

constexpr int kTapElementKind = 5;
constexpr int kFormField = 24;
constexpr int kElementField = 25;

TapTarget findElement(const TeachStep& step) {
    Rect area = UIManager::getInstance()->getBlockRect(step.text(kFormField), step.text(kElementField));
    const Size margin = gameManager().getReduceScreenSize();
    area.x += margin.width;
    // The margin is added to x but taken from y, and the returned offset carries the same signs.
    area.y -= margin.height;

    // On a tablet the map's buttons stand further right.
    const bool isOnMap = step.tutorial == tutorial::kPower || step.tutorial == tutorial::kMiniGameButton;
    if (isOnMap && gameManager().getGlimboName() == kPadLayout) {
        // A third of the element's own width: one 90 wide moves by 30.
        area.x += area.width / 3;
    }
    return {area, {margin.width, -margin.height}};
}

} // namespace

TeachSourceTypeCallBackData makeTapElementKind() {
    return makeTapKind(kTapElementKind, findElement);
}

} // namespace varn

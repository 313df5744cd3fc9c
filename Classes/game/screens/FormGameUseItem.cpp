/*
 * Looks up the chosen booster once, while the dialog is built, and shows its picture and hint. The
 * slot must therefore be chosen before the pop-up opens, as toggleBoosterMode() does.
 */
#include "game/screens/FormGameUseItem.h"

#include "game/board/Effects.h"
#include "game/screens/FormGameStageUI.h"
#include "game/state/Booster.h"

namespace varn {

using namespace varnCore;

namespace {

// By booster number.
constexpr const char* kHints[booster::kCount] = {
    "Click to eliminate\n a square",
    "Click to eliminate\n a row of squares",
    "Click to eliminate\n a column of squares",
    "Click to eliminate\n the large area squares",
    "Click to eliminate\n all squares",
    "Click to rearrange\n the squares",
    "Click to get extra\n 5 moves",
    "Click to eliminate the\n squares with same color",
};

constexpr float kPictureScale = 0.7F;

} // namespace

FormGameUseItem::FormGameUseItem(CustomControlCreateFuncParameters&& parameters) {
    initWith(parameters);
    FormGameStageUI::keepAboveBoard(find("hint"));
    const int chosen = FormGameStageUI::getChosenBooster();
    // The number indexes kHints, so anything outside its range, as when there is no level scene to
    // ask, leaves the dialog without picture and text.
    if (chosen < 0 || chosen >= booster::kCount) {
        return;
    }
    if (UIBase* holder = find("or2")) {
        addAnimation(*holder, "mainUI", booster::pictureAction(chosen))->setScale(kPictureScale);
    }
    setText("tb1", kHints[chosen]);
}

} // namespace varn

/*
 * Shows the entry screen and, for a newcomer, adds the pointing hand to its play button.
 */
#include "game/scenes/GameMenuScene.h"

#include "game/screens/ScreenTools.h"
#include "game/state/GameManager.h"
#include "varnCore/component/ui/UICustomBase.h"

namespace varn {

namespace {

constexpr int kHandZ = 20;

} // namespace

bool GameMenuScene::init() {
    if (!BaseScene::init()) {
        return false;
    }
    varnCore::UIBase* screen = runScreen(*this, "gameMain");
    varnCore::UIBase* playButton = screen != nullptr ? screen->find("bt2") : nullptr;
    // The flag is cleared when ActivityLevelScene stops the first ball for its tutorial, not when
    // that game ends.
    if (playButton != nullptr && gameManager().getFlag(flag::kFirstInSmallGame)) {
        addPointingHand(*playButton, kHandZ);
    }
    return true;
}

} // namespace varn

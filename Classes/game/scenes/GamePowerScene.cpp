/*
 * Shows the refill screen after settling one flag.
 */
#include "game/scenes/GamePowerScene.h"

#include "game/screens/ScreenTools.h"
#include "game/state/GameManager.h"

namespace varn {

bool GamePowerScene::init() {
    if (!BaseScene::init()) {
        return false;
    }
    GameManager& game = gameManager();
    // Both flags must be set. Clearing the second means that later visits skip this until it is
    // set again.
    if (game.getFlag(flag::kIsOutSixLevel) && game.getFlag(flag::kThirShadowIsOpen)) {
        game.setFlag(flag::kThirShadowIsOpen, false);
    }
    runScreen(*this, "tili");
    return true;
}

} // namespace varn

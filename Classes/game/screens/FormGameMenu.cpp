/*
 * Wires the two menu buttons, one to the map and one to the mini-game, and writes the star count
 * once, while the form is built.
 */
#include "game/screens/FormGameMenu.h"

#include "game/state/GameState.h"
#include "game/state/Milestones.h"
#include "game/state/RunDataManager.h"

namespace varn {

FormGameMenu::FormGameMenu(varnCore::CustomControlCreateFuncParameters&& parameters) {
    initWith(parameters);
    onTap("bt1", [] { enterState(GameState::Map); });
    onTap("bt2", [] {
        // A balance equal to the cost is enough. With fewer stars the tap does nothing.
        if (runData().getStarNum() >= kMiniGameCost) {
            runData().setStarNum(-kMiniGameCost);
            enterState(GameState::MiniGame);
        }
    });
    setText("tb2", runData().getStarNum());
}

} // namespace varn

/*
 * Wires two answers to the prompt: both dismiss it, but only "bt1" passes on a step that records
 * the liking. Building the prompt also acknowledges the new level.
 */
#include "game/screens/FormGameIfRate.h"

#include "game/screens/ScreenTools.h"
#include "game/state/GameManager.h"

namespace varn {

FormGameIfRate::FormGameIfRate(varnCore::CustomControlCreateFuncParameters&& parameters) {
    initWith(parameters);
    onTap("bt1",
          [this] { dismissPrompt(*this, [] { gameManager().setFlag(flag::kTenLevelIsLike, true); }); });
    onTap("bt3", [this] { dismissPrompt(*this); });
    acknowledgeNewLevel();
}

} // namespace varn

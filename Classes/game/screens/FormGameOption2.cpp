/*
 * Wires the sound switches and the leave button, which closes the banner and clears the control
 * before it goes back to the map.
 */
#include "game/screens/FormGameOption2.h"

#include "game/host/HostBridge.h"
#include "game/screens/ScreenTools.h"
#include "game/state/GameManager.h"

namespace varn {

FormGameOption2::FormGameOption2(varnCore::CustomControlCreateFuncParameters&& parameters) {
    initWith(parameters);
    onTap("bt4", [] {
        HostBridge::closeBanner();
        gameManager().clearControl();
        leaveForMap();
    });
    bindSoundSwitches(*this, "bt2", "bt3");
}

} // namespace varn

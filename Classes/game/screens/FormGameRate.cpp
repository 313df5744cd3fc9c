/*
 * Asks the host for a rating on a tap and then dismisses itself. Merely building the dialog
 * already acknowledges the new level.
 */
#include "game/screens/FormGameRate.h"

#include "game/host/HostBridge.h"
#include "game/screens/ScreenTools.h"

namespace varn {

FormGameRate::FormGameRate(varnCore::CustomControlCreateFuncParameters&& parameters) {
    initWith(parameters);
    onTap("bt1", [this] {
        HostBridge::rate();
        dismissPrompt(*this);
    });
    acknowledgeNewLevel();
}

} // namespace varn

/*
 * Builds the dialog, then wires one button to the "rate" pop-up and two more to the shared sound
 * switches.
 */
#include "game/screens/FormGameOption.h"

#include "game/screens/ScreenTools.h"

namespace varn {

FormGameOption::FormGameOption(varnCore::CustomControlCreateFuncParameters&& parameters) {
    initWith(parameters);
    onTap("bt2", [] { popUp("rate"); });
    bindSoundSwitches(*this, "bt3", "bt4");
}

} // namespace varn

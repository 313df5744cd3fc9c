/*
 * Builds the dialog without a tap handler. refreshSmallGame() adds it afterwards, because only the
 * caller knows how to resume.
 */
#include "game/screens/FormGamePause.h"

#include "game/screens/ScreenTools.h"

namespace varn {

FormGamePause::FormGamePause(varnCore::CustomControlCreateFuncParameters&& parameters) {
    initWith(parameters);
}

void FormGamePause::refreshSmallGame(std::function<void()> resume) {
    onTap("bt1", [resume = std::move(resume)] {
        // Calling an empty std::function throws, hence the test.
        if (resume) {
            resume();
        }
        removePopUp("pause");
    });
}

} // namespace varn

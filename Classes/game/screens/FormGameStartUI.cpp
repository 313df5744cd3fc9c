#include "game/screens/FormGameStartUI.h"

#include "game/state/GameManager.h"

namespace varn {

namespace {

// By then the control actions have been read.
constexpr float kGreetingDelay = 1;

} // namespace

FormGameStartUI::FormGameStartUI(varnCore::CustomControlCreateFuncParameters&& parameters) {
    initWith(parameters);
    if (UIBase* title = find("or3")) {
        GameManager::doDelayFuction(this, kGreetingDelay, [title] { title->runEnterAction(); });
    }
}

} // namespace varn

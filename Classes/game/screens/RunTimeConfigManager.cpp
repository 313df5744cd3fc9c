/*
 * Ties screen names to the form classes that the screen manager opens under them. Helpers such as
 * runScreen, popUp and removePopUp hand plain strings to the same manager, so a name must be
 * spelled alike here and where a screen is opened or removed; the compiler does not check this.
 * Registration has to come before the first request for a screen by name.
 */
#include "game/screens/RunTimeConfigManager.h"

#include "game/screens/FormGame1.h"
#include "game/screens/FormGameEnegry.h"
#include "game/screens/FormGameFailUI.h"
#include "game/screens/FormGameIfRate.h"
#include "game/screens/FormGameMapUI.h"
#include "game/screens/FormGameMenu.h"
#include "game/screens/FormGameOption.h"
#include "game/screens/FormGameOption2.h"
#include "game/screens/FormGamePause.h"
#include "game/screens/FormGameRate.h"
#include "game/screens/FormGameStageUI.h"
#include "game/screens/FormGameStartUI.h"
#include "game/screens/FormGameTarget.h"
#include "game/screens/FormGameTarget2.h"
#include "game/screens/FormGameTeach3.h"
#include "game/screens/FormGameTiLi.h"
#include "game/screens/FormGameUseItem.h"
#include "game/screens/FormGameVictory1.h"
#include "game/screens/FormGameVictory2.h"
#include "game/screens/FormGameVictoryUI.h"
#include "varnCore/component/ui/UIManager.h"

namespace varn {

void RunTimeConfigManager::registerUI() {
    varnCore::UIManager& screens = *varnCore::UIManager::getInstance();
    screens.registerScreen<FormGameStartUI>("start");
    screens.registerScreen<FormGameStageUI>("stage");
    screens.registerScreen<FormGameMapUI>("map");
    screens.registerScreen<FormGameVictoryUI>("victory");
    screens.registerScreen<FormGameVictory2>("victory2");
    screens.registerScreen<FormGameFailUI>("fail");
    screens.registerScreen<FormGameOption2>("option2");
    screens.registerScreen<FormGameTarget>("target");
    // The spelling of the name follows the class, and requests have to use it as it stands.
    screens.registerScreen<FormGameEnegry>("enegry");
    screens.registerScreen<FormGameOption>("option");
    screens.registerScreen<FormGameTarget2>("target2");
    screens.registerScreen<FormGameUseItem>("UseItem");
    screens.registerScreen<FormGameIfRate>("ifRate");
    screens.registerScreen<FormGameRate>("rate");
    // The space is part of the name.
    screens.registerScreen<FormGameTeach3>("teach 3");
    screens.registerScreen<FormGameTiLi>("tili");
    screens.registerScreen<FormGame1>("game1");
    // This name does not follow its class: FormGameMenu is reached as "gameMain".
    screens.registerScreen<FormGameMenu>("gameMain");
    screens.registerScreen<FormGameVictory1>("victory1");
    screens.registerScreen<FormGamePause>("pause");
}

} // namespace varn

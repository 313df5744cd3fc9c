/*
 * Starts a scene by having UIManager forget the previous one and its refresh functions.
 */
#include "varnCore/component/ui/BaseScene.h"

#include "varnCore/component/ui/UIManager.h"

namespace varnCore {

bool BaseScene::init() {
    UIManager::getInstance()->forgetScene();
    UIManager::getInstance()->forgetRefreshFunctions();
    return true;
}

} // namespace varnCore

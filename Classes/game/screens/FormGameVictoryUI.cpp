/*
 * Moves the run on by one level as soon as the won screen is built, then offers the two ways back
 * to the map. Both buttons lead to leaveForMap and differ just in the flag they set, which the map
 * takes up on its next arrival. Closing the screen also closes the native banner.
 */
#include "game/screens/FormGameVictoryUI.h"

#include "game/host/HostBridge.h"
#include "game/screens/ScreenTools.h"
#include "game/state/GameManager.h"
#include "game/state/RunDataManager.h"
#include "game/state/Skeletons.h"
#include "varnCore/component/ui/buttons/UIButton.h"

namespace varn {

using namespace varnCore;

namespace {

constexpr float kButtonDelay = 1.2F;
constexpr float kAdvertisementDelay = 0.5F;

} // namespace

FormGameVictoryUI::FormGameVictoryUI(CustomControlCreateFuncParameters&& parameters) {
    initWith(parameters);
    gameManager().setFlag(flag::kGameOver, false);
    gameManager().setFlag(flag::kGameWin, false);
    // Read before the step on, because the title needs the level just won: after level 12 the run
    // data holds 13 and the title still gets 12.
    const int wonLevel = runData().getLevelNum();
    runData().setLevelNum(wonLevel + 1);
    runData().judgeMaxLevelNum();

    if (UIBase* holder = find("or22")) {
        playLoop(*holder, Skeleton::Character, "kaixin_jiatouying");
    }
    showLevelTitle(*this, wonLevel);
    addLateButton("bt1", false);
    addLateButton("bt2", true);
    if (gameManager().getFlag(flag::kIsOutSixLevel)) {
        GameManager::doDelayFuction(this, kAdvertisementDelay, [this] {
            if (const UIBase* place = find("or14"); place != nullptr && HostBridge::hasNative()) {
                showNativeAdvertisement(place);
            }
        });
    }
}

void FormGameVictoryUI::addLateButton(const std::string& name, bool continues) {
    UIButton* button = onTap(name, [continues] {
        gameManager().setFlag(flag::kIsContinueNotHome, continues);
        leaveForMap();
    });
    if (button == nullptr) {
        return;
    }
    button->setOpacity(0);
    // Opacity alone would leave an unseen button that can be tapped, so touch stays off for the
    // same 1.2 seconds.
    button->setEnableUserTouch(false);
    GameManager::doDelayFuction(this, kButtonDelay, [this, button] {
        button->setEnableUserTouch(true);
        fadeIn(*this, button);
    });
}

void FormGameVictoryUI::onExit() {
    HostBridge::closeNativeBanner();
    UICustomBase::onExit();
}

} // namespace varn

#include "game/screens/ScreenTools.h"

#include "engine/skeleton/SkeletonNode.h"
#include "game/host/HostBridge.h"
#include "game/state/GameManager.h"
#include "game/state/GameState.h"
#include "game/state/RunDataManager.h"
#include "game/state/Skeletons.h"
#include "game/state/Sounds.h"
#include "game/state/StartupConfig.h"
#include "varnCore/component/animation/AniPlayer.h"
#include "varnCore/component/core/SoundManager.h"
#include "varnCore/component/ui/UICustomBase.h"
#include "varnCore/component/ui/UIManager.h"
#include "varnCore/component/ui/buttons/UICheckBox.h"
#include "varnCore/component/ui/containers/UIFlowLayoutPanel.h"
#include "varnCore/component/ui/text/UILabelBase.h"

namespace varn {

using namespace engine;
using namespace varnCore;

namespace {

constexpr int kGoalPlateAction = 34;
constexpr float kPromptOutSeconds = 0.4F;

void bindSwitch(UICheckBox* box, bool isOn, void (*setOn)(bool)) {
    if (box != nullptr) {
        box->setCheckedWithoutChangeCallFunc(!isOn);
        box->getChangeDelegate() += [box, setOn](UIBase*) { setOn(!box->isChecked()); };
    }
}

void switchMusic(bool on) {
    setMusicOn(on);
    if (on) {
        SoundManager::getInstance()->setMusicResume();
    }
}

} // namespace

UICustomBase* runScreen(Node& scene, const std::string& screen) {
    UIManager& screens = *UIManager::getInstance();
    screens.initUISystem(&scene);
    screens.runWithFormByName(screen);
    return screens.getFormByName<UICustomBase>(screen);
}

UIBase* popUp(const std::string& screen) {
    return UIManager::getInstance()->popUpFormByName(screen);
}

void removePopUp(const std::string& screen) {
    UIManager::getInstance()->removePopUpFormByName(screen);
}

void dismissPrompt(UIBase& prompt, std::function<void()> then) {
    prompt.runOutAction();
    GameManager::doDelayFuction(&prompt, kPromptOutSeconds,
                                [name = prompt.getFormName(), then = std::move(then)] {
                                    if (then) {
                                        then();
                                    }
                                    removePopUp(name);
                                });
}

void acknowledgeNewLevel() {
    if (runData().getOutOfMax()) {
        runData().setOutOfMax(false);
    }
}

void leaveForMap() {
    gameManager().setFlag(flag::kIsMapOrStage, true);
    enterState(GameState::Loading);
}

void setShown(Node* node, bool shown) {
    if (node != nullptr) {
        node->setVisible(shown);
    }
}

void discard(Node* node) {
    if (node != nullptr) {
        node->removeFromParent();
    }
}

void showAction(AniPlayer* animation, int action) {
    if (animation != nullptr && animation->getPlayer() != nullptr) {
        animation->getPlayer()->setActionID(action, true);
    }
}

Vec2 centreOnScreen(const UIBase* element) {
    return element != nullptr ? element->getRectOnScreen().centre() : Vec2{0, 0};
}

void setUserTouch(UIBase* button, bool answers) {
    if (button != nullptr) {
        button->setEnableUserTouch(answers);
    }
}

void setOffered(UIBase* button, bool offered) {
    setUserTouch(button, offered);
    setShown(button, offered);
}

void showLevelTitle(UICustomBase& screen, int level) {
    screen.setText("tb1", level);
    auto* title = screen.find<UIFlowLayoutPanel>("title");
    if (title == nullptr) {
        return;
    }
    for (UIBase* element : title->getChildElements()) {
        if (auto* label = dynamic_cast<UILabelBase*>(element)) {
            label->updateContentSize();
        }
    }
    title->doLayout();
}

Node* addPointingHand(Node& element, int z) {
    SkeletonNode* hand = makeSkeleton("EFFECT/shou");
    hand->setAnimation(0, "dianji", true);
    element.addChild(hand, z);
    return hand;
}

void addGoalIcon(Node& element, int code, float scale, float plateLift) {
    if (AniPlayer* plate = AniPlayer::create("mainUI", kGoalPlateAction)) {
        plate->setPosition(0, plateLift);
        plate->setScale(scale);
        element.addChild(plate);
    }
    if (AniPlayer* icon = GameManager::getTargetAni(code)) {
        icon->setScale(scale);
        element.addChild(icon);
    }
}

void bindSoundSwitches(UIBase& screen, const std::string& musicBox, const std::string& soundBox) {
    bindSwitch(screen.find<UICheckBox>(musicBox), isMusicOn(), switchMusic);
    bindSwitch(screen.find<UICheckBox>(soundBox), isSoundOn(), setSoundOn);
}

void showNativeAdvertisement(const UIBase* element) {
    if (element != nullptr) {
        HostBridge::showNativeBanner(
            StartupConfig::getInstance()->convertToAdaptiveRect(element->getDesignRect()));
    }
}

} // namespace varn

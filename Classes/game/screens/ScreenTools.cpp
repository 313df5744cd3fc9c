/*
 * Opens and closes screens by name, switches elements on and off, and adds shared decorations such
 * as the hand, the puppy and the goal icons. Screens go through UIManager, while delays, fades and
 * flights are actions of a node and end early if that node goes. Helpers that take an element by
 * pointer check it for null, so the result of a failed find can be passed straight in.
 */
#include "game/screens/ScreenTools.h"

#include "engine/skeleton/SkeletonNode.h"
#include "game/board/Effects.h"
#include "game/host/HostBridge.h"
#include "game/state/GameManager.h"
#include "game/state/GameState.h"
#include "game/state/RunDataManager.h"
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
// addPointingHand sets this tag and removePointingHand searches by it, so no other child of such
// an element may carry it.
constexpr int kHandTag = 2;
constexpr float kCheeringPuppyScale = 0.5F;
// The popup is removed after this time whether or not its out action has ended, so that action has
// to fit into it.
constexpr float kPromptOutSeconds = 0.4F;
constexpr float kFadeSeconds = 0.2F;

// The box shows the opposite of the switch: music that is on gives an unchecked box, and checking
// it calls setOn(false). The first state is set without the change callback, so opening a screen
// does not write the setting again.
void bindSwitch(UICheckBox* box, bool isOn, void (*setOn)(bool)) {
    if (box != nullptr) {
        box->setCheckedWithoutChangeCallFunc(!isOn);
        box->getChangeDelegate() += [box, setOn](UIBase*) { setOn(!box->isChecked()); };
    }
}

// Turning music on needs a resume besides the setting, which is why the music box is not bound to
// setMusicOn directly.
void switchMusic(bool on) {
    setMusicOn(on);
    if (on) {
        SoundManager::getInstance()->setMusicResume();
    }
}

} // namespace

UICustomBase* runScreen(Node& scene, const std::string& screen) {
    UIManager& screens = *UIManager::getInstance();
    // The manager needs the scene before it can run a form in it, and the form can be fetched by
    // name only after that.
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
    // The wait belongs to the prompt, so if the prompt goes sooner, neither `then` nor the removal
    // happens. The name is copied because the callback keeps no reference to the prompt.
    GameManager::doDelayFuction(&prompt, kPromptOutSeconds,
                                [name = prompt.getFormName(), then = std::move(then)] {
                                    // An empty std::function throws when called, and `then` is
                                    // empty by default. The popup is still registered while `then`
                                    // runs.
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
    // Set before the state changes, so that the scene built by enterState already finds it.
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
    // The AniPlayer can exist without an inner player, so both are checked.
    if (animation != nullptr && animation->getPlayer() != nullptr) {
        animation->getPlayer()->setActionID(action, true);
    }
}

Vec2 centreOnScreen(const UIBase* element) {
    // A null element gives the origin, which a caller cannot tell from a real centre there.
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
    // Each label must measure its new text before doLayout, or the panel would place the words by
    // their old widths.
    for (UIBase* element : title->getChildElements()) {
        if (auto* label = dynamic_cast<UILabelBase*>(element)) {
            label->updateContentSize();
        }
    }
    title->doLayout();
}

void fadeIn(Node& screen, UIBase* element) {
    if (element == nullptr) {
        return;
    }
    element->setVisible(true);
    // A press stops a button's own actions, so the screen runs this one.
    screen.runAction(act::tween(kFadeSeconds, [element](Node&, float progress) {
        // Progress 0.5 gives half of kOpaque. The action holds a bare pointer, so the element has
        // to live until the fade ends.
        element->setOpacity(toChannel(kOpaque * progress));
    }));
}

void fly(Node& node, Flight flight, Vec2 end, std::function<void()> land) {
    // From (0, 0) to (100, 0) with a bend of (0, 40), the arc is given the point (50, 40).
    const Vec2 bend = midpoint(node.getPosition(), end) + flight.bend;
    node.runAction(
        act::sequence(arcTo(flight.seconds, bend, end), act::call(std::move(land)), act::removeSelf()));
}

Node* addPointingHand(Node& element, int z) {
    SkeletonNode* hand = makeSkeleton("EFFECT/shou");
    hand->setAnimation(0, "dianji", true);
    element.addChild(hand, z, kHandTag);
    return hand;
}

void removePointingHand(Node* element) {
    if (element != nullptr) {
        discard(element->getChildByTag(kHandTag));
    }
}

void addCheeringPuppy(Node* element, Vec2 position) {
    if (element != nullptr) {
        SkeletonNode* puppy = playLoop(*element, Skeleton::Character, "kaixin", position);
        puppy->setScale(kCheeringPuppyScale);
        puppy->setFlippedX(true);
    }
}

void addGoalIcon(Node& element, int code, float scale, float plateLift) {
    addAnimation(element, "mainUI", kGoalPlateAction, {0, plateLift}, 0, scale);
    // The plate is already there, so a code without an icon leaves the plate alone.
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

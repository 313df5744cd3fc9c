/*
 * Lets tests work the game through its screens. Elements are looked up by screen and name, then
 * read for their text, frame action or skeleton animation, or tapped at their centre. Lookups
 * throw when nothing is found, so a test stops there instead of going on with null. Launching,
 * stepping and the check for popups come from BoardTest.
 */
#include "tests/game/support/GameScreenTest.h"

#include "engine/skeleton/SkeletonNode.h"
#include "game/host/VarnSDK.h"
#include "game/scenes/GameLoadingScene.h"
#include "varnCore/component/animation/AniPlayer.h"
#include "varnCore/component/teach/TeachManager.h"
#include "varnCore/component/ui/UIManager.h"
#include "varnCore/component/ui/text/UILabelBase.h"

#include <stdexcept>

namespace support {

using namespace engine;
using namespace varn;
using namespace varnCore;

void GameScreenTest::launchOn(const Display& display) {
    // Written for both cases, as the value is static and not tied to one launch. It is set first
    // so that the starting game already sees it.
    VarnSDK::hasNotch_ = display.hasNotch ? VarnSDK::Notch::Present : VarnSDK::Notch::Absent;
    launch(display.frame);
}

UIBase& GameScreenTest::element(const std::string& screen, const std::string& name) {
    const UIManager& screens = *UIManager::getInstance();
    // A popup is searched before the running screen of the same name, and either may be null.
    for (UIBase* form : {screens.getPopUpFormByName(screen), screens.getFormRootByName(screen)}) {
        if (UIBase* found = form != nullptr ? form->findChildByName(screen, name) : nullptr) {
            return *found;
        }
    }
    throw std::out_of_range(screen + " shows no " + name);
}

std::string GameScreenTest::textOf(const std::string& screen, const std::string& label) {
    // Casting to a reference throws when the element is not a label.
    return dynamic_cast<UILabelBase&>(element(screen, label)).getString();
}

int GameScreenTest::actionOf(const Node& element) {
    // Only direct children are searched; -1 stands for no animation.
    const AniPlayer* animation = childOf<AniPlayer>(element);
    return animation != nullptr ? animation->getPlayer()->getActionID() : -1;
}

std::string GameScreenTest::animationOf(const Node& element) {
    const SkeletonNode* skeleton = childOf<SkeletonNode>(element);
    return skeleton != nullptr ? std::string(skeleton->getAnimationName()) : "";
}

bool GameScreenTest::isRunning(const std::string& screen) {
    return UIManager::getInstance()->getFormRootByName(screen) != nullptr;
}

bool GameScreenTest::isLoading() {
    return dynamic_cast<GameLoadingScene*>(&scene()) != nullptr;
}

int GameScreenTest::runningTutorial() {
    return TeachManager::getInstance()->getCurrentTutorial();
}

std::vector<std::string> GameScreenTest::popUps() {
    std::vector<std::string> names;
    for (const UIBase* form : UIManager::getInstance()->getPopUpForms()) {
        names.push_back(form->getFormName());
    }
    return names;
}

void GameScreenTest::press(const std::string& screen, const std::string& name) {
    // The tap goes to a place on the screen, so whatever lies on top there may receive it.
    tap(element(screen, name).getRectOnScreen().centre());
}

void GameScreenTest::awaitPopUp(const std::string& screen) {
    constexpr float kEntranceTime = 0.45F;
    ASSERT_TRUE(stepUntil([&] { return isPoppedUp(screen); })) << screen << " never popped up";
    // A popup is listed as soon as it opens, while its entrance is still moving its elements;
    // tapping earlier could miss them.
    stepSeconds(kEntranceTime);
}

std::vector<std::string> GameScreenTest::textsSentTo(std::string_view method) const {
    std::vector<std::string> texts;
    for (const HostCall& call : platform.host.getCallsOf(method)) {
        // Throws when a call has no arguments or its first one is not a string.
        texts.push_back(std::get<std::string>(call.arguments.at(0)));
    }
    return texts;
}

} // namespace support

/*
 * Drives the game from code: it sets up a platform with prepared answers, runs frames, feeds
 * touches, and tells which screens and buttons are up. Here frames run only through step, which
 * touches and waits also use, so the observer gets to see each one. Screens and elements are
 * looked up afresh in UIManager or the running scene, and the pointers returned are not the
 * caller's to delete.
 */
#include "tools/playtest/driver/Game.h"

#include "engine/Services.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Settings.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "game/host/VarnSDK.h"
#include "game/state/RunDataManager.h"
#include "varnCore/component/ui/UIManager.h"
#include "varnCore/component/ui/buttons/UIButton.h"

#include <glm/common.hpp>

#include <cstdlib>

namespace playtest {

using namespace engine;
using namespace varnCore;

namespace {

void appendButtons(Node& node, std::vector<UIBase*>& buttons) {
    // A hidden node hides its children too, so the whole branch is skipped.
    if (!node.isVisible()) {
        return;
    }
    const Size screen = view().getDesignSize();
    auto* button = dynamic_cast<UIButton*>(&node);
    // A button counts only if its centre, where a tap would land, is on the screen. Its children
    // are searched either way.
    if (button != nullptr && Rect{0, 0, screen.width, screen.height}.contains(Game::centreOf(*button))) {
        buttons.push_back(button);
    }
    for (const auto& child : node.getChildren()) {
        appendButtons(*child, buttons);
    }
}

} // namespace

// preparePlatform fills platform_ while engine_ is being initialized, so platform_ has to be built
// before engine_.
Game::Game(const Options& options) : engine_(preparePlatform(options), options.engine) {
    // The settings go in once the engine exists but before the launch, so that the application
    // starts with them.
    for (const auto& [key, value] : options.settings) {
        settings().setInt(key, value);
    }
    engine_.launch(application_);
}

Platform Game::preparePlatform(const Options& options) {
    platform_.clock.setSeed(options.seed);
    platform_.graphics.setRecording(options.buildsQuads);
    platform_.audio.setRecording(false);
    platform_.host.setRecording(false);
    for (const char* question : {"hasRewardAd", "hasNative", "hasGlimboIconAd"}) {
        platform_.host.setAnswer(question, true);
    }
    // The reward is granted from within the call itself, with the first argument passed on to rr.
    // That argument has to be an int, or std::get throws.
    platform_.host.setMethod("showRewardAd", [](const HostCall& call) {
        varn::VarnSDK::rr(true, std::get<int>(call.arguments.at(0)));
        return HostValue();
    });
    return options.graphics != nullptr ? platform_.get(*options.graphics) : platform_.get();
}

// Time

int Game::getFrame() const {
    return static_cast<int>(director().getFrameCount());
}

void Game::step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        engine_.runFrame();
        if (observer_) {
            observer_();
        }
    }
}

// The condition is tested before any frame, so one that already holds costs none. With a patience
// of 3, it is tested up to four times and at most three frames run.
bool Game::stepUntil(const std::function<bool()>& done, int patience) {
    for (int frame = 0; !done(); ++frame) {
        if (frame == patience) {
            return false;
        }
        step();
    }
    return true;
}

bool Game::waitForMap() {
    const bool isBuilt = stepUntil([] { return getScreen() == "map"; });
    // This extra frame runs even if the map never came. The answer is the one from before it.
    step();
    return isBuilt;
}

bool Game::waitUntilLoaded() {
    return stepUntil([] { return !varn::runData().levels.empty(); });
}

std::optional<std::string> Game::emptyStage() {
    director().showScene(create<Scene>());
    // The scheduler drops the old scene's tasks in the frame after the change.
    step(2);
    // The new empty scene is itself a live node, hence the 1: four live nodes mean three left
    // over.
    const int leftOver = Node::getLiveCount() - 1;
    return leftOver != 0 ? std::optional(formatText("%d nodes outlived their scene", leftOver))
                         : std::nullopt;
}

// Seeds both the C library's generator and the engine's, since a game that draws from both repeats
// only if both start alike.
void Game::reseed(std::uint32_t seed) {
    std::srand(seed);
    seedRandom(seed);
}

// Touches

void Game::touch(TouchPhase phase, Vec2 point, Input::Finger finger) {
    director().getInput().feedTouch(phase, finger, point);
    // Each touch gets a frame of its own, so a tap takes two.
    step();
}

void Game::tap(Vec2 point) {
    touch(TouchPhase::Began, point);
    touch(TouchPhase::Ended, point);
}

void Game::press(const UIBase& element) {
    // No finger reaches beyond the screen.
    const Size screen = view().getDesignSize();
    // A centre at -20,50 is tapped at 0,50.
    tap(glm::clamp(centreOf(element), {0, 0}, {screen.width, screen.height}));
}

// When nothing is found, no touch is fed and no frame runs.
bool Game::press(const std::string& screen, const std::string& element) {
    const UIBase* found = findElement(screen, element);
    if (found != nullptr) {
        press(*found);
    }
    return found != nullptr;
}

// Screens

std::string Game::getScreen() {
    const UIBase* form = UIManager::getInstance()->getRunningForm();
    return form != nullptr ? form->getFormName() : "";
}

bool Game::isScreenAwake() {
    const auto* screen = UIManager::screenOf<UIBase>(UIManager::getInstance()->getRunningForm());
    // With no screen to ask, the game counts as awake.
    return screen == nullptr || screen->isTouchEnable();
}

std::vector<std::string> Game::getPopUps() {
    std::vector<std::string> names;
    for (const UIBase* form : UIManager::getInstance()->getPopUpForms()) {
        names.push_back(form->getFormName());
    }
    return names;
}

std::string Game::getTopScreen() {
    const auto popUps = getPopUps();
    // The last pop-up in the manager's list is taken to be the top one.
    return popUps.empty() ? getScreen() : popUps.back();
}

bool Game::isPoppedUp(const std::string& screen) {
    return UIManager::getInstance()->getPopUpFormByName(screen) != nullptr;
}

UIBase* Game::findElement(const std::string& screen, const std::string& element) {
    const UIManager& screens = *UIManager::getInstance();
    // A pop-up is preferred to a form of the same name.
    UIBase* form = screens.getPopUpFormByName(screen);
    form = form != nullptr ? form : screens.getFormRootByName(screen);
    return form != nullptr ? form->findChildByName(screen, element) : nullptr;
}

Vec2 Game::centreOf(const UIBase& element) {
    return element.getTouchRectInWorldTransform().centre();
}

std::vector<UIBase*> Game::listButtons() {
    std::vector<UIBase*> buttons;
    // Walks depth first, so a button comes before those inside it. There has to be a running
    // scene.
    appendButtons(*director().getRunningScene(), buttons);
    return buttons;
}

} // namespace playtest

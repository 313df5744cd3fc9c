/*
 * Finds its way from whichever screen is on top into a playable level, by button presses alone.
 * reachNewLevel() loops until a deadline and calls moveOn(), which reads the top screen and hands
 * its name to pressOn(), and that picks a handler or a button from the table. Apart from
 * hasPlayedBall_ and the destination nothing is remembered: each round decides anew from what is
 * on show, so a press without effect is simply tried again. The deadline counts frames, so a round
 * that let none pass would bring it no nearer.
 */
#include "tools/playtest/driver/Guide.h"

#include "engine/Services.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "game/board/GameMainScene.h"
#include "game/scenes/ActivityLevelScene.h"
#include "game/state/GameManager.h"
#include "game/state/Milestones.h"
#include "game/state/RunDataManager.h"
#include "game/state/Tutorials.h"
#include "varnCore/component/teach/TeachManager.h"
#include "varnCore/component/ui/text/UILabelBase.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace playtest {

using namespace varn;
using namespace varnCore;

namespace {

/// A person looks before each press, and a dialog needs that long to come in.
constexpr int kGlance = engine::kFramesPerSecond / 2;

/// The button that leads on. Of several, the first that is offered.
const std::map<std::string, std::vector<std::string>> kWaysOn = {
    {"teach 3", {"bt1"}},     // close
    {"stage", {"bt1"}},       // pause
    {"option2", {"bt4"}},     // quit
    {"victory", {"bt2"}},     // continue
    {"fail", {"bt1", "bt2"}}, // revive, retry
    {"option", {"bt1"}},      // close
    {"ifRate", {"bt1"}},      // yes
    {"rate", {"bt1"}},        // rate
    {"tili", {"bt1", "bt2"}}, // back, feed
    {"pause", {"bt1"}},       // resume
    {"victory1", {"bt1"}},    // back
};

bool isOffered(const UIBase* button) {
    return button != nullptr && button->isShown() && button->getEnableUserTouch();
}

// The whole text has to match: for 1, a label that reads "12" does not count.
bool showsNumber(const UIBase& button, int number) {
    return std::ranges::any_of(button.getChildElements(), [number](const auto& element) {
        const auto* label = dynamic_cast<const UILabelBase*>(element.get());
        return label != nullptr && label->isVisible() && label->getString() == std::to_string(number);
    });
}

float distanceFromMiddle(const UIBase* button) {
    return glm::distance(Game::centreOf(*button), engine::view().getDesignSize().centre());
}

} // namespace

bool Guide::reachNewLevel() {
    const engine::Weak<GameMainScene> old = GameMainScene::mainScene;
    for (const int deadline = game_.getFrame() + kLongestWay; game_.getFrame() < deadline;) {
        const GameMainScene* board = GameMainScene::mainScene;
        const bool isNew = board != nullptr && board != old;
        if (isNew && board->takesTaps()) {
            return true;
        }
        // The new level is still opening. moveOn() would press the pause button here, and from
        // there quit the level.
        if (isNew && Game::getTopScreen() == "stage") {
            game_.step();
        } else {
            moveOn();
        }
    }
    return false;
}

void Guide::moveOn() {
    const std::string screen = Game::getTopScreen();
    // The mini-game comes before the glance, since half a second of waiting could miss the moment
    // when the ball is in reach.
    if (screen == "game1") {
        headBall();
        return;
    }
    game_.step(kGlance);
    // The screen may have changed during the glance, and a press chosen for the old one would be
    // out of place.
    if (screen == Game::getTopScreen()) {
        pressOn(screen);
    }
}

void Guide::pressOn(const std::string& screen) {
    if (screen == "map") {
        useMap();
    } else if (screen == "target2") {
        startLevel();
    } else if (screen == "UseItem") {
        putBoosterBack();
    } else if (screen == "gameMain") {
        game_.press(screen, !hasPlayedBall_ && runData().getStarNum() >= kMiniGameCost ? "bt2" : "bt1");
    } else if (const auto ways = kWaysOn.find(screen); ways != kWaysOn.end()) {
        // On "fail", bt1 is taken if it is offered and bt2 otherwise. With neither, nothing is
        // pressed and the next moveOn() looks again.
        const auto way = std::ranges::find_if(ways->second, [&](const std::string& name) {
            return isOffered(Game::findElement(screen, name));
        });
        if (way != ways->second.end()) {
            game_.press(screen, *way);
        }
    }
}

void Guide::useMap() {
    if (!Game::isScreenAwake()) {
        return;
    }
    switch (TeachManager::getInstance()->getCurrentTutorial()) {
    case tutorial::kPower: game_.press("map", "bt5"); break;
    case tutorial::kMiniGameButton: game_.press("map", "bt4"); break;
    default: pressLevel();
    }
}

void Guide::pressLevel() {
    std::vector<UIBase*> buttons = Game::listButtons();
    // With a destination, only the level buttons that show its number remain. If none does,
    // nothing is pressed.
    std::erase_if(buttons, [this](const UIBase* button) {
        return button->getElementName() != "or4" || (destination_ && !showsNumber(*button, *destination_));
    });
    if (!buttons.empty()) {
        game_.press(*std::ranges::min(buttons, {}, distanceFromMiddle));
    }
}

void Guide::startLevel() {
    // bt3 is pressed only while giftItemType is still kNoGift. Once it holds something, the next
    // round goes on to bt2.
    const bool hasBag = gameManager().getFlag(flag::kBoxIsOpen) ||
                        (runData().getMaxLevelNum() == milestone::kGiftBag && runData().getOutOfMax());
    game_.press("target2", hasBag && gameManager().giftItemType == GameManager::kNoGift ? "bt3" : "bt2");
}

void Guide::putBoosterBack() {
    // "UseItem" is on top, but the press goes to the slot on "stage" that the booster came from.
    game_.press("stage", gameManager().getItemType() == kEnterSlot ? "bt3" : "bt2");
}

void Guide::headBall() {
    // It is never reset, so from now on "gameMain" is left by bt1, however many stars there are.
    hasPlayedBall_ = true;
    const auto* scene = dynamic_cast<const ActivityLevelScene*>(engine::director().getRunningScene());
    if (scene != nullptr && scene->isBallInReach()) {
        game_.press("game1", "header-spot");
    } else {
        game_.step();
    }
}

} // namespace playtest

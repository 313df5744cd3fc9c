#include "tests/game/support/MapTest.h"

#include "engine/base/Settings.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/host/DcUtil.h"
#include "game/state/GameManager.h"
#include "game/state/GameState.h"
#include "varnCore/component/animation/AniPlayer.h"
#include "varnCore/component/ui/UIManager.h"
#include "varnCore/component/ui/containers/UIScrollView.h"
#include "varnCore/component/ui/text/UILabelBase.h"

namespace support {

using namespace engine;
using namespace varn;
using namespace varnCore;

namespace {

template <class T>
T* childOf(const Node& parent) {
    for (Node* child : parent.getChildren()) {
        if (auto* found = dynamic_cast<T*>(child)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

MapTest::Profile MapTest::reached(int level, Profile changes) {
    changes.insert({{"nowLevel", level}, {"maxLevel", level}, {"isOutMaxLevel", 0}, {"PowerBase", 5}});
    const Profile unlocks = {{"TwoLevelMapFly", 2},  {"chainIsOpen", 4},           {"BoxIsOpen", 8},
                             {"eightBoxTouched", 8}, {"NineLevelCountDownFly", 9}, {"CountDownIsOpen", 13}};
    for (const auto& [key, unlockLevel] : unlocks) {
        changes.emplace(key, level > unlockLevel ? 1 : 0);
    }
    return changes;
}

MapTest::Profile MapTest::justReached(int level, Profile changes) {
    changes.emplace("isOutMaxLevel", 1);
    return reached(level, std::move(changes));
}

void MapTest::launchWithLevels(Size frameSize) {
    DcUtil::dotUrl = "http://analytics.test/api/Dot/";
    launch(frameSize);
    runData().levels.assign(kLevelCount, withGoal("r r g", codes::kCandy, 2));
}

void MapTest::visit(const Profile& values, Size frameSize) {
    for (const auto& [key, value] : values) {
        settings().setInt(key, value);
    }
    launchWithLevels(frameSize);
    gameManager().setFlag(flag::kIsMapOrStage, true);
    platform.audio.clear();
    platform.host.clear();
    reenter();
}

void MapTest::relaunch() {
    launchWithLevels({720, 1280});
    ASSERT_TRUE(stepUntil([] { return isRunning("map"); }));
}

void MapTest::reenter() {
    ASSERT_TRUE(enterState(GameState::Map));
    step();
}

UIBase& MapTest::map() {
    return *UIManager::getInstance()->getFormByName("map");
}

Node& MapTest::path() {
    return *childOf<UIScrollView>(element("map", "tb1"))
                ->getScrollView()
                .getInnerContainer()
                .getChildren()
                .at(0);
}

std::map<int, UIBase*> MapTest::levelButtons() {
    std::map<int, UIBase*> buttons;
    for (const Node* segment : path().getChildren()) {
        for (Node* child : segment->getChildren()) {
            auto* button = dynamic_cast<UIBase*>(child);
            if (button == nullptr) {
                continue;
            }
            for (UIBase* label : button->getElements()) {
                if (label->isVisible()) {
                    buttons[std::stoi(dynamic_cast<UILabelBase&>(*label).getString())] = button;
                }
            }
        }
    }
    return buttons;
}

void MapTest::tapLevel(int level) {
    tap(placeOf(*levelButtons().at(level)));
}

float MapTest::awaitArrival() {
    const float seconds = timeUntil([] { return map().isTouchEnable(); });
    step();
    return seconds;
}

int MapTest::actionOf(const Node& element) {
    const AniPlayer* animation = childOf<AniPlayer>(element);
    return animation != nullptr ? animation->getPlayer()->getActionID() : -1;
}

std::string MapTest::animationOf(const Node& element) {
    const SkeletonNode* skeleton = childOf<SkeletonNode>(element);
    return skeleton != nullptr ? std::string(skeleton->getAnimationName()) : "";
}

bool MapTest::isRunning(const std::string& screen) {
    return UIManager::getInstance()->getFormRootByName(screen) != nullptr;
}

bool MapTest::isStored(const std::string& key) {
    return settings().getBool(key, false);
}

int MapTest::countEvents(const std::string& name) const {
    return static_cast<int>(
        std::ranges::count_if(platform.http.getRequests(), [&name](const HttpRequest& request) {
            return request.body.find("&event3=" + name + "&") != std::string::npos;
        }));
}

} // namespace support

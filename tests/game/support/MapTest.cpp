/*
 * Prepares the level map at a chosen point of progress and reads what it shows. A profile of
 * stored values goes into the settings, the game is launched on them, every level is replaced by a
 * small one, and the map is entered. Level buttons are then found by the number they show, and
 * analytics events by searching the recorded requests.
 */
#include "tests/game/support/MapTest.h"

#include "engine/base/Settings.h"
#include "game/host/DcUtil.h"
#include "game/state/GameManager.h"
#include "game/state/GameState.h"
#include "varnCore/component/ui/UIManager.h"
#include "varnCore/component/ui/containers/UIScrollView.h"
#include "varnCore/component/ui/text/UILabelBase.h"

namespace support {

using namespace engine;
using namespace varn;
using namespace varnCore;

MapTest::Profile MapTest::reached(int level, Profile changes) {
    // Neither insert nor emplace replaces an existing key, so values given by the caller win over
    // these defaults.
    changes.insert({{"nowLevel", level}, {"maxLevel", level}, {"isOutMaxLevel", 0}, {"PowerBase", 5}});
    const Profile unlocks = {{"TwoLevelMapFly", 2},  {"chainIsOpen", 4},           {"BoxIsOpen", 8},
                             {"eightBoxTouched", 8}, {"NineLevelCountDownFly", 9}, {"CountDownIsOpen", 13}};
    for (const auto& [key, unlockLevel] : unlocks) {
        // An unlock counts as seen only once its level has been passed: at level 9 the entries for
        // 2, 4 and 8 are 1, those for 9 and 13 still 0.
        changes.emplace(key, level > unlockLevel ? 1 : 0);
    }
    return changes;
}

MapTest::Profile MapTest::justReached(int level, Profile changes) {
    // Has to come before reached(), whose own 0 for this key is then ignored.
    changes.emplace("isOutMaxLevel", 1);
    return reached(level, std::move(changes));
}

void MapTest::launchWithLevels(const Display& display) {
    DcUtil::dotUrl = "http://analytics.test/api/Dot/";
    launchOn(display);
    // Follows the launch, which loads the game's own levels and would otherwise overwrite these.
    runData().levels.assign(kLevelCount, withGoal("r r g", codes::kCandy, 2));
}

void MapTest::visit(const Profile& values, const Display& display) {
    // Stored before the launch, because progress is read from the settings while starting.
    for (const auto& [key, value] : values) {
        settings().setInt(key, value);
    }
    launchWithLevels(display);
    gameManager().setFlag(flag::kIsMapOrStage, true);
    // Forgets what the launch itself played and sent, so that tests count from entering the map.
    platform.audio.clear();
    platform.host.clear();
    reenter();
}

void MapTest::relaunch() {
    // Writes no settings, so the game goes on from what the previous run stored.
    launchWithLevels(kPhone);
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
                // Hidden labels are skipped; a visible one must hold a number, or the conversion
                // throws.
                if (label->isVisible()) {
                    buttons[std::stoi(dynamic_cast<UILabelBase&>(*label).getString())] = button;
                }
            }
        }
    }
    return buttons;
}

void MapTest::tapLevel(int level) {
    // Taps the button's origin rather than the centre of its rectangle, and throws when no button
    // shows that level.
    tap(placeOf(*levelButtons().at(level)));
}

float MapTest::awaitArrival() {
    // The map refuses touches while the arrival plays, so accepting them again marks its end.
    const float seconds = timeUntil([] { return map().isTouchEnable(); });
    step();
    return seconds;
}

bool MapTest::isStored(const std::string& key) {
    return settings().getBool(key, false);
}

int MapTest::countEvents(const std::string& name) const {
    return static_cast<int>(
        std::ranges::count_if(platform.http.getRequests(), [&name](const HttpRequest& request) {
            // The closing ampersand makes the name match in full, so one that merely begins the
            // same is not counted.
            return request.body.find("&event3=" + name + "&") != std::string::npos;
        }));
}

} // namespace support

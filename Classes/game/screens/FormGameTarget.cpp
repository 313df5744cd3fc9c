/*
 * Fills the banner from the current level's data and adds a cheering puppy. showGoals() matches
 * goal IDs, counts and places by index, then shifts the panel so that a short list still looks
 * centred.
 */
#include "game/screens/FormGameTarget.h"

#include "game/screens/ScreenTools.h"
#include "game/state/RunDataManager.h"

#include <algorithm>

namespace varn {

using namespace engine;
using namespace varnCore;

namespace {

// The holder takes the goal's icon, the label its count.
struct GoalNames {
    const char* holder;
    const char* label;
};

constexpr GoalNames kGoals[] = {{"or3", "tb2"}, {"or4", "tb3"}, {"or5", "tb4"}, {"or6", "tb5"}};

constexpr float kIconScale = 0.6F;
constexpr float kPlateLift = 1;
constexpr Vec2 kPuppyPlace{0, 5};

} // namespace

FormGameTarget::FormGameTarget(CustomControlCreateFuncParameters&& parameters) {
    initWith(parameters);
    if (UIBase* panel = find("tb1")) {
        showGoals(*panel);
    }
    addCheeringPuppy(find("or9"), kPuppyPlace);
}

void FormGameTarget::showGoals(UIBase& panel) {
    const RunDataManager::LevelData* level = runData().findCurrentLevel();
    if (level == nullptr) {
        return;
    }
    // The shortest of the three lengths bounds the loop, so no index runs past its list. Six IDs
    // with five counts still show four goals.
    const std::size_t count =
        std::min({level->targetBoxID.size(), level->targetBoxCount.size(), std::size(kGoals)});
    for (std::size_t goal = 0; goal < count; ++goal) {
        if (UIBase* holder = panel.find(kGoals[goal].holder)) {
            addGoalIcon(*holder, level->targetBoxID[goal], kIconScale, kPlateLift);
            setText(kGoals[goal].label, level->targetBoxCount[goal]);
        }
    }

    // The panel is as wide as four goals. Fewer are moved to its middle.
    const float emptyShare = 1 - static_cast<float>(count) / std::size(kGoals);
    // Two goals leave half the panel empty, so it moves by a quarter of its width; four leave it
    // in place. The shift starts from the current position, so a second call would move the panel
    // again.
    panel.settleAt(panel.getPosition() + Vec2{panel.getContentSize().width * emptyShare / 2, 0});
}

} // namespace varn

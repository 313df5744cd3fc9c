/*
 * Presents the current level's goals and starts the level on a tap. The constructor fills in the
 * goals and the title, wires the buttons, and then chooses what to show below the goals from the
 * highest level and the bag's flag. The goals come from the current level, whereas that choice
 * follows the highest one, so replaying an old level does not bring back an earlier feature.
 */
#include "game/screens/FormGameTarget2.h"

#include "engine/skeleton/SkeletonNode.h"
#include "game/board/Effects.h"
#include "game/host/HostBridge.h"
#include "game/screens/ScreenTools.h"
#include "game/state/GameManager.h"
#include "game/state/GameState.h"
#include "game/state/Milestones.h"
#include "game/state/RunDataManager.h"
#include "varnCore/component/ui/buttons/UIButton.h"
#include "varnCore/component/ui/text/UILabelBase.h"

namespace varn {

using namespace engine;
using namespace varnCore;

namespace {

constexpr int kSpotlightAction = 26;
constexpr float kPlateLift = 2;
constexpr Vec2 kFeaturePlace{0, 10};
constexpr float kPuppyScale = 0.8F;
constexpr float kChainedMapScale = 0.9F;
constexpr float kBagDelay = 0.3F;

// The anchor is searched for inside the goals' panel, while the count's label is written through
// the form.
struct GoalSlot {
    const char* anchor;
    const char* count;
};

/// A row for each number of goals.
constexpr std::size_t kMostGoals = 4;
// Cells that a row leaves out hold null pointers, so a row may be read only up to its number of
// goals. Three goals use the third row and its first three cells.
constexpr GoalSlot kGoalSlots[kMostGoals][kMostGoals] = {
    {{"or7", "tb3"}},
    {{"or11", "tb8"}, {"or10", "tb6"}},
    {{"or8", "tb4"}, {"or7", "tb3"}, {"or6", "tb7"}},
    {{"or5", "tb2"}, {"or11", "tb8"}, {"or10", "tb6"}, {"or9", "tb5"}},
};

} // namespace

FormGameTarget2::FormGameTarget2(CustomControlCreateFuncParameters&& parameters) {
    initWith(parameters);
    const bool hasBag = gameManager().getFlag(flag::kBoxIsOpen);
    // The label gets its text in either case, but is visible only with the bag.
    setShown(setText("tb17", "Ads"), hasBag);
    showGoals();
    showLevelTitle(*this, runData().getLevelNum());
    // This button resets the gift, whereas play() leaves it as it is.
    onTap("bt1", [] { gameManager().giftItemType = GameManager::kNoGift; });
    onTap("bt2", [this] { play(); });

    const int highest = runData().getMaxLevelNum();
    // An open bag wins over the level. Without it, levels below kChain show the puppy or the
    // chained map, those from kChain to kGiftBag the track, and later ones the mascot.
    if (hasBag || highest < milestone::kChain) {
        showFeature(highest);
    } else if (highest > milestone::kGiftBag) {
        // The player jumped past the bag's level, so there is neither track nor bag.
        setShown(find("mascot"), true);
    } else if (UIBase* track = find("or21")) {
        // Steps count from zero: the highest level kChain is step 0, and kChain + 3 is step 3.
        showTrack(*track, highest - milestone::kChain);
    }

    // The bag's unlock clears the flag once it is stored, so that a restart before then cannot lose it.
    if (!unlocksBag_) {
        acknowledgeNewLevel();
    }
}

void FormGameTarget2::showGoals() {
    UIBase* panel = find("tb9");
    const RunDataManager::LevelData* level = runData().findCurrentLevel();
    // A level with more goals than the table has rows shows none here, whereas FormGameTarget
    // shows its first four.
    if (panel == nullptr || level == nullptr || level->targetBoxID.size() > kMostGoals) {
        return;
    }
    const std::size_t goals = level->targetBoxID.size();
    for (std::size_t goal = 0; goal < goals; ++goal) {
        // The loop does not run for zero goals, so goals - 1 cannot wrap around.
        const GoalSlot& slot = kGoalSlots[goals - 1][goal];
        if (UIBase* anchor = panel->find(slot.anchor)) {
            addGoalIcon(*anchor, level->targetBoxID[goal], 1, kPlateLift);
            setText(slot.count, level->targetBoxCount[goal]);
        }
    }
}

void FormGameTarget2::showFeature(int highest) {
    UIBase* place = find("or14");
    if (place == nullptr) {
        return;
    }
    // Three stages share this place: the bag, the puppy below kMapDiscovery, and the chained map
    // from there on.
    if (gameManager().getFlag(flag::kBoxIsOpen)) {
        GameManager::doDelayFuction(this, kBagDelay, [this, place] { presentBag(*place); });
    } else if (highest < milestone::kMapDiscovery) {
        featureNode_ = playLoop(*place, Skeleton::Character, "kaixin", kFeaturePlace);
        featureNode_->setScale(kPuppyScale);
    } else {
        showChainedMap(*place);
    }
    if (UIBase* light = find("or29")) {
        addAnimation(*light, "actUI", kSpotlightAction);
    }
}

void FormGameTarget2::showChainedMap(UIBase& place) {
    featureNode_ = playLoop(place, Skeleton::Victory, "suozhu", kFeaturePlace);
    featureNode_->setScale(kChainedMapScale);
}

void FormGameTarget2::play() {
    // Comes first, so that a second tap cannot start the level again while the state changes.
    setUserTouch(find("bt2"), false);
    gameManager().setFlag(flag::kIsMapOrStage, false);
    runData().judgeMaxLevelNum();
    HostBridge::UM_startLevel(runData().getLevelNum());
    enterState(GameState::Loading);
}

} // namespace varn

/*
 * Holds the flags and nodes that screens share, and offers delayed calls, screen shakes and goal
 * icons. init fills the flag map from two tables; setFlag goes through the second table again to
 * write stored flags on to the settings, while getFlag reads the map alone. init therefore has to
 * run before flags are used, or a stored flag would read as false whatever the settings hold.
 */
#include "game/state/GameManager.h"

#include "engine/Services.h"
#include "engine/actions/Actions.h"
#include "engine/base/Settings.h"
#include "game/state/ObjectCode.h"
#include "game/state/Sounds.h"
#include "varnCore/component/animation/AniPlayer.h"
#include "varnCore/component/core/GlobleConfig.h"

namespace varn {
namespace {

using namespace engine;

constexpr std::string_view kTransientFlags[] = {
    flag::kGameWin,
    flag::kGameOver,
    flag::kIsBuyItem,
    flag::kIsCloseUseItem,
    flag::kIsFailContinueNotHome,
    flag::kIsContinueNotHome,
    flag::kIsMapOrStage,
    flag::kIsNoPowerInMap,
    flag::kIsHaveTeach,
    flag::kHaveRemoveTeach,
};

struct StoredFlag {
    std::string_view key;
    // The value used while the settings hold none.
    bool atFirstLaunch = false;
    // Takes the key's own name unless a row gives another. It reads `key`, so it must stay
    // declared after it.
    std::string_view storedKey = key;
};

constexpr StoredFlag kStoredFlags[] = {
    {flag::kCountDownIsOpen},        {flag::kCountDownIsFly},    {flag::kThirShadowIsOpen},
    {flag::kNineLevelCountDownFly},  {flag::kTwoLevelMapFly},    {flag::kBoxIsOpen},
    {flag::kEightBoxTouched},        {flag::kChainIsOpen},       {flag::kXiaoyouxiIsOpen},
    {flag::kFirstInSmallGame, true}, {flag::kSmallGameIsWin},    {flag::kIsOutSixLevel, false, "isOutSix"},
    {flag::kTwentyLevelAds, true},   {flag::kTenLevelAds, true}, {flag::kTenLevelIsLike},
};

/// A run of object codes whose icons are consecutive actions of the animation "target".
struct GoalIcons {
    int firstCode;
    int count;
    int firstAction;
};

// The first run that contains a code wins, so runs must not overlap in codes. They may share
// actions: kInsect and kSodaBottle both show action 12.
constexpr GoalIcons kGoalIcons[] = {
    {codes::kCandy, kColourCount, 0},
    {codes::kGemCandy, kColourCount, 6},
    {codes::kInsect, 1, 12},
    {codes::kSodaBottle, 1, 12},
    {codes::kChick, 4, 13},
    {codes::kWoodenBox, 1, 17},
    {codes::kBubble, 1, 18},
    {codes::kWeb, 1, 19},
    {codes::kIce, 1, 20},
    {codes::kAnyColouredBox, 1, 21},
    {codes::kColouredBox, kColourCount, 22},
    {codes::kStone, 1, 28},
    {codes::kAnyJar, 1, 29},
    {codes::kJar, kColourCount, 30},
    {codes::kGreyBox, 1, 36},
    {codes::kSeed, 1, 37},
    {codes::kBone, 1, 39},
    {codes::kHedgehog, 1, 40},
    {codes::kAnyLine, 1, 42},
    {codes::kRowLine, 1, 43},
    {codes::kColumnLine, 1, 44},
    {codes::kBall, 1, 45},
    {codes::kAnyFlower, 1, 46},
    {codes::kFlower, kColourCount, 47},
    {codes::kOpenShell, 1, 54},
    {codes::kAnyMushroom, 1, 55},
    {codes::kMushroom, kColourCount, 56},
    {codes::kFruit, kFruitCount, 62},
    {codes::kBigBoxPart, 1, 66},
    {codes::kColouredBigBoxPart, kColourCount, 67},
};

constexpr float kJoltTime = 0.05F;
// One move each, played in this order.
constexpr Vec2 kJolts[] = {{0, 10}, {-10, 0}, {0, -10}, {10, 10}, {10, -10}};

} // namespace

void GameManager::init() {
    for (const std::string_view key : kTransientFlags) {
        flagEntry(key) = false;
    }
    for (const StoredFlag& stored : kStoredFlags) {
        flagEntry(stored.key) = settings().getBool(stored.storedKey, stored.atFirstLaunch);
    }
    initSounds();
}

bool& GameManager::flagEntry(std::string_view key) {
    const auto entry = flags_.find(key);
    return entry != flags_.end() ? entry->second : flags_[std::string(key)];
}

void GameManager::setFlag(std::string_view key, bool value) {
    flagEntry(key) = value;
    // A transient key matches no row and stays in memory only. For a stored one, the row supplies
    // the same settings key that init reads.
    for (const StoredFlag& stored : kStoredFlags) {
        if (stored.key == key) {
            settings().setBool(stored.storedKey, value);
        }
    }
}

void GameManager::setReduceScreenSize(Size visibleDesignSize) {
    // The difference of the two centres is half the difference of the sizes: a visible area 100
    // units wider than the design gives a margin of 50 on the left and right. The design size must
    // be set by then.
    const Vec2 margin =
        visibleDesignSize.centre() - varnCore::GlobleConfig::getInstance()->designSize.centre();
    visibleDesignSize_ = visibleDesignSize;
    reduceScreenSize_ = {margin.x, margin.y};
}

void GameManager::setTwoBlankBg(Node* big, Node* small) {
    blankBgBig_ = big;
    blankBgSmall_ = small;
}

void GameManager::clearControl() {
    setFlag(flag::kIsBuyItem, false);
    setFlag(flag::kIsCloseUseItem, false);
    // Only the children go, so the backgrounds can be filled again. Either may be null, when no
    // screen has set it or its node is gone.
    for (Node* background : {getBlankBgBig(), getBlankBgSmall()}) {
        if (background != nullptr) {
            background->removeAllChildren();
        }
    }
}

void GameManager::doDelayFuction(Node* node, float seconds, std::function<void()> function) {
    // With a null node the function is dropped, not called at once.
    if (node != nullptr) {
        node->runAction(act::after(seconds, std::move(function)));
    }
}

void GameManager::shakeScreen(Node* node) {
    std::vector<ActionPtr> jolts;
    for (const Vec2 offset : kJolts) {
        jolts.push_back(act::backwards(act::moveBy(kJoltTime, offset)));
    }
    if (node != nullptr) {
        node->runAction(act::sequence(std::move(jolts)));
    }
}

varnCore::AniPlayer* GameManager::getTargetAni(int code) {
    for (const GoalIcons& icons : kGoalIcons) {
        if (code >= icons.firstCode && code < icons.firstCode + icons.count) {
            // The code's place in its run is added to the first action: kChick + 2 gives 13 + 2 =
            // 15.
            return varnCore::AniPlayer::create("target", icons.firstAction + code - icons.firstCode);
        }
    }
    return nullptr;
}

} // namespace varn

/*
 * Brings the pin to the frontier level when the map opens, then runs whatever that level has in
 * store. judgeIsOutOfMaxLevel either sets the pin down in its place or starts a walk, and if power
 * is due, a food flight, the payment and a heart flight come first. The steps hang together by
 * callbacks, from sendFood over sendHeart and moveIconAndPopUI to arrive. Touch is off from the
 * start of that chain, so a new branch in arrive has to turn it on again, at once or when its
 * animation ends.
 */
#include "engine/skeleton/SkeletonNode.h"
#include "engine/tilemap/TileMap.h"
#include "game/board/Effects.h"
#include "game/host/DcUtil.h"
#include "game/screens/FormGameMapUI.h"
#include "game/screens/ScreenTools.h"
#include "game/state/GameManager.h"
#include "game/state/GameState.h"
#include "game/state/Milestones.h"
#include "game/state/RunDataManager.h"
#include "game/state/Tutorials.h"
#include "varnCore/component/teach/TeachManager.h"
#include "varnCore/component/ui/buttons/UIButton.h"

namespace varn {

using namespace engine;
using namespace varnCore;

namespace {

constexpr int kStandsPerSegment = 10;
constexpr Vec2 kPinOffset{-10, 120};
constexpr float kWalkSpeed = 400;

constexpr int kFoodAction = 40;
constexpr float kFoodScale = 0.5F;
constexpr Flight kFoodFlight{0.8F, {50, 50}};
constexpr Flight kHeartFlight{1, {80, 80}};
constexpr float kUnlockSeconds = 0.6F;

constexpr int kHeartZ = 100;
constexpr int kFoodZ = 200;
constexpr int kMapDiscoveryZ = 500;
constexpr int kGiftDiscoveryZ = 1000;

/// A discovery shrinks to this on its way to the level where it waits.
constexpr float kStowedScale = 0.3F;
constexpr float kMapStowedLeft = 250;
constexpr float kMapStowSeconds = 0.5F;
constexpr float kMapRestSeconds = 0.1F;
constexpr float kGiftStowSeconds = 1;

// From the standing point at which the countdown gift is found.
constexpr Vec2 kGiftFound{250, 200};
constexpr Vec2 kGiftStowed{-30, 600};

// The hungry puppy's hop out of the path.
constexpr float kHopDelay = 0.5F;
constexpr float kHopSeconds = 0.6F;
constexpr float kHopScale = 2;
constexpr Vec2 kHop{300, 0};
constexpr float kPowerTutorialDelay = 2;

/// Standing points are numbered from 1.
Vec2 standOf(const TileMap& segment, int number) {
    const MapObject* stand = segment.findObject("banzi", "banzi" + std::to_string(number));
    // A stand missing from the map counts as the segment's origin, so the pin lands in the corner
    // and nothing stops.
    return stand != nullptr ? stand->position : Vec2{0, 0};
}

Vec2 pinPlace(const TileMap& segment, int number) {
    // The segment's own position is added because pin and segments share the parent
    // iconContainer_.
    return segment.getPosition() + standOf(segment, number) + kPinOffset;
}

ActionPtr stow(float seconds, Vec2 place) {
    return act::spawn(act::moveTo(seconds, place), act::scaleTo(seconds, kStowedScale));
}

void runTutorial(int number, const std::string& enterEvent, const std::string& outEvent) {
    DcUtil::onEvent(enterEvent);
    TeachManager& tutorials = *TeachManager::getInstance();
    tutorials.runTeachByIndex(number);
    // The event name is captured by value, as the callback runs long after this call. Each
    // tutorial replaces the callback of the one before.
    tutorials.endCallback = [outEvent] { DcUtil::onEvent(outEvent); };
}

/// Whether the player left a result screen by continue or retry. Neither flag is kept for a later visit.
bool takeWishToPlayOn() {
    GameManager& game = gameManager();
    const bool wished = game.getFlag(flag::kIsContinueNotHome) || game.getFlag(flag::kIsFailContinueNotHome);
    game.setFlag(flag::kIsContinueNotHome, false);
    game.setFlag(flag::kIsFailContinueNotHome, false);
    return wished;
}

} // namespace

// Paying and walking

/// Levels are free until the gift bag is unlocked.
bool FormGameMapUI::isPowerDue() {
    // unlockBag sets kBoxIsOpen when the walker reaches the last step of the gift track.
    return runData().getOutOfMax() && !runData().isNewLevelPaid() && gameManager().getFlag(flag::kBoxIsOpen);
}

// Takes the index of the level within its segment, counted from 0, while stands count from 1:
// index 4 is stand 5.
void FormGameMapUI::judgeIsOutOfMaxLevel(int index, TileMap* segment, Node* icon) {
    GameManager& game = gameManager();
    const Vec2 target = pinPlace(*segment, index + 1);
    // Taken before the branch, so the wish is used up on both ways. A walking pin does not need
    // it, since arrive decides what to offer.
    const bool playsOn = takeWishToPlayOn();
    // frontierLevel_ is clamped to the levels that exist. For a player whose highest level lies
    // beyond the last one the two differ, and the pin just stands there.
    if (!runData().getOutOfMax() || runData().getMaxLevelNum() != frontierLevel_) {
        icon->setPosition(target);
        if (playsOn) {
            offerCurrentLevel();
        }
        return;
    }

    setTouchEnable(false);
    icon->setPosition(getPreviousStand(index, *segment));
    if (!isPowerDue()) {
        moveIconAndPopUI(icon, segment, target);
    } else if (game.getFlag(flag::kIsNoPowerInMap)) {
        // The food flew on the visit that ended in the refill, so this time the heart goes off
        // straight away.
        game.setFlag(flag::kIsNoPowerInMap, false);
        sendHeart(icon, segment, target);
    } else {
        sendFood(icon, segment, target);
    }
}

// Gives the pin's place one level back. With index 3 the target is stand 4, and the number 3 names
// the stand before it. For the first level of a segment it is the last stand of the segment below.
Vec2 FormGameMapUI::getPreviousStand(int index, const TileMap& segment) const {
    if (index > 0) {
        return pinPlace(segment, index);
    }
    // Adding kTemplateCount before taking one off keeps the argument from going below 0. The stand
    // is read from templates_, whose maps are never moved, so only the live segment's position
    // counts.
    const TileMap& below = *templates_.at(templateOf(segment.getTag() + kTemplateCount - 1));
    // One segment height down leads to the foot of the segment below, which is taken to be as tall
    // as this one.
    return segment.getPosition() - Vec2{0, segment.getContentSize().height} +
           pinPlace(below, kStandsPerSegment);
}

void FormGameMapUI::sendFood(Node* icon, TileMap* segment, Vec2 target) {
    const auto land = [this, icon, segment, target] {
        if (UIBase* button = find("bt5")) {
            button->runOutAction();
        }
        // With no power left nothing is paid, so the level is still due after the refill, and the
        // flag makes the next visit skip the food.
        if (runData().getPower() <= 0) {
            gameManager().setFlag(flag::kIsNoPowerInMap, true);
            enterState(GameState::PowerRefill);
        } else {
            sendHeart(icon, segment, target);
        }
    };
    playEffect("getfood");
    Node* food = addAnimation(*iconContainer_, "actUI", kFoodAction, icon->getPosition(), kFoodZ, kFoodScale);
    // The button lies outside the scrolling container, so its centre is converted to the
    // container's coordinates for the flight.
    fly(*food, kFoodFlight, iconContainer_->convertToNodeSpace(getPowerButtonCentre()), land);
}

void FormGameMapUI::sendHeart(Node* icon, TileMap* segment, Vec2 target) {
    // Paid before the flight, so leaving the map while the heart is in the air does not save the
    // price. The two displays are refreshed after it, to show what is left.
    runData().payForNewLevel();
    showPower();
    showAppetite();
    const auto land = [this, icon, segment, target] {
        unlockWaitingLevel();
        icon->runAction(act::after(
            kUnlockSeconds, [this, icon, segment, target] { moveIconAndPopUI(icon, segment, target); }));
    };
    const Vec2 start = iconContainer_->convertToNodeSpace(getPowerButtonCentre());
    fly(*addAnimation(*iconContainer_, "actUI", kHeartAction, start, kHeartZ), kHeartFlight, target, land);
}

void FormGameMapUI::unlockWaitingLevel() {
    playEffect("openstage");
    if (frontierLevel_ == milestone::kCountDownGift) {
        discard(gameManager().getCountDownSpine());
    }
    // showLevel fills waiting_ just for a level that is still unpaid.
    if (waiting_.icon != nullptr) {
        showAction(waiting_.state, kCurrentAction);
        waiting_.icon->runOutAction();
    }
}

void FormGameMapUI::moveIconAndPopUI(Node* icon, TileMap* segment, Vec2 target) {
    // Constant speed, not constant time: a way of 200 units takes half a second.
    const float seconds = distanceBetween(icon->getPosition(), target) / kWalkSpeed;
    icon->runAction(
        act::sequence(act::moveTo(seconds, target), act::call([this, segment] { arrive(*segment); })));
}

// The arrival step

void FormGameMapUI::arrive(TileMap& segment) {
    GameManager& game = gameManager();
    // Both numbers must match: a highest level at a milestone does nothing while another level is
    // selected.
    const auto at = [this](int level) { return frontierLevel_ == level && runData().getLevelNum() == level; };
    const bool fromLevel = game.getFlag(flag::kIsMapOrStage);
    const bool likesGame = fromLevel && game.getFlag(flag::kTenLevelIsLike);

    if (fromLevel && at(milestone::kMapDiscovery)) {
        discoverMap(segment);
    } else if (fromLevel && at(milestone::kCountDownGiftDiscovery)) {
        discoverCountDownGift(segment);
    } else if (fromLevel && at(milestone::kOpinion)) {
        popUp("ifRate");
        setTouchEnable(true);
    } else if (at(milestone::kPower) && runData().getPower() == 0) {
        begForFood();
    } else if (at(milestone::kMiniGame)) {
        teachMiniGame();
    } else if (likesGame && at(milestone::kRating)) {
        popUp("rate");
        setTouchEnable(true);
    } else if (frontierLevel_ > milestone::kCountDownGift && !game.getFlag(flag::kCountDownIsOpen)) {
        catchUpOnCountDownGift();
    } else {
        // The level before the rating prompt is kept free of advertisements.
        if (likesGame && at(milestone::kRating - 1)) {
            game.setFlag(flag::kTwentyLevelAds, false);
        }
        if (at(milestone::kAdvertisements)) {
            // FormGameVictoryUI asks this flag before it shows its advertisement.
            game.setFlag(flag::kIsOutSixLevel, true);
        }
        finishArrival();
    }
}

void FormGameMapUI::finishArrival() {
    offerCurrentLevel();
    setTouchEnable(true);
}

void FormGameMapUI::discoverMap(TileMap& segment) {
    // The flag goes first. showsFeatureBox relies on it, so a map rebuilt after an interrupted
    // flight shows the chain without the discovery.
    gameManager().setFlag(flag::kTwoLevelMapFly, true);
    playEffect("gift");
    const Vec2 centre = gameManager().getVisibleDesignSize().centre();
    const Vec2 place = centre - Vec2{kMapStowedLeft, gameManager().getReduceScreenSize().height};
    const auto land = [this, &segment] {
        setShown(segment.getChildByName("chainMap"), true);
        finishArrival();
    };
    SkeletonNode* map = playAndHold(*this, Skeleton::Victory, "faxianditu", centre, kMapDiscoveryZ);
    // The map shrinks to its place in 0.5 seconds, rests 0.1, and then the chain that was built
    // hidden appears and the level is offered.
    whenDone(*map, [map, place, land] {
        map->runAction(act::sequence(stow(kMapStowSeconds, place), act::after(kMapRestSeconds, land),
                                     act::removeSelf()));
    });
}

void FormGameMapUI::discoverCountDownGift(const TileMap& segment) {
    gameManager().setFlag(flag::kTenLevelAds, false);
    gameManager().setFlag(flag::kNineLevelCountDownFly, true);
    playEffect("gift");
    // Uses the level number as the stand number and leaves out the segment's position. Both hold
    // in the first segment alone, where level 9 would be stand 9 and the position is 0, so the
    // milestone has to stay within it.
    const Vec2 stand = standOf(segment, milestone::kCountDownGiftDiscovery);
    const auto land = [this] {
        setShown(gameManager().getCountDownSpine(), true);
        finishArrival();
    };
    SkeletonNode* gift =
        playAndHold(*iconContainer_, Skeleton::Pieces, "dalibao_hong", stand + kGiftFound, kGiftDiscoveryZ);
    whenDone(*gift, [gift, stand, land] {
        gift->runAction(
            act::sequence(stow(kGiftStowSeconds, stand + kGiftStowed), act::call(land), act::removeSelf()));
    });
}

/// The puppy steps forward to say that it is hungry, and the tutorial points at its bowl.
void FormGameMapUI::begForFood() {
    auto hop = act::spawn(act::scaleTo(kHopSeconds, kHopScale), act::moveBy(kHopSeconds, kHop));
    pin_->runAction(act::sequence(act::delay(kHopDelay), act::ease(easing::backOut, std::move(hop)),
                                  act::call([this] { playThen(*pin_, "dibiao2", "dibiao2_"); })));
    // The hop ends after 0.5 + 0.6 = 1.1 seconds, so the tutorial starts with the puppy standing
    // still. It also turns touch on again.
    GameManager::doDelayFuction(this, kPowerTutorialDelay, [this] { teachPower(); });
    gameManager().setFlag(flag::kCountDownIsOpen, true);
    acknowledgeNewLevel();
}

/// For a player who jumped past the gift's level, or came to it with power to spare.
void FormGameMapUI::catchUpOnCountDownGift() {
    gameManager().setFlag(flag::kCountDownIsOpen, true);
    // With full power there is no tutorial, and the level is offered as on an ordinary arrival.
    if (runData().getPower() < kFullPower) {
        acknowledgeNewLevel();
        teachPower();
    } else {
        finishArrival();
    }
}

void FormGameMapUI::teachPower() {
    runTutorial(tutorial::kPower, "enterPowerTeach", "outPowerTeach");
    gameManager().setFlag(flag::kThirShadowIsOpen, true);
    setTouchEnable(true);
}

void FormGameMapUI::teachMiniGame() {
    setTouchEnable(true);
    if (gameManager().getFlag(flag::kFirstInSmallGame)) {
        runTutorial(tutorial::kMiniGameButton, "enterSmallGameTeach", "outSmallGameTeach");
        acknowledgeNewLevel();
    }
}

} // namespace varn

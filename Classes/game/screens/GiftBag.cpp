#include "engine/skeleton/SkeletonNode.h"
#include "game/board/Effects.h"
#include "game/screens/FormGameTarget2.h"
#include "game/screens/ScreenTools.h"
#include "game/state/Booster.h"
#include "game/state/GameManager.h"

namespace varn {

using namespace engine;
using namespace varnCore;

namespace {

constexpr int kHandTag = 2;
constexpr int kBagZ = 10;
constexpr int kHandZ = 10;
constexpr int kIconZ = 10;
constexpr int kRevealZ = 25;

constexpr float kBagScale = 0.85F;
constexpr float kHandDelay = 0.5F;
constexpr float kOpeningSeconds = 0.5F;

// The gift starts small in the bag, rises out of it and drops into its place.
constexpr Vec2 kGiftStart{0, 20};
constexpr float kGiftStartScale = 0.3F;
constexpr Vec2 kGiftRise{0, 120};
constexpr Vec2 kGiftDrop{0, -150};
constexpr float kGiftMoveSeconds = 0.5F;

} // namespace

void FormGameTarget2::presentBag(UIBase& place) {
    bag_ = makeSkeleton(Skeleton::Pieces);
    playThen(*bag_, "dalibao_zi_chuchang", "dalibao_zi_");
    bag_->setScale(kBagScale);
    place.addChild(bag_, kBagZ);
    if (!gameManager().getFlag(flag::kEightBoxTouched)) {
        pointAtBag()->runAction(act::sequence(act::hide(), act::delay(kHandDelay), act::show()));
    }
    onTap("bt3", [this] { openBag(kRevealZ); });
}

Node* FormGameTarget2::pointAtBag() {
    bag_->setCascadeOpacityEnabled(true);
    Node* hand = addPointingHand(*bag_, kHandZ);
    hand->setTag(kHandTag);
    return hand;
}

/// The booster is the player's at once, so that starting the level before it shows does not lose it.
void FormGameTarget2::openBag(int revealZ) {
    GameManager& game = gameManager();
    if (!game.getFlag(flag::kEightBoxTouched)) {
        discard(game.getBoxSpine());
        game.setFlag(flag::kEightBoxTouched, true);
    }
    find("bt3")->setEnableUserTouch(false);
    const int won = booster::draw();
    game.giftItemType = won;
    bag_->removeChildByTag(kHandTag);
    bag_->setAnimation(0, "dalibao_zi_kai", false);
    GameManager::doDelayFuction(this, kOpeningSeconds, [this, won, revealZ] { revealGift(won, revealZ); });
}

void FormGameTarget2::revealGift(int booster, int z) {
    playEffect("open");
    auto* gift = engine::create<Node>();
    gift->setCascadeOpacityEnabled(true);
    gift->setPosition(kGiftStart);
    gift->setScale(kGiftStartScale);
    addAnimation(*gift, "mainUI", booster::iconAction(booster), {0, 0}, kIconZ);
    playAndHold(*gift, Skeleton::Lock, "lihedakai_2");
    gift->runAction(
        act::sequence(act::ease(easing::backOut, act::spawn(act::scaleTo(kGiftMoveSeconds, 1),
                                                            act::moveBy(kGiftMoveSeconds, kGiftRise))),
                      act::call([this] { discard(bag_); }),
                      act::ease(easing::backInOut, act::moveBy(kGiftMoveSeconds, kGiftDrop))));
    bag_->getParent()->addChild(gift, z);
}

} // namespace varn

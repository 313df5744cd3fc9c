/*
 * Shows the gift bag and opens it. presentBag builds the bag and ties "bt3" to openBag, and
 * moveBag ties the same button for the bag that comes off the track. openBag draws the booster and
 * starts the opening animation, and revealGift lifts the prize out 0.5 seconds later. Both reach
 * the bag through getBag, so one path serves either bag.
 */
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

constexpr int kBagZ = 10;
constexpr int kHandZ = 10;
constexpr int kIconZ = 10;
constexpr int kGiftOverBagZ = 25;
constexpr int kGiftOverTrackBagZ = 150;

constexpr float kHandDelay = 0.5F;
constexpr float kOpeningSeconds = 0.5F;

// The gift starts small in the bag, rises out of it and drops into its place.
constexpr Vec2 kGiftStart{0, 20};
constexpr float kGiftStartScale = 0.3F;
constexpr Vec2 kGiftRise{0, 120};
// From y 20 the rise leads to 140 and the drop to -10, where the gift comes to rest.
constexpr Vec2 kGiftDrop{0, -150};
constexpr float kGiftMoveSeconds = 0.5F;

} // namespace

void FormGameTarget2::presentBag(UIBase& place) {
    featureNode_ = makeSkeleton(Skeleton::Pieces);
    playThen(*featureNode_, "dalibao_zi_chuchang", "dalibao_zi_");
    featureNode_->setScale(kBagScale);
    place.addChild(featureNode_, kBagZ);
    // The flag is set by the first opening, so the hand appears just until then, after half a
    // second.
    if (!gameManager().getFlag(flag::kEightBoxTouched)) {
        pointAtBag()->runAction(act::sequence(act::hide(), act::delay(kHandDelay), act::show()));
    }
    onTap("bt3", [this] { openBag(); });
}

Node* FormGameTarget2::pointAtBag() {
    getBag()->setCascadeOpacityEnabled(true);
    return addPointingHand(*getBag(), kHandZ);
}

/// The booster is the player's at once, so that starting the level before it shows does not lose it.
void FormGameTarget2::openBag() {
    GameManager& game = gameManager();
    if (!game.getFlag(flag::kEightBoxTouched)) {
        discard(game.getBoxSpine());
        game.setFlag(flag::kEightBoxTouched, true);
    }
    // Touch goes off before the draw, since a second tap would draw a second booster.
    setUserTouch(find("bt3"), false);
    const int won = booster::draw();
    game.giftItemType = won;
    removePointingHand(getBag());
    getBag()->setAnimation(0, "dalibao_zi_kai", false);
    GameManager::doDelayFuction(this, kOpeningSeconds, [this, won] { revealGift(won); });
}

void FormGameTarget2::revealGift(int booster) {
    playEffect("open");
    auto* gift = engine::create<Node>();
    gift->setCascadeOpacityEnabled(true);
    gift->setPosition(kGiftStart);
    gift->setScale(kGiftStartScale);
    addAnimation(*gift, "mainUI", booster::iconAction(booster), {0, 0}, kIconZ);
    playAndHold(*gift, Skeleton::GiftGlow, "lihedakai_2");
    gift->runAction(
        act::sequence(act::ease(easing::backOut, act::spawn(act::scaleTo(kGiftMoveSeconds, 1),
                                                            act::moveBy(kGiftMoveSeconds, kGiftRise))),
                      act::call([this] { discard(getBag()); }),
                      act::ease(easing::backInOut, act::moveBy(kGiftMoveSeconds, kGiftDrop))));
    // The gift is the bag's sibling, not its child, so it outlives the bag, which is discarded
    // between rise and drop. A bag from the track lies at z 100 and the gift goes to 150; the
    // other lies at 10 and the gift goes to 25.
    getBag()->getParent()->addChild(gift, bagMoved_ ? kGiftOverTrackBagZ : kGiftOverBagZ);
}

} // namespace varn

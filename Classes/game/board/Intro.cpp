// The level's opening, and the gifts that fill the two booster slots.

#include "engine/skeleton/SkeletonNode.h"
#include "game/board/Effects.h"
#include "game/board/GameMainScene.h"
#include "game/host/DcUtil.h"
#include "game/state/GameManager.h"
#include "varnCore/component/ui/pictures/UIProgressBar.h"

namespace varn {

using namespace engine;
using namespace varnCore;

namespace {

constexpr float kDelayAfterTutorial = 0.5F;
// Rows start from the top down. On a board nine rows high, row 8 starts at once and row 0 after 8
// * 0.06 = 0.48 s, just inside kRowsTime.
constexpr float kRowInterval = 0.06F;
constexpr float kRowsTime = 0.5F;

constexpr int kFirstCountDownLevel = 13;
constexpr float kSlotIconScale = 0.4F;
constexpr float kBagOpeningTime = 1;
constexpr int kConfettiZ = 550;

/// Lobs the node into its slot, where `arrive` takes over from it. Gives the flight's time.
float lob(Node& node, Vec2 slot, float speed, float scale, std::function<void()> arrive) {
    // The flight time follows from the distance, so 600 units at a speed of 1200 take 0.5 s.
    // `arrive` runs before the node removes itself, so the slot is already filled when the flying
    // picture goes.
    const Vec2 start = node.getPosition();
    const float time = distanceBetween(start, slot) / speed;
    playEffect("gift");
    auto flight =
        act::spawn(arcTo(time, midpoint(start, slot) + Vec2{0, 200}, slot), act::scaleTo(time, scale));
    node.runAction(act::sequence(std::move(flight), act::call(std::move(arrive)), act::removeSelf()));
    return time;
}

void popUp(Node& piece) {
    // The scale is cut to 0.1 before the action starts, so the piece grows from almost nothing.
    // The backOut easing carries it a little past full size before it settles at 1.
    piece.setVisible(true);
    piece.setScale(0.1F);
    piece.runAction(act::ease(easing::backOut, act::scaleTo(0.1F, 1)));
}

} // namespace

// The slots

void GameMainScene::bindSlots() {
    enterSlotNode_ = findElement("or27");
    countDownSlotNode_ = findElement("or28");
    showInSlot(enterSlotNode_, booster::kNone);
    showInSlot(countDownSlotNode_, booster::kNone);

    // The bar is hidden before the flag is looked at, so it stays hidden while the countdown is
    // closed. In that case countDownBar_ is not bound here either.
    UIBase* bar = findElement("or39");
    if (bar != nullptr) {
        bar->setVisible(false);
    }
    if (!gameManager().getFlag(flag::kCountDownIsOpen)) {
        return;
    }
    // The cast gives null for a missing element as well as for one of another type, which is why
    // each use of countDownBar_ tests it first.
    countDownBar_ = dynamic_cast<UIProgressBar*>(bar);
    if (countDownBar_ != nullptr) {
        countDownBar_->setRotation(-90);
    }
    // A new box is left out here, because addCountDownItem flies it in and calls putCountDownBox
    // when it lands.
    if (!isCountDownBoxNew()) {
        putCountDownBox();
    }
}

void GameMainScene::showInSlot(Node* slot, int number) {
    if (slot == nullptr) {
        return;
    }
    // Whatever the slot showed is dropped first, so a call replaces the picture instead of
    // stacking a second one on it.
    slot->removeAllChildren();
    if (number == booster::kNone) {
        addAnimation(*slot, "mainUI", booster::kEmptySlotAction);
    } else {
        addAnimation(*slot, "mainUI", booster::iconAction(number))->setScale(kSlotIconScale);
    }
}

/// The first time, the box is shown off before it takes its place.
bool GameMainScene::isCountDownBoxNew() const {
    // Setting kCountDownIsFly turns this answer to false. A caller must therefore ask before it
    // sets the flag, as addCountDownItem does.
    return gameManager().getFlag(flag::kCountDownIsOpen) && !gameManager().getFlag(flag::kCountDownIsFly) &&
           levelNum_ == kFirstCountDownLevel && runData().getMaxLevelNum() == kFirstCountDownLevel;
}

void GameMainScene::putCountDownBox() {
    if (Node* slot = countDownSlotNode_) {
        slot->removeAllChildren();
        // The looping box is remembered because updateCountDownGift later changes its animation
        // and touchCountDownBox removes it.
        countDownBoxAni_ = playLoop(*slot, Skeleton::Pieces, "libao__", {0, -14});
    }
    if (countDownBar_ != nullptr) {
        countDownBar_->setVisible(true);
    }
}

// The opening

void GameMainScene::updateTutorial() {
    GameManager& game = gameManager();
    // Both flags are cleared before the delay is scheduled. isPlaying stays false until startPlay,
    // so with the flags left set a further call would schedule the intro again.
    if (!flags_.isPlaying && game.getFlag(flag::kHaveRemoveTeach) && game.getFlag(flag::kIsHaveTeach)) {
        game.setFlag(flag::kHaveRemoveTeach, false);
        game.setFlag(flag::kIsHaveTeach, false);
        after(kDelayAfterTutorial, [this] { runIntro(); });
    }
}

// Two chains start here and run side by side. inSceneAction ends in offerMove, which enables
// touch, while addBoxItem ends in startPlay, which starts the hint and countdown clocks. The
// outline is drawn from the playable cells, so loadObject must have run before this.
void GameMainScene::runIntro() {
    initBorder();
    inSceneAction();
    addBoxItem();
}

void GameMainScene::inSceneAction() {
    for (int y = 0; y < grid_.height; ++y) {
        // The delay is counted from the largest board side and not from this board's height. On a
        // board seven rows high the top row, y = 6, starts after 2 * 0.06 = 0.12 s. The row's
        // pieces are looked up when the timer fires, not when it is set.
        after(kRowInterval * static_cast<float>(kMaxBoardSide - 1 - y), [this, y] {
            for (const auto& piece : piecesIn(objects_.allObjectList, Area::row({0, y}))) {
                popUp(*piece);
            }
        });
    }
    after(kRowsTime, [this] { offerMove(); });
}

void GameMainScene::addBoxItem() {
    const int gift = gameManager().giftItemType;
    // A negative number means that there is no entry gift, and the chain goes straight on to the
    // countdown box.
    if (gift < 0) {
        addCountDownItem();
        return;
    }
    // enterItemIndex is set now, although the slot shows the gift only once the icon lands.
    // entryGiftItem_ keeps the number after giftItemType is cleared, and grantCountDownGift needs
    // it to avoid giving the same booster twice.
    enterItemIndex = entryGiftItem_ = gift;
    playOnce(*boardNode_, Skeleton::Pieces, "dalibao_zi", designCentre(), kEffectZ)->setTimeScale(0.9F);
    after(kBagOpeningTime, [this] { flyEntryGift(); });
}

void GameMainScene::flyEntryGift() {
    constexpr float kRest = 0.2F;
    constexpr float kConfettiHeight = 832;
    constexpr float kIconHeight = 1024;
    addParticles(*boardNode_, "diyigelibao", centredAt(kConfettiHeight), kConfettiZ);
    Node* icon = addAnimation(*boardNode_, "mainUI", booster::iconAction(entryGiftItem_),
                              centredAt(kIconHeight), kGiftZ);
    const float time = lob(*icon, centreOf(enterSlotNode_), 1200, kSlotIconScale,
                           [this] { showInSlot(enterSlotNode_, entryGiftItem_); });
    // The countdown box waits until the icon has landed and rested for 0.2 s, so the two gifts are
    // shown one after the other.
    after(time + kRest, [this] {
        addCountDownItem();
        gameManager().giftItemType = GameManager::kNoGift;
    });
}

void GameMainScene::addCountDownItem() {
    // Both ways through this method end in startPlay: at once when there is no new box, otherwise
    // when the box lands in its slot.
    if (!isCountDownBoxNew()) {
        startPlay();
        return;
    }
    gameManager().setFlag(flag::kCountDownIsFly, true);
    SkeletonNode* box = playAndHold(*boardNode_, Skeleton::Pieces, "dalibao_hong", designCentre(), kGiftZ);
    box->setTimeScale(0.6F);
    // The box is held after its clip ends because the same node then makes the flight. lob removes
    // it on arrival, and putCountDownBox sets a looping one in its place.
    whenDone(*box, [this, box] {
        lob(*box, centreOf(countDownSlotNode_), 1000, 0.2F, [this] {
            putCountDownBox();
            startPlay();
        });
    });
}

void GameMainScene::startPlay() {
    // isPlaying lets updateHint run and keeps updateTutorial from starting the intro again.
    // isCountDownRunning lets updateCountDownGift use up its time.
    itemSlotsReady = true;
    flags_.isPlaying = true;
    flags_.isCountDownRunning = true;
}

// The countdown gift

void GameMainScene::updateCountDownGift(float dt) {
    if (!flags_.isCountDownRunning || !gameManager().getFlag(flag::kCountDownIsOpen)) {
        return;
    }
    // The time is held at zero, so a frame longer than what is left, say 0.016 s with 0.01 s to
    // go, cannot make the bar's value negative.
    countDownGiftTime_ = std::max(countDownGiftTime_ - dt, 0.0F);
    if (countDownBar_ != nullptr) {
        countDownBar_->setPercent(countDownGiftTime_, kCountDownGiftSeconds, true);
    }
    if (countDownGiftTime_ > 0) {
        return;
    }
    // Clearing the flag makes the steps below run once, since the next call returns at the top.
    flags_.isCountDownRunning = false;
    countDownBoxReady = true;
    if (countDownBar_ != nullptr) {
        countDownBar_->removeFromParent();
    }
    if (countDownBoxAni_ != nullptr) {
        countDownBoxAni_->setAnimation(0, "libao_", true);
    }
}

void GameMainScene::touchCountDownBox() {
    DcUtil::onEvent("openGameSceneGiftBag");
    if (countDownBoxAni_ != nullptr) {
        countDownBoxAni_->removeFromParent();
    }
    playEffect("gift");
    SkeletonNode* box =
        playAndHold(*boardNode_, Skeleton::Pieces, "dalibao_hong_kai", designCentre(), kGiftZ);
    // The gift is drawn only after the opening clip has finished and its box is gone.
    whenDone(*box, [this, box] {
        box->removeFromParent();
        grantCountDownGift();
    });
}

void GameMainScene::grantCountDownGift() {
    constexpr float kFlightTime = 1;
    int gift = booster::draw();
    // Draws are repeated until one differs from the entry gift. With an entry gift of 2, the draws
    // 2, 2, 5 give 5. The loop relies on booster::draw being able to give some other number.
    while (gift == entryGiftItem_) {
        gift = booster::draw();
    }
    Node* icon =
        addAnimation(*boardNode_, "mainUI", booster::iconAction(gift), designCentre() + Vec2{0, 100}, kGiftZ);
    auto flight = act::spawn(act::moveTo(kFlightTime, centreOf(countDownSlotNode_)),
                             act::scaleTo(kFlightTime, kSlotIconScale));
    // The slot's picture and countDownItemIndex change together on landing, so the booster does
    // not count as held while its icon is still in flight.
    auto arrive = act::call([this, gift] {
        showInSlot(countDownSlotNode_, gift);
        countDownItemIndex = gift;
    });
    icon->runAction(act::sequence(std::move(flight), std::move(arrive), act::removeSelf()));
}

} // namespace varn

/*
 * Shows the row of steps that leads to the gift bag and plays the unlock at either end of it.
 * showTrack builds the steps, then either breaks the chain, on step 0 with the chain still closed,
 * or lets the walker come to the current step. Reaching the last step unlocks the bag: unlockBag
 * fades the track out and moveBag carries the bag to the centre, where it can be opened. Touch is
 * off from hideControls until showControls, so whatever path the unlock takes has to end there.
 */
#include "engine/skeleton/SkeletonNode.h"
#include "game/board/Effects.h"
#include "game/host/DcUtil.h"
#include "game/host/HostBridge.h"
#include "game/screens/FormGameTarget2.h"
#include "game/screens/ScreenTools.h"
#include "game/state/GameManager.h"
#include "game/state/Milestones.h"
#include "game/state/RunDataManager.h"
#include "varnCore/component/animation/AniPlayer.h"

#include <algorithm>

namespace varn {

using namespace engine;
using namespace varnCore;

namespace {

// Actions of "actUI".
constexpr int kStepAheadAction = 23;
constexpr int kStepReachedAction = 24;
constexpr int kTrackAction = 25;

// The steps are "or22" onwards, and their labels "tb11" onwards.
constexpr int kFirstStepAnchor = 22;
constexpr int kFirstStepLabel = 11;

constexpr int kStepTag = 1;
constexpr int kWalkerTag = 2;
constexpr int kBagZ = 100;
constexpr int kWalkerZ = 150;

constexpr float kStepScale = 0.8F;
constexpr float kWalkerScale = 0.6F;
constexpr float kTrackBagScale = 0.3F;
constexpr Vec2 kAboveStep{8, 70};
constexpr Vec2 kMovedBagPlace{-8, -8};

constexpr float kWalkDelay = 0.6F;
constexpr float kWalkSeconds = 0.4F;
constexpr float kChainBreakDelay = 0.3F;
constexpr float kTrackDelay = 1;
constexpr float kControlsDelay = 0.5F;

/// Close, play and the goals, which make way for the bag's unlock.
constexpr const char* kControls[] = {"bt1", "bt2", "tb9"};

} // namespace

// The step counts from 0 and must stay below kStepCount, because it indexes stepAnchors_
// unchecked.
void FormGameTarget2::showTrack(UIBase& track, int step) {
    track.setVisible(true);
    addAnimation(track, "actUI", kTrackAction);
    if (UIBase* end = find("or27")) {
        trackBag_ = playLoop(*end, Skeleton::Pieces, "dalibao_zi_");
        trackBag_->setScale(kTrackBagScale);
        // The bag stays when the track fades away.
        end->setCascadeOpacityEnabled(false);
    }
    // The steps come before the walker: getStepPoint reads the anchors that buildSteps stores.
    buildSteps(step);
    SkeletonNode* walker = playLoop(track, Skeleton::Character, "dibiao1", getStepPoint(step), kWalkerZ);
    walker->setTag(kWalkerTag);
    walker->setScale(kWalkerScale);

    if (step == 0 && !gameManager().getFlag(flag::kChainIsOpen)) {
        unlockChain(track);
        return;
    }
    addCheeringPuppy(find("or30"));
    if (runData().getOutOfMax()) {
        walkTo(step, *walker, track);
    } else {
        showAction(targetStepPlayer_, kStepReachedAction);
    }
}

void FormGameTarget2::walkTo(int step, Node& walker, UIBase& track) {
    // Kept as a member because the arrival callback reads it a second later, after the delay of
    // 0.6 and the walk of 0.4 seconds.
    unlocksBag_ = step == kStepCount - 1;
    if (unlocksBag_) {
        discard(gameManager().getBoxSpine());
        hideControls();
    }
    const auto arrive = [this, &track] {
        if (unlocksBag_) {
            unlockBag(track);
        }
        showAction(targetStepPlayer_, kStepReachedAction);
    };
    // The walk starts one step back. On step 0 start and target are the same, so the walker stays
    // where it is.
    walker.setPosition(getStepPoint(std::max(step - 1, 0)));
    walker.runAction(act::sequence(act::delay(kWalkDelay), act::moveTo(kWalkSeconds, getStepPoint(step)),
                                   act::call(arrive)));
}

void FormGameTarget2::buildSteps(int step) {
    for (int index = 0; index < kStepCount; ++index) {
        // Index 2 gives the anchor "or24", the label "tb13" and the number milestone::kChain + 2.
        UIBase* anchor = find("or" + std::to_string(kFirstStepAnchor + index));
        stepAnchors_[static_cast<std::size_t>(index)] = anchor;
        if (anchor != nullptr) {
            // The current step still looks unreached here, unless it is the first. Its player is
            // kept in targetStepPlayer_, to be switched over when the walker arrives.
            const int action = index < step || index == 0 ? kStepReachedAction : kStepAheadAction;
            Node* look = addAnimation(*anchor, "actUI", action, {0, 0}, 0, kStepScale);
            look->setTag(kStepTag);
            if (index == step) {
                targetStepPlayer_ = dynamic_cast<AniPlayer*>(look);
            }
        }
        setText("tb" + std::to_string(kFirstStepLabel + index), milestone::kChain + index);
    }
}

Vec2 FormGameTarget2::getStepPoint(int step) const {
    const UIBase* anchor = stepAnchors_[static_cast<std::size_t>(step)];
    // A missing anchor yields the bare offset, so the walker is still drawn, near the track's
    // origin.
    return anchor != nullptr ? anchor->getPosition() + kAboveStep : kAboveStep;
}

// The two unlocks

void FormGameTarget2::unlockChain(UIBase& track) {
    track.setVisible(false);
    if (UIBase* place = find("or14")) {
        showChainedMap(*place);
        GameManager::doDelayFuction(this, kChainBreakDelay,
                                    [this] { featureNode_->setAnimation(0, "kaisuo", false); });
    }
    // Set at once and not after the animation, so leaving the screen halfway does not play the
    // unlock again.
    gameManager().setFlag(flag::kChainIsOpen, true);
    discard(gameManager().getChainAni());
    // The chain has 0.7 seconds to break, from 0.3 to 1, before the track takes the place of the
    // map.
    GameManager::doDelayFuction(this, kTrackDelay, [this, &track] {
        track.setVisible(true);
        track.runEnterAction();
        setShown(find("or29"), false);
        setShown(find("or14"), false);
        addCheeringPuppy(find("or30"));
    });
}

void FormGameTarget2::unlockBag(UIBase& track) {
    // From here on new levels cost power, as isPowerDue asks for this flag, and the map may show
    // the bag on its own level.
    gameManager().setFlag(flag::kBoxIsOpen, true);
    acknowledgeNewLevel();
    track.runOutAction();
    if (trackBag_ == nullptr) {
        // With no bag to animate, moveBag never runs, so the controls have to come back here.
        showControls();
        return;
    }
    trackBag_->setAnimation(0, "dalibao_zi_fangda", false);
    whenDone(*trackBag_, [this] { moveBag(); });
}

void FormGameTarget2::moveBag() {
    // Scheduled before the check for "or29", so that the controls return even when there is no
    // place for the bag.
    GameManager::doDelayFuction(this, kControlsDelay, [this] { showControls(); });
    UIBase* centre = find("or29");
    if (centre == nullptr) {
        return;
    }
    // revealGift reads this to lay the gift above the bag's new z order.
    bagMoved_ = true;
    trackBag_->removeFromParent();
    // The growing animation played once; the bag goes back to its idle loop.
    trackBag_->setAnimation(0, "dalibao_zi_", true);
    trackBag_->setPosition(kMovedBagPlace);
    trackBag_->setScale(kBagScale);
    centre->addChild(trackBag_, kBagZ);
    pointAtBag();
    onTap("bt3", [this] {
        HostBridge::UM_onEvent("ads_gift");
        DcUtil::onEvent("openEnterLevelGiftBag");
        openBag();
    });
}

void FormGameTarget2::hideControls() {
    setTouchEnable(false);
    setShown(find("bt1"), false);
    for (const char* name : kControls) {
        if (UIBase* control = find(name)) {
            control->setOpacity(0);
        }
    }
}

void FormGameTarget2::showControls() {
    for (const char* name : kControls) {
        fadeIn(*this, find(name));
    }
    setTouchEnable(true);
}

} // namespace varn

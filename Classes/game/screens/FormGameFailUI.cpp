/*
 * Offers a revival for a rewarded video, and falls back to the plain defeat screen when the time
 * runs out or no revival is allowed. refreshMainScene() must come first, since it stores the
 * callback and attaches the buttons. A granted video runs the callback and removes the pop-up; the
 * other two buttons report the failure and leave for the map. Withdrawing the offer does not
 * cancel a video under way.
 */
#include "game/screens/FormGameFailUI.h"

#include "engine/skeleton/SkeletonNode.h"
#include "game/board/Effects.h"
#include "game/host/DcUtil.h"
#include "game/host/HostBridge.h"
#include "game/host/VarnSDK.h"
#include "game/screens/ScreenTools.h"
#include "game/state/GameManager.h"
#include "game/state/RunDataManager.h"
#include "varnCore/component/animation/AniPlayer.h"
#include "varnCore/component/core/SoundManager.h"
#include "varnCore/component/ui/buttons/UIButton.h"

#include <utility>

namespace varn {

using namespace engine;
using namespace varnCore;

namespace {

constexpr float kOfferSeconds = 5;

// Actions of the animation "actUI".
constexpr int kReviveAction = 33;
constexpr int kReviveOverAction = 29;
constexpr int kBrokenHeartAction = 32;

constexpr float kHandScale = 0.6F;
constexpr int kHandZ = 10;
constexpr float kCharacterScale = 0.8F;

} // namespace

FormGameFailUI::FormGameFailUI(CustomControlCreateFuncParameters&& parameters) {
    initWith(parameters);
}

void FormGameFailUI::refreshMainScene(std::function<void()> revive, bool noRevive) {
    revive_ = std::move(revive);
    gameManager().setFlag(flag::kGameOver, false);
    gameManager().setFlag(flag::kGameWin, false);

    const int level = runData().getLevelNum();
    onTap("bt1", [this] { playVideo(); });
    onTap("bt2", [this, level] { leave(level, true); });
    onTap("bt3", [this, level] { leave(level, false); });
    if (noRevive) {
        showDefeat();
    } else {
        offerRevive();
    }
}

void FormGameFailUI::offerRevive() {
    if (auto* button = find<UIButton>("bt1")) {
        // This button is held back while the offer stands, and showDefeat() brings it back.
        setOffered(find("bt2"), false);
        reviveAni_ = dynamic_cast<AniPlayer*>(addAnimation(*button, "actUI", kReviveAction));
        addPointingHand(*button, kHandZ)->setScale(kHandScale);
    }
    if (UIBase* holder = find("or10")) {
        countdown_ = playAndHold(*holder, Skeleton::Stopwatch, "daojishi");
        GameManager::doDelayFuction(this, kOfferSeconds, [this] { withdrawOffer(); });
    }
}

void FormGameFailUI::withdrawOffer() {
    discard(countdown_);
    removePointingHand(find("bt1"));
    showAction(reviveAni_, kReviveOverAction);
    showDefeat();
}

void FormGameFailUI::showDefeat() {
    setOffered(find("or12"), false);
    // Its tap handler is attached even when no revival is allowed, so the button itself has to be
    // withdrawn.
    setOffered(find("bt1"), false);
    setOffered(find("bt2"), true);
    if (UIBase* holder = find("or11")) {
        addAnimation(*holder, "actUI", kBrokenHeartAction);
    }
    if (UIBase* holder = find("or14")) {
        playLoop(*holder, Skeleton::Character, "shangxin")->setScale(kCharacterScale);
    }
}

// The video may outlast the offer, and still counts. Its answer may also come twice, or after the player has
// left.
void FormGameFailUI::playVideo() {
    if (!HostBridge::hasRewardAd()) {
        return;
    }
    SoundManager::getInstance()->setMusicPause();
    awaitsReward_ = true;
    // The slot is static and can outlive the screen, hence the weak reference. The id is checked
    // because the slot is not tied to one reward.
    VarnSDK::rewardAdCallback_ = [screen = Weak(this)](bool ok, int id) {
        if (ok && id == HostBridge::kReviveRewardId && screen != nullptr) {
            screen->grantRevive();
        }
    };
    HostBridge::showRewardAd();
}

void FormGameFailUI::grantRevive() {
    // Clearing the flag lets one answer through: a second finds it false, and so does one that
    // comes after leave(). A video begun at second 4 and granted at second 30 still passes, as
    // withdrawOffer() leaves the flag alone.
    if (!std::exchange(awaitsReward_, false) || !isRunning()) {
        return;
    }
    HostBridge::UM_onEvent("revival_video");
    // Called before the pop-up is removed, since the removal may destroy this screen and the
    // callback with it.
    if (revive_) {
        revive_();
    }
    removePopUp("fail");
}

void FormGameFailUI::leave(int level, bool retries) {
    awaitsReward_ = false;
    HostBridge::UM_onEvent(retries ? "try_again_1" : "try_again_0");
    HostBridge::UM_failLevel(level);
    DcUtil::failLevel(level);
    gameManager().setFlag(flag::kIsFailContinueNotHome, retries);
    // Without a retry this second flag keeps its value rather than being cleared.
    if (retries) {
        gameManager().setFlag(flag::kIsContinueNotHome, true);
    }
    leaveForMap();
}

} // namespace varn

/*
 * Sets up what surrounds the path on the map screen: the power, mini-game and option buttons, the
 * host's promotion icon and the reward for a won mini-game. The constructor shifts the buttons for
 * tablets, builds the path, fills the buttons and then starts the reward's flight. Stored flags
 * and the run data decide what the power and mini-game buttons show and whether they take touches.
 * The reward is paid when the heart lands or when the screen is left, whichever comes first.
 */
#include "game/screens/FormGameMapUI.h"

#include "engine/Services.h"
#include "engine/base/Log.h"
#include "engine/scene/View.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/tilemap/TileMap.h"
#include "game/board/Effects.h"
#include "game/host/HostBridge.h"
#include "game/screens/ScreenTools.h"
#include "game/state/GameManager.h"
#include "game/state/GameState.h"
#include "game/state/Milestones.h"
#include "game/state/RunDataManager.h"
#include "game/state/StartupConfig.h"
#include "varnCore/component/ui/UIManager.h"
#include "varnCore/component/ui/buttons/UIButton.h"

#include <cmath>

namespace varn {

using namespace engine;
using namespace varnCore;

namespace {

constexpr int kRewardZ = 200;
constexpr float kRewardScale = 1.2F;
constexpr Flight kRewardFlight{0.8F, {100, -100}};

/// The host's icon stands in from the frame's far corner: by so many of its own widths, and by so many pixels
/// and of its own heights.
struct PromotionPlace {
    std::string_view layoutKind;
    double pixels;
    double heights;
    const char* layoutFile;
};

constexpr double kPromotionWidths = 1.4;
constexpr PromotionPlace kPromotionPlaces[] = {
    {kAndroidLayout, 60, 0.9, "glimbo/glimbo.json"},
    {kFullScreenLayout, 40, 1, "glimbo/glimbo2.json"},
    {kPadLayout, 40, 0.7, "glimbo/glimbo1.json"},
};

void showPromotionIcon(const Rect& designRect) {
    if (!HostBridge::hasGlimboIconAd()) {
        logLine("The host has no promotion icon");
        return;
    }
    // Only the size of the converted rectangle is used; the position is worked out from the frame.
    const Rect icon = StartupConfig::getInstance()->convertToAdaptiveRect(designRect);
    const float width = std::trunc(icon.width);
    const float height = std::trunc(icon.height);
    const Size frame = view().getFrameSize();
    for (const PromotionPlace& place : kPromotionPlaces) {
        // A layout kind without a row in the table gets no icon.
        if (place.layoutKind == gameManager().getGlimboName()) {
            // For a frame of 1080 by 1920 and an icon of 100 by 100, the Android row gives x =
            // 1080 - 140 = 940 and y = 1920 - 60 - 90 = 1770.
            const double x = std::trunc(frame.width - kPromotionWidths * width);
            const double y = std::trunc(frame.height - place.pixels - place.heights * height);
            HostBridge::showGlimboIconAd({static_cast<float>(x), static_cast<float>(y), width, height},
                                         place.layoutFile);
        }
    }
}

/// The win stays stored until it is paid, so that a restart cannot lose it.
void payMiniGameReward() {
    // The flag lets the reward be paid once: after the heart has landed, onExit() finds it cleared
    // and adds nothing.
    if (gameManager().getFlag(flag::kSmallGameIsWin)) {
        gameManager().setFlag(flag::kSmallGameIsWin, false);
        runData().setAnotherPower(+1);
    }
}

} // namespace

FormGameMapUI::FormGameMapUI(CustomControlCreateFuncParameters&& parameters) {
    initWith(parameters);
    alignWithTutorials();
    if (UIBase* host = find("tb1")) {
        buildMap(*host);
    }
    onTap("bt1", [] { popUp("option"); });
    initPowerButton();
    initMiniGameButton();
    setOffered(find("bt9"), false);
    if (gameManager().getFlag(flag::kSmallGameIsWin)) {
        flyMiniGameReward();
    }
    if (const UIBase* promotion = find("or24")) {
        showPromotionIcon(promotion->getDesignRect());
    }
}

// The header only forward-declares TileMap; here the type is complete when the references in
// templates_ are released.
FormGameMapUI::~FormGameMapUI() = default;

void FormGameMapUI::onExit() {
    // A player who leaves before the heart has landed has still won it.
    payMiniGameReward();
    HostBridge::closeGlimboIconAd();
    UICustomBase::onExit();
}

void FormGameMapUI::offerCurrentLevel() {
    if (runData().findCurrentLevel() != nullptr) {
        popUp("target2");
    } else {
        // The dialog would have done this, and without it every visit would cost power.
        acknowledgeNewLevel();
    }
}

/// On a tablet the tutorials look for these two buttons a third of their width further out.
void FormGameMapUI::alignWithTutorials() {
    if (gameManager().getGlimboName() != kPadLayout) {
        return;
    }
    for (UIBase* button : {find("bt5"), find("bt4")}) {
        if (button != nullptr) {
            // A button 90 wide moves by 30.
            button->settleAt(button->getPosition() + Vec2{button->getDesignRect().width / 3, 0});
        }
    }
}

// Power

void FormGameMapUI::initPowerButton() {
    showPower();
    UIButton* button = onTap("bt5", [] { enterState(GameState::PowerRefill); });
    if (button == nullptr) {
        return;
    }
    button->setName("bt2");
    // The button is there from the start, but below the milestone it takes no touches.
    button->setEnableUserTouch(runData().getMaxLevelNum() >= milestone::kPower);
    powerAnimation_ = makeSkeleton(Skeleton::Character);
    button->addChild(powerAnimation_);
    showAppetite();
}

void FormGameMapUI::showPower() {
    setText("tb4", runData().getPower());
}

/// The puppy begs once the player is able to feed it.
void FormGameMapUI::showAppetite() {
    const bool begs = runData().getMaxLevelNum() >= milestone::kPower && runData().getPower() < kFullPower;
    const std::string_view animation = begs ? "weigou" : "weigou_";
    // An animation that is already set is not set again, so a change of power that leaves the mood
    // alone does not disturb it. The skeleton is null if "bt5" was not found.
    if (powerAnimation_ != nullptr && powerAnimation_->getAnimationName() != animation) {
        powerAnimation_->setAnimation(0, animation, true);
    }
}

Vec2 FormGameMapUI::getPowerButtonCentre() {
    return centreOnScreen(find("bt5"));
}

// The mini-game

void FormGameMapUI::initMiniGameButton() {
    UIBase* lock = find("or32");
    UIButton* button = onTap("bt4", [] { enterState(GameState::MiniGameEntry); });
    if (button == nullptr || lock == nullptr) {
        return;
    }
    const int stars = runData().getStarNum();
    // It takes more stars than the threshold, not exactly that many. Nothing here clears the flag,
    // so the mini-game stays open if the stars later drop.
    if (stars > kMiniGameUnlockStars) {
        gameManager().setFlag(flag::kXiaoyouxiIsOpen, true);
    }
    const bool open = gameManager().getFlag(flag::kXiaoyouxiIsOpen);
    // Being open and being affordable are separate: with too few stars for the cost, an open
    // button still takes touches but plays the other animation.
    playLoop(*button, Skeleton::Character, open && stars >= kMiniGameCost ? "xiaoyouxi" : "xiaoyouxi_");
    button->setEnableUserTouch(open);
    lock->setVisible(!open);
    setText("tb7", open ? "PLAY" : std::to_string(stars) + "/" + std::to_string(kMiniGameUnlockStars));
}

void FormGameMapUI::flyMiniGameReward() {
    const Vec2 start = gameManager().getVisibleDesignSize().centre();
    Node* heart = addAnimation(*this, "actUI", kHeartAction, start, kRewardZ, kRewardScale);
    fly(*heart, kRewardFlight, getPowerButtonCentre(), [this] {
        // The payment comes first because the two calls after it read the new power.
        payMiniGameReward();
        showPower();
        showAppetite();
    });
}

} // namespace varn

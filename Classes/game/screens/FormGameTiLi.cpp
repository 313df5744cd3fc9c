/*
 * Refills the power by a timed feeding. Below full power, pourFood() plays the pouring, whose end
 * calls startFeeding(), and that starts the frame updates. update() then paces takeStep(), which
 * moves the bar, empties the bowls and at the end calls refill(). refill() stores the power, opens
 * the way back and stops the updates. With full power none of this runs, and showFull() just hides
 * the feeding controls.
 */
#include "game/screens/FormGameTiLi.h"

#include "engine/skeleton/SkeletonNode.h"
#include "game/board/Effects.h"
#include "game/host/HostBridge.h"
#include "game/screens/ScreenTools.h"
#include "game/state/GameManager.h"
#include "game/state/GameState.h"
#include "game/state/Milestones.h"
#include "game/state/RunDataManager.h"
#include "varnCore/component/ui/buttons/UIButton.h"
#include "varnCore/component/ui/pictures/UIProgressBar.h"
#include "varnCore/component/ui/text/UILabelBase.h"

namespace varn {

using namespace engine;
using namespace varnCore;

namespace {

// In percent of the bar.
constexpr float kStep = 0.5F;
// takeStep() compares the bar with this and the next value for equality, so both must be multiples
// of kStep.
constexpr float kRightBowlEaten = 35;
constexpr float kLeftBowlEaten = 70;
constexpr float kLastStretch = 90;
constexpr float kFull = 100;

// In hundredths of a second.
constexpr int kFirstInterval = 6;
constexpr int kShortestInterval = 2;
// Replaces whatever pace the taps have reached: an untouched interval of 6 becomes shorter, a
// hurried one of 2 longer.
constexpr int kLastStretchInterval = 5;

constexpr int kPowerIconAction = 2;
constexpr float kFoodScale = 0.8F;
constexpr int kHandZ = 100;
constexpr int kHeartZ = 200;
constexpr Flight kHeartFlight{0.8F, {50, 50}};
constexpr float kAdvertisementDelay = 0.2F;

float secondsOf(int hundredths) {
    return static_cast<float>(hundredths) / 100;
}

} // namespace

FormGameTiLi::FormGameTiLi(CustomControlCreateFuncParameters&& parameters) : stepInterval_(kFirstInterval) {
    initWith(parameters);
    backButton_ = onTap("bt1", [] { enterState(GameState::Map); });
    feedButton_ = onTap("bt2", [this] { hurry(); });
    // Taps count only once the food is poured; startFeeding() enables the button.
    setUserTouch(feedButton_, false);
    progressBar_ = find<UIProgressBar>("tb1");
    if (UIBase* holder = find("or4")) {
        eater_ = playLoop(*holder, Skeleton::Victory, "chi2");
    }
    if (UIBase* holder = find("or10")) {
        addAnimation(*holder, "mainUI", kPowerIconAction);
    }
    powerLabel_ = setText("tb2", runData().getPower());

    if (runData().getPower() >= kFullPower) {
        showFull();
    } else {
        // Withheld until refill() offers it again.
        setOffered(backButton_, false);
        pourFood();
    }
    if (gameManager().getFlag(flag::kIsOutSixLevel)) {
        GameManager::doDelayFuction(this, kAdvertisementDelay,
                                    [this] { showNativeAdvertisement(find("or12")); });
    }
}

void FormGameTiLi::onExit() {
    // Runs whether or not an advertisement was requested, since the flag is not consulted here.
    HostBridge::closeNativeBanner();
    UICustomBase::onExit();
}

void FormGameTiLi::showFull() {
    for (UIBase* element : {feedButton_, find("or11"), find("or9")}) {
        setShown(element, false);
    }
    if (UIBase* holder = find("or5")) {
        food_ = playAndHold(*holder, Skeleton::Victory, "food_");
        food_->setScale(kFoodScale);
    }
}

void FormGameTiLi::pourFood() {
    bowlLeft_ = find("or3");
    bowlRight_ = find("or6");
    UIBase* holder = find("or5");
    // startFeeding() and takeStep() use the food and both bowls without a test, so feeding begins
    // only if all three places exist.
    if (holder == nullptr || bowlLeft_ == nullptr || bowlRight_ == nullptr) {
        return;
    }
    food_ = playAndHold(*holder, Skeleton::Victory, "food");
    food_->setScale(kFoodScale);
    playEffect("pourfood");
    whenDone(*food_, [this] { startFeeding(); });
}

void FormGameTiLi::startFeeding() {
    // The pouring is over, so the food switches to the looping animation that showFull() uses too.
    food_->setAnimation(0, "food_", true);
    playLoop(*bowlLeft_, Skeleton::Victory, "gouliang");
    playLoop(*bowlRight_, Skeleton::Victory, "gouliang");
    if (feedButton_ != nullptr) {
        feedButton_->setEnableUserTouch(true);
        addPointingHand(*feedButton_, kHandZ);
    }
    // Comes last, so the bar does not move while the food is still being poured.
    scheduleUpdate();
}

void FormGameTiLi::hurry() {
    // Each tap takes a hundredth of a second off the interval. Four taps bring it from 6 to 2, and
    // later ones change nothing.
    if (stepInterval_ > kShortestInterval && percent_ <= kLastStretch) {
        setPace(stepInterval_ - 1);
    }
}

/// The shorter the steps, the faster the puppy chews.
void FormGameTiLi::setPace(int stepInterval) {
    stepInterval_ = stepInterval;
    if (eater_ != nullptr) {
        // An interval of 6 gives a time scale of 1.4, one of 5 gives 1.5, and the shortest, 2,
        // gives 1.8.
        eater_->setTimeScale(2 - 10 * secondsOf(stepInterval));
    }
}

void FormGameTiLi::update(float dt) {
    // The frame's time is added after the test, so a step waits for the next frame. At 60 frames a
    // second an interval of 0.06 s takes four frames, about 0.067 s.
    if (elapsed_ >= secondsOf(stepInterval_)) {
        // The excess is dropped, not carried over, so a long frame does not cause a burst of
        // steps.
        elapsed_ = 0;
        takeStep();
    }
    elapsed_ += dt;
}

void FormGameTiLi::takeStep() {
    percent_ += kStep;
    if (progressBar_ != nullptr) {
        progressBar_->setPercent(percent_, kFull, true);
    }
    // Equality is reliable below because steps of 0.5 are exact in binary floating point: 35 is
    // reached at step 70, 70 at step 140 and 100 at step 200.
    if (percent_ >= kFull) {
        refill();
    } else if (percent_ == kRightBowlEaten) {
        bowlRight_->setVisible(false);
    } else if (percent_ == kLeftBowlEaten) {
        bowlLeft_->setVisible(false);
    } else if (!fastPhase_ && percent_ >= kLastStretch) {
        // Keeps the pace from being set again at each step from 90 on.
        fastPhase_ = true;
        setUserTouch(feedButton_, false);
        setPace(kLastStretchInterval);
    }
}

void FormGameTiLi::refill() {
    playEffect("getheart");
    // The argument is what is missing to full power, not the new total: with 5 as full and 2 left,
    // it is 3. This precedes the heart's flight, because the label reads the power when the heart
    // lands.
    runData().setPowerBase(kFullPower - runData().getPowerBase());
    flyHeart();
    percent_ = 0;
    setOffered(backButton_, true);
    setOffered(feedButton_, false);
    setShown(find("or11"), false);
    setShown(progressBar_, false);
    if (eater_ != nullptr) {
        eater_->setTimeScale(1);
    }
    // Without this the bar, now back at zero, would fill again and lead to another refill.
    unscheduleUpdate();
}

void FormGameTiLi::flyHeart() {
    Node* heart = addAnimation(*this, "actUI", kHeartAction, centreOnScreen(find("or4")), kHeartZ);
    // The label keeps the old number during the flight and changes only when the heart arrives.
    fly(*heart, kHeartFlight, centreOnScreen(powerLabel_), [this] {
        if (UIBase* icon = find("or10")) {
            icon->runOutAction();
        }
        if (powerLabel_ != nullptr) {
            powerLabel_->setString(runData().getPower());
        }
    });
}

} // namespace varn

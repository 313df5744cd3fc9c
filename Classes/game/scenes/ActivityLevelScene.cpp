/*
 * Runs the mini-game from the ball's height. A count-down creates the ball, and from then on
 * update() moves ball and dog and checks for the tutorial stop, the glow, the miss and the end,
 * while a tap on the head button changes the speeds and the score. Pausing, the tutorial and the
 * result all stop play by unscheduling update(), so whatever resumes play must schedule it again.
 * Positions and speeds are kept meanwhile, and play goes on from where it stood.
 */
#include "game/scenes/ActivityLevelScene.h"

#include "engine/skeleton/SkeletonNode.h"
#include "game/board/Effects.h"
#include "game/host/DcUtil.h"
#include "game/screens/FormGamePause.h"
#include "game/screens/ScreenTools.h"
#include "game/state/GameManager.h"
#include "game/state/Tutorials.h"
#include "varnCore/component/animation/AniPlayer.h"
#include "varnCore/component/teach/TeachManager.h"
#include "varnCore/component/ui/UIManager.h"
#include "varnCore/component/ui/buttons/UIButton.h"
#include "varnCore/component/ui/text/UILabelBase.h"

#include <algorithm>

namespace varn {

using namespace engine;
using namespace varnCore;

namespace {

// Heights in the design area. The ball starts at the top of the zone in which it can be headed.
constexpr float kGround = 256;
constexpr float kZoneBottom = 320;
constexpr float kTutorialTop = 576;
constexpr float kZoneTop = 640;
constexpr float kGlowTop = 768;
constexpr float kDropBelowDog = 120;

// Speeds are in units a frame, and gravity is what a second takes from them.
constexpr float kBallGravity = 50;
constexpr float kFastestFall = -20;
constexpr float kHeaderSpeed = 30;
constexpr float kDogGravity = 70;
constexpr float kJumpSpeed = 15;

constexpr int kHeadersToWin = 15;
constexpr int kHeadersPerCheer = 5;

// Actions of "mainUI".
constexpr int kBallAction = 88;
constexpr int kMissedBallAction = 96;
constexpr int kGlowingBallAction = 97;

constexpr int kDogZ = 20;
constexpr int kBallZ = 25;
constexpr int kCountDownZ = 100;

// The lower edge counts and the upper one does not: with kZoneTop as `top`, 320 is inside and 640
// is not.
bool isInZoneBelow(float height, float top) {
    return height >= kZoneBottom && height < top;
}

void setTouch(UIBase* button, bool on) {
    if (button != nullptr) {
        button->setTouchEnable(on);
    }
}

} // namespace

// Starting

bool ActivityLevelScene::init() {
    if (!BaseScene::init()) {
        return false;
    }
    UICustomBase* screen = runScreen(*this, "game1");
    playMusic(Music::Level);
    DcUtil::onEvent("enterSmallGame");
    if (screen != nullptr) {
        scoreLabel_ = screen->setText("tb1", score_);
        pauseButton_ = screen->onTap("bt2", [this] { pauseGame(); });
        headButton_ = screen->onTap("bt1", [this] { head(); });
        pitch_ = screen->find("or3");
    }
    initDogSpineAndBall();
    return true;
}

void ActivityLevelScene::initDogSpineAndBall() {
    // There is nothing to pause before the ball is there: resuming would start a game without one.
    setButtonsOn(false);
    if (pitch_ != nullptr) {
        dog_ = playLoop(*pitch_, Skeleton::Victory, "dinqiu_dengdai", {designCentre().x, kGround}, kDogZ);
        countDown([this] { dropBall(); });
    }
}

void ActivityLevelScene::countDown(std::function<void()> then) {
    const Vec2 centre = gameManager().getVisibleDesignSize().centre();
    SkeletonNode* words = playAndHold(*this, Skeleton::Character, "Readygo", centre, kCountDownZ);
    playEffect("readygo");
    whenDone(*words, [words, then = std::move(then)] {
        then();
        words->removeFromParent();
    });
}

void ActivityLevelScene::dropBall() {
    ball_ = AniPlayer::create("mainUI", kBallAction);
    if (ball_ != nullptr) {
        ball_->setPosition(designCentre().x, kZoneTop);
        pitch_->addChild(ball_, kBallZ);
        scheduleUpdate();
        // In a first game the buttons stay off until the tutorial stops the ball, so it cannot be
        // headed earlier.
        setButtonsOn(!gameManager().getFlag(flag::kFirstInSmallGame));
    }
}

void ActivityLevelScene::setButtonsOn(bool on) {
    setTouch(headButton_, on);
    setTouch(pauseButton_, on);
}

// Each frame

void ActivityLevelScene::update(float dt) {
    // Gravity is scaled by the frame time, but the speed is added whole each frame. A header's 30
    // falls to 0 after 0.6 s and reaches the limit of -20 after 1 s.
    ballSpeed_ = std::max(ballSpeed_ - kBallGravity * dt, kFastestFall);
    ball_->setPosition(ball_->getPosition() + Vec2{0, ballSpeed_});
    const float height = ball_->getPosition().y;
    const float dogHeight = dog_->getPosition().y;

    if (isInZoneBelow(height, kTutorialTop) && score_ == 0 &&
        gameManager().getFlag(flag::kFirstInSmallGame)) {
        holdForTutorial();
    }
    showBallZone(height);
    if (dogJumping_) {
        moveDog(dt);
    }
    if (!ballMissed_ && height < kZoneBottom) {
        miss();
    }
    // With the dog on the ground at 256, the game ends once the ball is below 136.
    if (ballMissed_ && height < dogHeight - kDropBelowDog) {
        finish();
    }
}

void ActivityLevelScene::holdForTutorial() {
    setButtonsOn(true);
    unscheduleUpdate();
    TeachManager::getInstance()->runTeachByIndex(tutorial::kFirstHeader);
    gameManager().setFlag(flag::kFirstInSmallGame, false);
    // The ball now hangs below 576 with a downward speed, so the next tap on the head button
    // counts, and head() starts the updates again.
    resumeOnHeader_ = true;
}

void ActivityLevelScene::showBallZone(float height) {
    // The glow starts below 640 but ends only at 768; between the two the ball keeps the look it
    // had.
    if (!ballInZone_ && isInZoneBelow(height, kZoneTop)) {
        ballInZone_ = true;
        showAction(ball_, kGlowingBallAction);
    } else if (ballInZone_ && height >= kGlowTop) {
        ballInZone_ = false;
        showAction(ball_, kBallAction);
    }
}

void ActivityLevelScene::moveDog(float dt) {
    dogSpeed_ -= kDogGravity * dt;
    const Vec2 position = dog_->getPosition() + Vec2{0, dogSpeed_};
    // The jump ends on the frame that would bring the dog to the ground or below it, and the
    // height is then held at 256. From a speed of 15 the dog rises for about 0.2 s.
    dogJumping_ = position.y > kGround;
    dog_->setPosition(position.x, std::max(position.y, kGround));
}

void ActivityLevelScene::miss() {
    showAction(ball_, kMissedBallAction);
    ballMissed_ = true;
    setTouch(headButton_, false);
}

void ActivityLevelScene::finish() {
    popUp("victory1");
    showAction(ball_, kBallAction);
    unscheduleUpdate();
    over_ = true;
}

// The buttons

bool ActivityLevelScene::isBallInReach() const {
    // A rising ball is out of reach, so a second tap right after a header, when the speed is 30,
    // does not count again.
    return ball_ != nullptr && isInZoneBelow(ball_->getPosition().y, kZoneTop) && ballSpeed_ < 0;
}

void ActivityLevelScene::head() {
    if (!isBallInReach()) {
        return;
    }
    playEffect("Click");
    // Set only by the tutorial's stop. In ordinary play the update is already running and is not
    // scheduled again.
    if (std::exchange(resumeOnHeader_, false)) {
        scheduleUpdate();
    }
    countHeader();
    ballSpeed_ = kHeaderSpeed;
    if (!dogJumping_) {
        jump();
    }
}

void ActivityLevelScene::countHeader() {
    ++score_;
    if (scoreLabel_ != nullptr) {
        scoreLabel_->setString(score_);
    }
    // Fifteen is also a multiple of five, so the win is tested first and the cheer sounds at 5 and
    // 10. With the buttons off the ball cannot be headed again, so it drops, and that ends the
    // game.
    if (score_ == kHeadersToWin) {
        gameManager().setFlag(flag::kSmallGameIsWin, true);
        setButtonsOn(false);
        playEffect("xiaoyouxichenggong");
    } else if (score_ % kHeadersPerCheer == 0) {
        playEffect("good");
    }
}

void ActivityLevelScene::jump() {
    playThen(*dog_, "dinqiu_qitiao", "dinqiu_xialuo", false);
    dog_->addAnimation(0, "dinqiu_dengdai", true);
    dogJumping_ = true;
    dogSpeed_ = kJumpSpeed;
}

void ActivityLevelScene::pauseGame() {
    // A finger that was already on the button may lift after the result has come up.
    if (over_) {
        return;
    }
    // No tap counts and the ball stands still until the dialog's callback has run a new
    // count-down.
    setButtonsOn(false);
    unscheduleUpdate();
    if (auto* dialog = UIManager::screenOf<FormGamePause>(popUp("pause"))) {
        dialog->refreshSmallGame([this] {
            countDown([this] {
                setButtonsOn(true);
                scheduleUpdate();
            });
        });
    }
}

} // namespace varn

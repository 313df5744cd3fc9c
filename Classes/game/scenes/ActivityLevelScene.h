#pragma once

#include "varnCore/component/ui/BaseScene.h"

#include <functional>

namespace engine {
class SkeletonNode;
}

namespace varnCore {
class AniPlayer;
class UIBase;
class UILabelBase;
} // namespace varnCore

namespace varn {

/// The mini-game: the puppy heads a falling ball whenever the player taps in time, and fifteen headers win.
/// Won or lost, it ends when the ball drops. The ball moves only while the update is scheduled.
class ActivityLevelScene : public varnCore::CreateT<ActivityLevelScene, varnCore::BaseScene> {
public:
    bool init() override;
    void initDogSpineAndBall();
    void update(float dt) override;

    // For onlookers

    /// Whether a tap would count as a header.
    bool isBallInReach() const;
    int getScore() const { return score_; }

    /// Null until the first count-down has ended.
    const varnCore::AniPlayer* getBall() const { return ball_; }

private:
    void countDown(std::function<void()> then);
    void dropBall();
    void setButtonsOn(bool on);

    void holdForTutorial();
    void showBallZone(float height);
    void moveDog(float dt);
    void miss();
    void finish();

    void head();
    void countHeader();
    void jump();
    void pauseGame();

    varnCore::UIBase* pitch_ = nullptr;
    engine::SkeletonNode* dog_ = nullptr;
    varnCore::UIBase* headButton_ = nullptr;
    varnCore::UIBase* pauseButton_ = nullptr;
    varnCore::UILabelBase* scoreLabel_ = nullptr;
    varnCore::AniPlayer* ball_ = nullptr;

    /// In design units a frame, upwards.
    float ballSpeed_ = 5;
    float dogSpeed_ = 0;

    int score_ = 0;
    bool ballMissed_ = false;
    bool dogJumping_ = false;
    bool ballInZone_ = false;
    bool resumeOnHeader_ = false;
    bool over_ = false;
};

} // namespace varn

#pragma once

#include "varnCore/component/ui/UICustomBase.h"

namespace engine {
class SkeletonNode;
}

namespace varnCore {
class UIProgressBar;
}

namespace varn {

/// "tili": the power refill. Below full power, food is poured and a bar fills while the puppy eats, which
/// taps hurry along. The way back to the map opens once the power is full.
class FormGameTiLi : public varnCore::CreateSimpleT<FormGameTiLi, varnCore::UICustomBase> {
public:
    explicit FormGameTiLi(varnCore::CustomControlCreateFuncParameters&& parameters);

    /// Fills the bar, by at most one step a frame.
    void update(float dt) override;
    void onExit() override;

    void flyHeart();

private:
    void showFull();
    void pourFood();
    void startFeeding();
    void hurry();
    void setPace(int stepInterval);
    void takeStep();
    void refill();

    engine::SkeletonNode* eater_ = nullptr;
    engine::SkeletonNode* food_ = nullptr;
    varnCore::UILabelBase* powerLabel_ = nullptr;
    UIBase* bowlLeft_ = nullptr;
    UIBase* bowlRight_ = nullptr;
    UIBase* backButton_ = nullptr;
    UIBase* feedButton_ = nullptr;
    varnCore::UIProgressBar* progressBar_ = nullptr;

    float percent_ = 0;
    float elapsed_ = 0;

    /// In hundredths of a second, so that taps reach the shortest interval exactly.
    int stepInterval_;
    bool fastPhase_ = false;
};

} // namespace varn

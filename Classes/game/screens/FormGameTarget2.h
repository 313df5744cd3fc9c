#pragma once

#include "varnCore/component/ui/UICustomBase.h"

#include <array>

namespace engine {
class SkeletonNode;
}

namespace varn {

/// "target2": the dialog over the map that shows the current level's goals and starts it. Below the goals is
/// the puppy at first, then the track that leads to the gift bag, and at last the bag, which gives one
/// booster in each dialog. It unlocks the track and the bag when the player reaches their levels.
class FormGameTarget2 : public varnCore::CreateSimpleT<FormGameTarget2, varnCore::UICustomBase> {
public:
    explicit FormGameTarget2(varnCore::CustomControlCreateFuncParameters&& parameters);

private:
    static constexpr int kStepCount = 5;

    // FormGameTarget2.cpp

    void showGoals();
    void showFeature(int highest);
    void play();

    // The way to the gift bag: GiftTrack.cpp

    void showTrack(UIBase& track, int step);
    void buildSteps(int step);
    engine::Vec2 getStepPoint(int step) const;
    void markReached(int step);
    void unlockChain(UIBase& track);
    void addHappyCharacter();
    void hideControls();
    void showControls();
    void unlockBag(UIBase& track);
    void moveBag();

    // The bag itself: GiftBag.cpp

    void presentBag(UIBase& place);
    engine::Node* pointAtBag();
    void openBag(int revealZ);
    void revealGift(int booster, int z);

    /// Null until it can be opened.
    engine::Weak<engine::SkeletonNode> bag_;
    engine::Weak<engine::SkeletonNode> trackBag_;
    std::array<UIBase*, kStepCount> stepAnchors_{};

    /// Whether the bag is unlocked in this very dialog.
    bool unlocksBag_ = false;
};

} // namespace varn

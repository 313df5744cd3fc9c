#pragma once

#include "varnCore/component/ui/UICustomBase.h"

#include <array>

namespace engine {
class SkeletonNode;
}

namespace varnCore {
class AniPlayer;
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
    static constexpr float kBagScale = 0.85F;

    // FormGameTarget2.cpp

    void showGoals();
    void showFeature(int highest);
    void showChainedMap(UIBase& place);
    void play();

    // The way to the gift bag: GiftTrack.cpp

    void showTrack(UIBase& track, int step);
    void buildSteps(int step);
    engine::Vec2 getStepPoint(int step) const;
    void walkTo(int step, engine::Node& walker, UIBase& track);
    void unlockChain(UIBase& track);
    void hideControls();
    void showControls();
    void unlockBag(UIBase& track);
    void moveBag();

    // The bag itself: GiftBag.cpp

    void presentBag(UIBase& place);
    engine::SkeletonNode* getBag() const { return bagMoved_ ? trackBag_ : featureNode_; }
    engine::Node* pointAtBag();
    void openBag();
    void revealGift(int booster);

    /// The puppy, the chained map or the gift bag.
    engine::Weak<engine::SkeletonNode> featureNode_;
    engine::Weak<engine::SkeletonNode> trackBag_;
    std::array<UIBase*, kStepCount> stepAnchors_{};

    /// The step of the highest level.
    engine::Weak<varnCore::AniPlayer> targetStepPlayer_;

    /// Whether the bag is unlocked in this very dialog, and whether it has left the track for the middle.
    bool unlocksBag_ = false;
    bool bagMoved_ = false;
};

} // namespace varn

#pragma once

#include "varnCore/component/animation/BaseAniPlayer.h"

#include <memory>

namespace engine {
class SkeletonNode;
}

namespace varnCore {

class SpineAnimationData;

/// Plays a skeleton by the action numbers of its .sp file. It always advances by itself and forward, has no
/// sequences, and loops unless its state is Once. Made through AniPlayer.
class SpineAniPlayer : public BaseAniPlayer {
public:
    /// Null when there is no data.
    static SpineAniPlayer* create(const std::string& name, int action, int sequence, bool selfUpdate,
                                  AniPlayState state, AniPlayType type);
    static SpineAniPlayer* create(int classIndex, int action, int sequence, bool selfUpdate,
                                  AniPlayState state, AniPlayType type);

    SpineAniPlayer(std::shared_ptr<const SpineAnimationData> data, const AnimationID& id);

    AniPlayerType getPlayerType() const override { return AniPlayerType::Skeletal; }
    BaseAniPlayer* clone(bool deep) const override;

    void reset() override { setActionID(id_.actionId, true); }
    void resetAnimation(const AnimationID& id) override;

    /// The state Once replaces the play-over function, so set your own afterwards.
    void setPlayState(AniPlayState state, bool reset) override;
    void setActionID(int id, bool force) override;
    int getActionCount() const override;

    void setFlippedX(bool flipped) override;
    void setCustomBlendFunc(engine::BlendFunc blend) override;
    void setPlayRate(float rate) override;

    /// The skeleton stands still, and is not drawn, for two visits a tick.
    void setExDuration(int ticks) override { extraDuration_ = 2 * ticks; }

    engine::Rect getAttackBox() const override;
    engine::Rect getCollisionBox() const override;

    engine::Color getColor() const override;
    void setColor(engine::Color color) override;
    void onEnter() override;
    void update(float dt) override;
    void visit(engine::Renderer& renderer, const engine::Transform& parentToWorld) override;

private:
    void buildSkeleton();
    bool playAction();

    std::shared_ptr<const SpineAnimationData> data_;
    engine::Ref<engine::SkeletonNode> skeleton_;
};

} // namespace varnCore

#pragma once

#include "varnCore/component/animation/BaseAniPlayer.h"

#include <map>
#include <memory>
#include <vector>

namespace engine {
class LineNode;
}

namespace varnCore {

class SpriteEx;

/// Plays an .actor animation, a tick at a time, with one sprite for each module of the frame being shown.
/// It ticks when it is visited or, without self-update, when update() is called. Made through AniPlayer.
class ClipAniPlayer : public BaseAniPlayer {
public:
    /// Null when there is no data. A new player is at the start of its action, whatever `sequence` says.
    static ClipAniPlayer* create(const std::string& name, int action, int sequence, bool selfUpdate,
                                 AniPlayState state, AniPlayType type);
    static ClipAniPlayer* create(int classIndex, int action, int sequence, bool selfUpdate,
                                 AniPlayState state, AniPlayType type);

    ClipAniPlayer(std::shared_ptr<const AnimationData> data, const AnimationID& id);

    AniPlayerType getPlayerType() const override { return AniPlayerType::Clip; }
    BaseAniPlayer* clone(bool deep) const override;

    void reset() override { setActionID(id_.actionId, true); }

    /// Another animation's data takes effect in the next scheduler pass.
    void resetAnimation(const AnimationID& id) override;
    void setPlayState(AniPlayState state, bool reset) override;
    void setPlayType(AniPlayType type, bool reset) override;
    void autoSetSequenceID() override;
    void setActionID(int id, bool force) override;
    int getActionCount() const override { return data_->getActionCount(); }
    int getSequenceCount(int action) const override { return data_->getSequenceCount(action); }
    void setSequenceID(int sequence) override;

    /// Suits and the custom blend function show from the next change of sequence on.
    int getSuitChangeID(int image) const override;
    void setSuitChange(int image, int alternative) override;
    void clearSuitChangeData() override;
    void setCustomBlendFunc(engine::BlendFunc blend) override;
    void setFlippedX(bool flipped) override;
    void setShowColAtkBoxRect(bool show) override;

    bool isKeyFrameDataNeedToDeal() const override { return currentSequence().hasKeyFrameData; }
    engine::Rect getAttackBox() const override;
    engine::Rect getCollisionBox() const override;

    void update(float dt) override;
    void visit(engine::Renderer& renderer, const engine::Transform& parentToWorld) override;

    using BaseAniPlayer::getSequenceCount;

private:
    const AnimationData* getFrameData() const override { return data_.get(); }
    const AnimationData::Sequence& currentSequence() const;

    void start(const AnimationID& id);
    void applyPendingReset();
    void markChanged(bool rewind);

    void tick();
    void advance();
    bool stepSequence();
    void rebuild();
    void showFrame(int frame);
    void dressSlot(SpriteEx& slot, int image) const;
    void drawBoxes();

    std::shared_ptr<const AnimationData> data_;
    bool changed_ = true;
    float elapsed_ = 0;

    // Of the current sequence, kept here so that a tick without news stays inside the player.
    int duration_ = 0;

    // Nothing while the slots are out of date, whatever the frame.
    std::optional<int> shownFrame_;
    std::vector<engine::Ref<SpriteEx>> slots_;
    std::map<int, int> suits_;
    std::optional<AnimationID> pendingReset_;
    engine::Ref<engine::LineNode> collisionOutline_;
    engine::Ref<engine::LineNode> attackOutline_;
};

} // namespace varnCore

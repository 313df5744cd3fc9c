#pragma once

#include "engine/scene/Node.h"
#include "varnCore/component/animation/BaseAniPlayer.h"
#include "varnCore/component/core/CreateT.h"

namespace varnCore {

/// Shows an animation by name, whether it is made of frames or is a skeleton:
///
///     addChild(AniPlayer::create("mainUI", kStarAction));
///
/// Every create() answers null when there is no such animation.
class AniPlayer : public CreateSimpleT<AniPlayer, engine::Node> {
public:
    static AniPlayer* create(const std::string& name, int action, int sequence = 0, bool selfUpdate = true,
                             AniPlayState state = AniPlayState::Loop,
                             AniPlayType type = AniPlayType::Forward);
    static AniPlayer* create(const AnimationID& id);
    static AniPlayer* create(BaseAniPlayer* player);

    explicit AniPlayer(BaseAniPlayer* player);

    /// The child that does the work. A reset may replace it, or leave none.
    BaseAniPlayer* getPlayer() const { return player_; }

    /// Switches to another animation. Safe to call from the player's own callbacks.
    void resetAnimation(const AnimationID& id);

    virtual AniPlayerType getPlayerType() const;
    virtual void setPlayOverFunction(BaseAniPlayer::PlayOverFunction function);
    virtual void setCustomBlendFunc(engine::BlendFunc blend);
    void setCheckI18nFunc(BaseAniPlayer::ImageNameHook hook);
    engine::Rect getCollisionBox() const;

    void update(float dt) override;
    engine::Color getColor() const override;
    void setColor(engine::Color color) override;

private:
    void adopt(BaseAniPlayer* player);

    engine::Ref<BaseAniPlayer> player_;
};

} // namespace varnCore

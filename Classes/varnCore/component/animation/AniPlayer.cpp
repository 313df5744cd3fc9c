/*
 * Wraps a single BaseAniPlayer child and forwards calls to it, so that the owner keeps one node
 * while the animation, or even the kind of player, changes underneath. After a reset to something
 * that cannot be built there is no child; setters then do nothing and getters answer a neutral
 * value.
 */
#include "varnCore/component/animation/AniPlayer.h"

namespace varnCore {

AniPlayer* AniPlayer::create(const std::string& name, int action, int sequence, bool selfUpdate,
                             AniPlayState state, AniPlayType type) {
    return create(BaseAniPlayer::create(name, action, sequence, selfUpdate, state, type));
}

AniPlayer* AniPlayer::create(const AnimationID& id) {
    return create(BaseAniPlayer::create(id));
}

AniPlayer* AniPlayer::create(BaseAniPlayer* player) {
    return player != nullptr ? CreateSimpleT::create(player) : nullptr;
}

AniPlayer::AniPlayer(BaseAniPlayer* player) {
    setCascadeColorAndOpacityEnabled(true);
    adopt(player);
}

void AniPlayer::adopt(BaseAniPlayer* player) {
    player_ = player;
    addChild(player);
}

void AniPlayer::resetAnimation(const AnimationID& id) {
    // A child of the right kind is kept and keeps its play-over function. A change of kind brings
    // a new child, on which the callbacks and blend function have to be set again.
    if (player_ != nullptr && player_->getPlayerType() == BaseAniPlayer::getPlayerType(id)) {
        player_->resetAnimation(id);
        return;
    }
    if (player_ != nullptr) {
        // A hidden frame player still ticks, and must not signal for an animation that has been replaced.
        player_->setSelfUpdate(false);
        // Removal is put off because this reset may have been called from the old player's own
        // callback, which still has to return into it.
        BaseAniPlayer::retire(*player_);
    }
    // May adopt null, for instance when classIndex is negative.
    adopt(BaseAniPlayer::create(id));
}

AniPlayerType AniPlayer::getPlayerType() const {
    return player_ != nullptr ? player_->getPlayerType() : AniPlayerType::None;
}

void AniPlayer::setPlayOverFunction(BaseAniPlayer::PlayOverFunction function) {
    if (player_ != nullptr) {
        player_->setPlayOverFunction(std::move(function));
    }
}

void AniPlayer::setCustomBlendFunc(engine::BlendFunc blend) {
    if (player_ != nullptr) {
        player_->setCustomBlendFunc(blend);
    }
}

void AniPlayer::setCheckI18nFunc(BaseAniPlayer::ImageNameHook hook) {
    if (player_ != nullptr) {
        player_->setCheckI18nFunc(std::move(hook));
    }
}

engine::Rect AniPlayer::getCollisionBox() const {
    return player_ != nullptr ? player_->getCollisionBox() : engine::Rect{};
}

void AniPlayer::update(float dt) {
    if (player_ != nullptr) {
        player_->update(dt);
    }
}

engine::Color AniPlayer::getColor() const {
    return player_ != nullptr ? player_->getColor() : engine::kWhite;
}

void AniPlayer::setColor(engine::Color color) {
    if (player_ != nullptr) {
        player_->setColor(color);
    }
}

} // namespace varnCore

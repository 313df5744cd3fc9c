/*
 * Plays skeletal actions through an engine skeleton node held as a child. The factories look up
 * shared animation data, and the constructor builds the skeleton from it and starts the requested
 * action. Every later change of action, state or class ends in playAction(), which reads what to
 * play from id_, so id_ is updated first. Flip and blend are kept in the player as well, because a
 * change of class discards the skeleton and builds another.
 */
#include "varnCore/component/animation/SpineAniPlayer.h"

#include "engine/base/Log.h"
#include "engine/skeleton/SkeletonNode.h"
#include "varnCore/component/editorData/EditorDataManager.h"
#include "varnCore/component/editorData/SceneCommonDataManager.h"
#include "varnCore/component/editorData/SpineAnimationData.h"

namespace varnCore {
namespace {

using namespace engine;

// The constructor uses the data without a check, so missing data has to be turned into null here.
SpineAniPlayer* createOn(std::shared_ptr<const SpineAnimationData> data, const AnimationID& id) {
    return data ? engine::create<SpineAniPlayer>(std::move(data), id) : nullptr;
}

} // namespace

SpineAniPlayer* SpineAniPlayer::create(const std::string& name, int action, int /*sequence*/, bool selfUpdate,
                                       AniPlayState state, AniPlayType /*type*/) {
    const int classIndex = SceneCommonDataManager::getInstance()->getClassIDByName(name);
    return createOn(EditorDataManager::getInstance()->getSpineAnimationDataBy(name),
                    {classIndex, action, 0, selfUpdate, state});
}

SpineAniPlayer* SpineAniPlayer::create(int classIndex, int action, int /*sequence*/, bool selfUpdate,
                                       AniPlayState state, AniPlayType /*type*/) {
    return createOn(EditorDataManager::getInstance()->getSpineAnimationDataBy(classIndex),
                    {classIndex, action, 0, selfUpdate, state});
}

SpineAniPlayer::SpineAniPlayer(std::shared_ptr<const SpineAnimationData> data, const AnimationID& id)
    : BaseAniPlayer(id), data_(std::move(data)) {
    buildSkeleton();
}

void SpineAniPlayer::buildSkeleton() {
    skeleton_ = makeRef<SkeletonNode>(data_->getSkeletonData());
    skeleton_->setCascadeColorAndOpacityEnabled(true);
    skeleton_->setFlippedX(flippedX_);
    skeleton_->setBlendFunc(customBlend_.value_or(kBlendPremultiplied));
    // The listener belongs to the skeleton, which can outlive the player if something else holds
    // it. The weak pointer makes a late completion do nothing.
    skeleton_->setCompleteListener([player = Weak<SpineAniPlayer>(this)](TrackEntry finished) {
        if (player != nullptr) {
            player->firePlayOver(&finished);
        }
    });
    playAction();
    addChild(skeleton_);
}

// An action number without a name is reported and leaves the skeleton as it was, though id_
// already holds the new number.
bool SpineAniPlayer::playAction() {
    const std::string& name = data_->getActionNameByIndex(id_.actionId);
    if (name.empty()) {
        reportMissing("action", data_->getSkeletonData()->getFile() + " " + std::to_string(id_.actionId));
        return false;
    }
    skeleton_->setAnimation(0, name, id_.playState != AniPlayState::Once);
    return true;
}

BaseAniPlayer* SpineAniPlayer::clone(bool /*deep*/) const {
    // data_ cannot be null here, since building this player has already used it, so the copy needs
    // no check.
    SpineAniPlayer* copy = createOn(data_, id_);
    copy->setFlippedX(flippedX_);
    copy->setRotation(getRotation());
    copy->setScale(getScale());
    return copy;
}

void SpineAniPlayer::resetAnimation(const AnimationID& id) {
    auto data = EditorDataManager::getInstance()->getSpineAnimationDataBy(id.classIndex);
    if (!data) {
        return;
    }
    id_.playState = id.playState;
    // The same data means the skeleton can stay. The action is forced because its number may be
    // unchanged while the play state is new.
    if (data == data_) {
        setActionID(id.actionId, true);
        return;
    }
    // The old skeleton is silenced before it is retired, so that it cannot report a completion for
    // the animation that replaces it. buildSkeleton() reads data_ and id_, so both are set before
    // the call.
    skeleton_->setCompleteListener({});
    retire(*skeleton_);
    data_ = std::move(data);
    id_.classIndex = id.classIndex;
    id_.actionId = id.actionId;
    playOverFired_ = false;
    buildSkeleton();
}

void SpineAniPlayer::setPlayState(AniPlayState state, bool /*reset*/) {
    id_.playState = state;
    // The restart makes the stored state take effect, as looping is decided when the animation is
    // set. It also clears playOverFired_ for the new run.
    reset();
    if (state == AniPlayState::Once) {
        setPlayOverFunction([this](void*) { playOverFired_ = true; });
    }
}

void SpineAniPlayer::setActionID(int id, bool force) {
    playOverFired_ = false;
    if (!force && id == id_.actionId) {
        return;
    }
    id_.actionId = id;
    if (playAction()) {
        // The content size follows the collision box of the action's frame 0.
        setContentSize(getCollisionBox().size());
        skeleton_->setContentSize(getContentSize());
    }
}

int SpineAniPlayer::getActionCount() const {
    return data_->getActionCount();
}

void SpineAniPlayer::setFlippedX(bool flipped) {
    flippedX_ = flipped;
    skeleton_->setFlippedX(flipped);
}

void SpineAniPlayer::setCustomBlendFunc(BlendFunc blend) {
    customBlend_ = blend;
    skeleton_->setBlendFunc(blend);
}

void SpineAniPlayer::setPlayRate(float rate) {
    playRate_ = rate;
    skeleton_->setTimeScale(rate);
}

Rect SpineAniPlayer::getAttackBox() const {
    return data_->getAttackBox(id_.actionId, 0);
}

Rect SpineAniPlayer::getCollisionBox() const {
    return data_->getCollisionBox(id_.actionId, 0);
}

Color SpineAniPlayer::getColor() const {
    return skeleton_->getColor();
}

void SpineAniPlayer::setColor(Color color) {
    skeleton_->setColor(color);
}

void SpineAniPlayer::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void SpineAniPlayer::update(float /*dt*/) {
    // The parent's pause is polled each tick, and the skeleton's own updates are switched to
    // match.
    if (isPausedByParent()) {
        skeleton_->unscheduleUpdate();
    } else {
        skeleton_->scheduleUpdate();
    }
}

void SpineAniPlayer::visit(Renderer& renderer, const Transform& parentToWorld) {
    // The hold is counted in visits: setExDuration(3) stores 6, so six visits return here undrawn
    // and the seventh draws. Since the time scale is set on every visit, a rate given during the
    // hold takes effect only afterwards.
    if (extraDuration_ > 0) {
        --extraDuration_;
        skeleton_->setTimeScale(0);
        return;
    }
    skeleton_->setTimeScale(playRate_);
    Node::visit(renderer, parentToWorld);
}

} // namespace varnCore

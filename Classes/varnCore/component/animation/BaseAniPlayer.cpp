/*
 * Decides which kind of player an animation gets, builds it, and implements what the kinds share.
 * Every create() that gets as far as building goes through createPlayer(), which asks
 * playerTypeOf() about the name and passes the remaining arguments to the matching class. On a
 * live player, the key-frame queries go through getFrameData(), so a player without frames answers
 * with zero, false or an empty rectangle.
 */
#include "varnCore/component/animation/BaseAniPlayer.h"

#include "engine/Services.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/scene/Scheduler.h"
#include "varnCore/component/animation/ClipAniPlayer.h"
#include "varnCore/component/animation/SpineAniPlayer.h"
#include "varnCore/component/core/GlobleConfig.h"
#include "varnCore/component/editorData/EditorDataManager.h"
#include "varnCore/component/editorData/SceneCommonDataManager.h"

namespace varnCore {
namespace {

// The caches answer first, so the file system is asked only until a name has been loaded.
AniPlayerType playerTypeOf(const std::string& name) {
    const EditorDataManager& loaded = *EditorDataManager::getInstance();
    // Within the caches, as within the file system, the frame format is asked about first, so it
    // wins when a name is found there in both forms.
    if (loaded.isAnimationDataLoaded(name)) {
        return AniPlayerType::Clip;
    }
    if (loaded.isSkeletalDataLoaded(name)) {
        return AniPlayerType::Skeletal;
    }
    if (engine::files().exists(GlobleConfig::getAnimationDataPath(name))) {
        return AniPlayerType::Clip;
    }
    const bool isSkeletal = engine::files().exists(GlobleConfig::getSpineAnimationDataPath(name));
    return isSkeletal ? AniPlayerType::Skeletal : AniPlayerType::None;
}

// The name serves to choose the kind and to report a failure; only args reach the player's own
// create(). That lets one template serve both the overload by name and the one by class index.
template <class... Args>
BaseAniPlayer* createPlayer(const std::string& name, const Args&... args) {
    BaseAniPlayer* player = nullptr;
    switch (playerTypeOf(name)) {
    case AniPlayerType::Clip: player = ClipAniPlayer::create(args...); break;
    case AniPlayerType::Skeletal: player = SpineAniPlayer::create(args...); break;
    case AniPlayerType::None: break;
    }
    // Catches both an unknown name and a known one whose player could not be made.
    if (player == nullptr) {
        engine::reportMissing("animation", name);
    }
    return player;
}

const std::string& nameOfClass(int classIndex) {
    return SceneCommonDataManager::getInstance()->getAniFileNameByClassID(classIndex);
}

} // namespace

BaseAniPlayer* BaseAniPlayer::create(const std::string& name, int action, int sequence, bool selfUpdate,
                                     AniPlayState state, AniPlayType type) {
    // The name goes in twice: once to choose the kind, once as the first argument of the player's
    // create().
    return createPlayer(name, name, action, sequence, selfUpdate, state, type);
}

BaseAniPlayer* BaseAniPlayer::create(int classIndex, int action, int sequence, bool selfUpdate,
                                     AniPlayState state, AniPlayType type) {
    // This is how screen data says that an element has no animation.
    if (classIndex < 0) {
        return nullptr;
    }
    return createPlayer(nameOfClass(classIndex), classIndex, action, sequence, selfUpdate, state, type);
}

BaseAniPlayer* BaseAniPlayer::create(const AnimationID& id) {
    return create(id.classIndex, id.actionId, id.sequenceId, id.selfUpdate, id.playState, id.playType);
}

AniPlayerType BaseAniPlayer::getPlayerType(const AnimationID& id) {
    // Tests for a negative index before the table lookup, as create() does, so "no animation" is
    // never looked up as a class.
    return id.classIndex < 0 ? AniPlayerType::None : playerTypeOf(nameOfClass(id.classIndex));
}

void BaseAniPlayer::retire(engine::Node& node) {
    node.setVisible(false);
    // Hiding takes effect now, while removal waits until the code that is running on the node has
    // finished. The lambda holds only a reference and does not own the node, which is why the task
    // is posted for that node.
    engine::scheduler().postFor(&node, [&node] { node.removeFromParent(); });
}

BaseAniPlayer::BaseAniPlayer(const AnimationID& id) : id_(id) {
    setCascadeColorAndOpacityEnabled(true);
}

bool BaseAniPlayer::isPausedByParent() const {
    // Looks at the direct parent only: a hidden grandparent does not pause the player, and neither
    // does a missing parent.
    return pauseWhenParentHidden && getParent() != nullptr && !getParent()->isVisible();
}

void BaseAniPlayer::firePlayOver(void* argument) const {
    // Calls a copy, because the function may set a new one while it runs, which would destroy the
    // original together with its captures.
    if (const PlayOverFunction function = playOver_) {
        // The callback may also drop the last reference to this player, whose methods are still on
        // the call stack.
        engine::keepForFrame(this);
        function(argument);
    }
}

// A player without frames answers 0, which looks the same as a stored 0; isKeyFrameBaseDataExist()
// tells the two apart.
int BaseAniPlayer::getKeyFrameBaseData(int action, int sequence, KeyFrameBaseType type) const {
    const AnimationData* data = getFrameData();
    return data != nullptr ? data->getKeyFrameBaseData(action, sequence, type) : 0;
}

int BaseAniPlayer::getKeyFrameCustomData(int action, int sequence, int key) const {
    const AnimationData* data = getFrameData();
    return data != nullptr ? data->getKeyFrameCustomData(action, sequence, key) : 0;
}

engine::Rect BaseAniPlayer::getKeyFrameCustomZoneData(int action, int sequence, int key) const {
    const AnimationData* data = getFrameData();
    return data != nullptr ? data->getKeyFrameCustomZoneData(action, sequence, key) : engine::Rect{};
}

bool BaseAniPlayer::isKeyFrameBaseDataExist(int action, int sequence, KeyFrameBaseType type) const {
    const AnimationData* data = getFrameData();
    return data != nullptr && data->isKeyFrameBaseDataExist(action, sequence, type);
}

bool BaseAniPlayer::isKeyFrameCustomDataExist(int action, int sequence, int key) const {
    const AnimationData* data = getFrameData();
    return data != nullptr && data->isKeyFrameCustomDataExist(action, sequence, key);
}

bool BaseAniPlayer::isKeyFrameCustomZoneDataExist(int action, int sequence, int key) const {
    const AnimationData* data = getFrameData();
    return data != nullptr && data->isKeyFrameCustomZoneDataExist(action, sequence, key);
}

// The short forms read id_ at the moment of the call, so their answer changes as the animation
// moves on. With action 2 at sequence 3, this asks about (2, 3).
int BaseAniPlayer::getKeyFrameBaseData(KeyFrameBaseType type) const {
    return getKeyFrameBaseData(id_.actionId, id_.sequenceId, type);
}

int BaseAniPlayer::getKeyFrameCustomData(int key) const {
    return getKeyFrameCustomData(id_.actionId, id_.sequenceId, key);
}

engine::Rect BaseAniPlayer::getKeyFrameCustomZoneData(int key) const {
    return getKeyFrameCustomZoneData(id_.actionId, id_.sequenceId, key);
}

bool BaseAniPlayer::isKeyFrameBaseDataExist(KeyFrameBaseType type) const {
    return isKeyFrameBaseDataExist(id_.actionId, id_.sequenceId, type);
}

bool BaseAniPlayer::isKeyFrameCustomDataExist(int key) const {
    return isKeyFrameCustomDataExist(id_.actionId, id_.sequenceId, key);
}

bool BaseAniPlayer::isKeyFrameCustomZoneDataExist(int key) const {
    return isKeyFrameCustomZoneDataExist(id_.actionId, id_.sequenceId, key);
}

} // namespace varnCore

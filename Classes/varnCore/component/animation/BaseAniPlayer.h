#pragma once

#include "engine/render/BlendFunc.h"
#include "engine/scene/Node.h"
#include "varnCore/component/animation/AnimationID.h"
#include "varnCore/component/editorData/AnimationData.h"

#include <functional>
#include <optional>
#include <string>

namespace varnCore {

/// What the frame player and the skeletal player have in common. Game code holds an AniPlayer and reaches
/// this through getPlayer(). An operation that a kind of player does not have does nothing.
class BaseAniPlayer : public engine::Node {
public:
    using PlayOverFunction = std::function<void(void*)>;
    using ImageNameHook = std::function<std::string(std::string)>;
    using KeyFrameBaseType = AnimationData::KeyFrameBaseType;

    /// A frame player when the name has an .actor file, else a skeletal one when it has an .sp, else null.
    static BaseAniPlayer* create(const std::string& name, int action, int sequence, bool selfUpdate,
                                 AniPlayState state, AniPlayType type);
    static BaseAniPlayer* create(int classIndex, int action, int sequence, bool selfUpdate,
                                 AniPlayState state, AniPlayType type);
    static BaseAniPlayer* create(const AnimationID& id);

    /// The kind of player that create() would build.
    static AniPlayerType getPlayerType(const AnimationID& id);
    virtual AniPlayerType getPlayerType() const { return AniPlayerType::None; }

    /// Hides a node that a reset has replaced, and removes it in the next scheduler pass.
    static void retire(engine::Node& node);

    virtual BaseAniPlayer* clone(bool /*deep*/) const { return nullptr; }

    // What is shown

    /// Starts the current action again.
    virtual void reset() {}
    virtual void resetAnimation(const AnimationID& /*id*/) {}
    virtual void setPlayState(AniPlayState /*state*/, bool /*reset*/) {}
    virtual void setPlayType(AniPlayType /*type*/, bool /*reset*/) {}

    /// Goes to the sequence at which the action starts: its last when playing backward.
    virtual void autoSetSequenceID() {}
    virtual void setActionID(int /*id*/, bool /*force*/) {}
    virtual int getActionCount() const { return 0; }
    int getSequenceCount() const { return getSequenceCount(id_.actionId); }
    virtual int getSequenceCount(int /*action*/) const { return 0; }
    virtual void setSequenceID(int /*sequence*/) {}

    const AnimationID& getAnimationID() const { return id_; }
    int getActionID() const { return id_.actionId; }
    int getSequenceID() const { return id_.sequenceId; }
    bool isPlayOver() const { return playOverFired_; }

    // Looks

    /// A suit replaces one of the animation's images with an alternative; a negative one removes it.
    virtual int getSuitChangeID(int /*image*/) const { return 0; }
    virtual void setSuitChange(int /*image*/, int /*alternative*/) {}
    virtual void clearSuitChangeData() {}

    bool isFlippedX() const { return flippedX_; }
    virtual void setFlippedX(bool flipped) { flippedX_ = flipped; }
    virtual void setCustomBlendFunc(engine::BlendFunc blend) { customBlend_ = blend; }

    /// The hook is given each image's path and answers the path to load in its place.
    void setCheckI18nFunc(ImageNameHook hook) { imageNameHook_ = std::move(hook); }
    virtual void setShowColAtkBoxRect(bool /*show*/) {}

    // Time

    void setSelfUpdate(bool selfUpdate) { id_.selfUpdate = selfUpdate; }

    /// Holds what is shown now for that many more ticks.
    virtual void setExDuration(int ticks) { extraDuration_ = ticks; }
    virtual void setPlayOverFunction(PlayOverFunction function) { playOver_ = std::move(function); }
    virtual void setPlayRate(float rate) { playRate_ = rate; }
    float getPlayRate() const { return playRate_; }

    /// Keeps the player from advancing while its parent is hidden.
    bool pauseWhenParentHidden = false;

    // Data that the editor attaches to a sequence. The short forms ask about the one being shown.

    virtual bool isKeyFrameDataNeedToDeal() const { return false; }
    int getKeyFrameBaseData(int action, int sequence, KeyFrameBaseType type) const;
    int getKeyFrameCustomData(int action, int sequence, int key) const;
    engine::Rect getKeyFrameCustomZoneData(int action, int sequence, int key) const;
    bool isKeyFrameBaseDataExist(int action, int sequence, KeyFrameBaseType type) const;
    bool isKeyFrameCustomDataExist(int action, int sequence, int key) const;
    bool isKeyFrameCustomZoneDataExist(int action, int sequence, int key) const;

    int getKeyFrameBaseData(KeyFrameBaseType type) const;
    int getKeyFrameCustomData(int key) const;
    engine::Rect getKeyFrameCustomZoneData(int key) const;
    bool isKeyFrameBaseDataExist(KeyFrameBaseType type) const;
    bool isKeyFrameCustomDataExist(int key) const;
    bool isKeyFrameCustomZoneDataExist(int key) const;

    virtual engine::Rect getAttackBox() const { return {}; }
    virtual engine::Rect getCollisionBox() const { return {}; }

protected:
    explicit BaseAniPlayer(const AnimationID& id);

    /// Null for a player that has no frames.
    virtual const AnimationData* getFrameData() const { return nullptr; }
    bool isPausedByParent() const;

    /// Calls the play-over function, which may replace itself.
    void firePlayOver(void* argument) const;

    AnimationID id_;
    bool flippedX_ = false;
    bool playOverFired_ = false;
    int extraDuration_ = 0;
    float playRate_ = 1;
    std::optional<engine::BlendFunc> customBlend_;
    ImageNameHook imageNameHook_;

private:
    PlayOverFunction playOver_;
};

} // namespace varnCore

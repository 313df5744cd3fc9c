#pragma once

#include "varnCore/component/animation/AniPlayer.h"
#include "varnCore/component/ui/data/ElementData.h"
#include "varnCore/component/ui/pictures/UITouchBox.h"

namespace varnCore {

/// Shows one animation at the centre of its rectangle. Without one it is an anchor to put things into.
class UIAniBox : public CreateSimpleT<UIAniBox, UITouchBox> {
public:
    UIAniBox() = default;
    UIAniBox(const std::string& formName, const std::string& elementName, const UISourceControlData& control);

    /// Showing the box restarts its animation.
    void setVisible(bool visible) override;
    void setAnchorType(UIAnchorType type) override;

    void setAnimationID(const AnimationID& id);
    void setAnimationID(const std::string& name, int action, int sequence, bool selfUpdate,
                        AniPlayState state);

    /// Null without an animation.
    AniPlayer* getAniPlayer() const { return player_; }

protected:
    /// Derived widgets pass false: their properties from the fourth on are their own.
    void initWith(const ElementData& data, bool isBoxControl);

    /// That action of the named animation, looping.
    static AnimationID identityOf(const std::string& name, int action);

private:
    enum class Playback { Loop, Once, ThenLoopSecond, ThenSecondOnce };

    void initBoxProperties(const ElementData& data);
    void adoptPlayer(AniPlayer* player);
    void placePlayer();
    void startPlayback(Playback playback, ElementData::Animation second);

    engine::Weak<AniPlayer> player_;
    engine::Vec2 playerScale_{1, 1};
};

} // namespace varnCore

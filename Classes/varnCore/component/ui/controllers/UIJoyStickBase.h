#pragma once

#include "varnCore/component/ui/UIBase.h"
#include "varnCore/component/ui/controllers/ControlManager.h"

#include <optional>

namespace varnCore {

/// What the stick and the direction pad share: a finger pulls a target away from a centre, no further than
/// half the design width. With a joystick index, the touch callbacks report that pull to the ControlManager.
/// The element stays at the screen's origin, and its pictures stand at the centre.
class UIJoyStickBase : public UIBase {
public:
    enum class TouchMode { OneFinger, AllFingers };

    /// Starts listening, once.
    void Active();

    /// Clockwise from straight up, 0 to 360.
    float getDegree() const;
    /// The square of the share of the radius that is pulled, 0 to 100.
    float getStrength() const;
    bool isTouching() const { return finger_.has_value(); }

    void onExit() override;

protected:
    /// A second tap within `doubleTapTicks` of the first is a double tap.
    UIJoyStickBase(TouchMode mode, int doubleTapTicks) : mode_(mode), doubleTapTicks_(doubleTapTicks) {}

    void initStick(const ElementData& data);
    /// The node may be null.
    void addAtCentre(Node* node);
    engine::Vec2 getTarget() const { return target_; }

    /// Counts a tick, and fires the touching callback while a finger is down.
    void tick();

    /// Asked in the all-fingers mode.
    virtual bool isInTouchGroup() const { return true; }

private:
    void listenToOneFinger();
    void listenToAllFingers();
    void reportToControlManager(int index);
    engine::Vec2 getOffset(const engine::Touch& touch) const;
    void grab(const engine::Touch& touch);
    void pull(const engine::Touch& touch);
    void lift(int finger);
    void noteTap();

    TouchMode mode_;
    int doubleTapTicks_;
    bool active_ = false;
    std::optional<int> finger_;
    float radius_ = 0;
    engine::Vec2 centre_{0, 0};
    engine::Vec2 target_{0, 0};
    int tickCount_ = 0;
    std::optional<int> firstTapTick_;
};

} // namespace varnCore

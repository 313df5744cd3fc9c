#pragma once

#include "engine/base/Color.h"
#include "varnCore/component/ui/UIBase.h"

namespace varnCore {

/// What the animation box and the nine-slice box share: a coloured backdrop, and two simple ways of
/// catching touches, with which a dialog keeps them from whatever lies under it.
class UITouchBox : public UIBase {
public:
    enum class TouchMode { None, Inside, Anywhere };

protected:
    /// Both do nothing for a colour of 0, or for TouchMode::None.
    void addBackdrop(engine::Color color, bool fullScreen);
    void catchTouches(TouchMode mode, int outsideAction);

    void placeBackdrop();

private:
    bool isInside(const engine::Touch& touch) const;

    engine::Weak<Node> backdrop_;
};

} // namespace varnCore

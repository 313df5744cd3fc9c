#pragma once

#include "varnCore/component/ui/controllers/UIJoyStickBase.h"

namespace varnCore {

class AniPlayer;

/// A direction pad whose four pictures light up by the angle and strength of the pull. From the element's
/// action on, its animation holds an idle and a lit action for each. It ticks twenty times a second.
class UIJoyStickWithFourButton : public CreateT<UIJoyStickWithFourButton, UIJoyStickBase> {
public:
    UIJoyStickWithFourButton(const std::string& formName, const std::string& elementName,
                             const UISourceControlData& control, TouchMode mode = TouchMode::AllFingers);

    void update(float dt) override;

private:
    struct Direction {
        AniPlayer* player = nullptr;
        int idleAction = 0;
        float centre = 0;
        float halfWidth = 0;
        float threshold = 0;
        /// Whether it reaches across straight up, where 360 meets 0.
        bool wraps = false;

        bool covers(float degree) const;
    };

    void initWith(const ElementData& data);
    static Direction readDirection(const ElementData& data, int index);

    std::array<Direction, 4> directions_;
};

} // namespace varnCore

#pragma once

#include "varnCore/component/ui/controllers/UIJoyStickBase.h"

namespace varnCore {

/// A round pad with a knob that follows the finger. It ticks once a frame.
class UIJoyStick : public CreateT<UIJoyStick, UIJoyStickBase> {
public:
    UIJoyStick(const std::string& formName, const std::string& elementName,
               const UISourceControlData& control, TouchMode mode = TouchMode::AllFingers);

    void update(float dt) override;

private:
    void initWith(const ElementData& data);
    bool isInTouchGroup() const override;

    Node* knob_ = nullptr;
};

} // namespace varnCore

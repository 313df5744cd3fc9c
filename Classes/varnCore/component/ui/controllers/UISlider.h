#pragma once

#include "engine/widgets/Slider.h"
#include "varnCore/component/ui/UIBase.h"

namespace varnCore {

/// A slider at the centre of its rectangle. A screen reads it, or listens to it, through getSlider().
class UISlider : public CreateT<UISlider, UIBase> {
public:
    UISlider(const std::string& formName, const std::string& elementName, const UISourceControlData& control);

    engine::Slider& getSlider() const { return *slider_; }
    void setEnableUserTouch(bool enable) override;

private:
    void initWith(const ElementData& data);

    engine::Slider* slider_ = nullptr;
};

} // namespace varnCore

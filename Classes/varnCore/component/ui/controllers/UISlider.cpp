/*
 * Builds an engine slider from an element's properties: three images, the bar's colour, the range
 * and the starting percent. From then on the engine widget does the work, and this class passes
 * the user-touch switch on to it.
 */
#include "varnCore/component/ui/controllers/UISlider.h"

#include "varnCore/component/ui/data/ElementData.h"

namespace varnCore {

using namespace engine;

namespace {

enum class Property { BarImage = 3, BarColor, ProgressImage, KnobImage, Percent, MaxPercent };

} // namespace

UISlider::UISlider(const std::string& formName, const std::string& elementName,
                   const UISourceControlData& control) {
    initWith(ElementData(formName, elementName, control));
}

void UISlider::initWith(const ElementData& data) {
    initLayout(data);
    initAnchorAndActions(data);

    slider_ = engine::create<Slider>(Slider::Images{data.getString(Property::BarImage),
                                                    data.getString(Property::ProgressImage),
                                                    data.getString(Property::KnobImage)});
    slider_->setCascadeColorAndOpacityEnabled(true);
    const Color barColor = data.getColor(Property::BarColor);
    // A colour equal to kTransparent hides the bar altogether; another one tints it, with its
    // alpha as the opacity.
    slider_->getBar().setVisible(barColor != kTransparent);
    slider_->getBar().setColor(barColor);
    slider_->getBar().setOpacity(barColor.a);
    // The range is set first, so that the percent is applied with the element's own maximum in
    // place.
    slider_->setMaxPercent(data.getInt(Property::MaxPercent));
    slider_->setPercent(data.getInt(Property::Percent));
    addChild(slider_);
}

void UISlider::setEnableUserTouch(bool enable) {
    UIBase::setEnableUserTouch(enable);
    slider_->setEnabled(enable);
}

} // namespace varnCore

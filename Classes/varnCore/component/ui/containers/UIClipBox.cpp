/*
 * Clips a coloured background and the box's elements to the shape of a stencil sprite. The
 * clipping node is made with the box, but elements first arrive as ordinary children; a task
 * posted for each one then moves it under the clipping node and starts its enter action. Until
 * that task has run, an element is drawn unclipped.
 */
#include "varnCore/component/ui/containers/UIClipBox.h"

#include "engine/Services.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Sprite.h"
#include "varnCore/component/ui/data/ElementData.h"

#include <cmath>

namespace varnCore {

using namespace engine;

namespace {

enum class Property { AlphaThreshold, Color, EnterAction, OutAction, Stencil, Inverted };

} // namespace

UIClipBox::UIClipBox(const std::string& formName, const std::string& elementName,
                     const UISourceControlData& control) {
    initWith({formName, elementName, control});
}

void UIClipBox::initWith(const ElementData& data) {
    initLayout(data);
    initActions(data, Property::EnterAction, Property::OutAction);
    setAnchorPoint({0.5F, 0.5F});

    clipper_ = engine::create<ClippingNode>();
    clipper_->setAlphaThreshold(data.getFloat(Property::AlphaThreshold));
    clipper_->setInverted(data.isOn(Property::Inverted));
    clipper_->setCascadeColorAndOpacityEnabled(true);
    addChild(clipper_);
    // The background goes under the clipping node too, so the stencil cuts it as well. A fully
    // transparent colour adds no layer.
    if (const Color color = data.getColor(Property::Color); color != kTransparent) {
        clipper_->addChild(engine::create<ColorLayer>(color, getContentSize()));
    }
    // A stencil whose texture did not load is not set.
    if (auto* stencil = engine::create<Sprite>(data.getString(Property::Stencil));
        stencil->getTexture() != nullptr) {
        const Vec2 centre = getContentSize().centre();
        // Whole coordinates: a box of 101 by 51 has its centre at (50.5, 25.5) and the stencil
        // goes to (50, 25).
        stencil->setPosition(std::trunc(centre.x), std::trunc(centre.y));
        clipper_->setStencil(stencil);
    }
}

void UIClipBox::onChildCreateComplete() {
    for (UIBase* element : getChildElements()) {
        scheduler().postFor(this, [this, element = Weak(element)] {
            // By the time the task runs the element may be gone or have been given another parent;
            // then it is left where it is.
            if (element != nullptr && element->getParent() == this) {
                moveUnderStencil(*element);
            }
        });
    }
}

// The element must leave its old parent before it gets the new one. Removal without cleanup keeps
// its state, and the enter action starts once it is in its final place.
void UIClipBox::moveUnderStencil(UIBase& element) {
    // It stays in the element list, so it is still found by name and still leaves with the form.
    removeChild(&element, false);
    clipper_->addChild(&element);
    element.runEnterAction();
}

} // namespace varnCore

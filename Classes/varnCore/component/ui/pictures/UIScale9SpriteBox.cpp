/*
 * Builds a nine-slice panel entirely in its constructor. The layout and actions are read first,
 * because the sprite takes its size from the finished layout. The inherited backdrop and touch
 * catching come next, and the stretched picture is added last.
 */
#include "varnCore/component/ui/pictures/UIScale9SpriteBox.h"

#include "engine/scene/NineSliceSprite.h"
#include "varnCore/component/ui/data/ElementData.h"

namespace varnCore {

using namespace engine;

namespace {

// These values are the control's property indices, counted from 0, so their order must match the
// control data.
enum class Property {
    EnterAction,
    OutAction,
    Image,
    Left,
    Right,
    Top,
    Bottom,
    Backdrop,
    TouchMode,
    OutsideAction
};

} // namespace

UIScale9SpriteBox::UIScale9SpriteBox(const std::string& formName, const std::string& elementName,
                                     const UISourceControlData& control) {
    initWith({formName, elementName, control});
}

void UIScale9SpriteBox::initWith(const ElementData& data) {
    initLayout(data);
    initActions(data, Property::EnterAction, Property::OutAction);
    addBackdrop(data.getColor(Property::Backdrop), true);
    catchTouches(static_cast<TouchMode>(data.getInt(Property::TouchMode)),
                 data.getInt(Property::OutsideAction));

    auto* sprite = engine::create<NineSliceSprite>(data.getString(Property::Image));
    // A picture that yields no texture leaves the box without a sprite, but the backdrop and the
    // touch catching set up above remain.
    if (sprite->getTexture() != nullptr) {
        sprite->setInsets({data.getFloat(Property::Left), data.getFloat(Property::Right),
                           data.getFloat(Property::Top), data.getFloat(Property::Bottom)});
        sprite->setContentSize(getContentSize());
        addChild(sprite);
    }
}

} // namespace varnCore

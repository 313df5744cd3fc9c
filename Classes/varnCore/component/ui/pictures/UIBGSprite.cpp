/*
 * Fills an element's rectangle with one sprite whose texture rectangle is as large as the element,
 * leaving the texture's wrapping to repeat the image. Without a texture nothing is added.
 */
#include "varnCore/component/ui/pictures/UIBGSprite.h"

#include "engine/scene/Sprite.h"
#include "varnCore/component/ui/data/ElementData.h"

namespace varnCore {

using namespace engine;

namespace {

enum class Property { EnterAction, OutAction, Image, WrapX, WrapY, BorderColor };

Wrap wrapOf(int mode) {
    constexpr std::array kWraps{Wrap::Repeat, Wrap::MirroredRepeat, Wrap::ClampToEdge, Wrap::ClampToBorder};
    // A negative mode becomes a huge index here, so one comparison sends both it and modes above 3
    // to Repeat.
    const auto index = static_cast<std::size_t>(mode);
    return index < kWraps.size() ? kWraps[index] : Wrap::Repeat;
}

std::string withoutOuterSpaces(std::string text) {
    // For a text of spaces only, npos + 1 wraps to 0 and everything is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text.erase(0, text.find_first_not_of(' '));
}

} // namespace

UIBGSprite::UIBGSprite(const std::string& formName, const std::string& elementName,
                       const UISourceControlData& control) {
    initWith({formName, elementName, control});
}

void UIBGSprite::initWith(const ElementData& data) {
    initLayout(data);
    initActions(data, Property::EnterAction, Property::OutAction);
    setAnchorPoint({0.5F, 0.5F});

    auto* sprite = engine::create<Sprite>(withoutOuterSpaces(data.getString(Property::Image)));
    Texture* texture = sprite->getTexture();
    if (texture == nullptr) {
        return;
    }
    texture->setWrapping({wrapOf(data.getInt(Property::WrapX)), wrapOf(data.getInt(Property::WrapY)),
                          data.getColor(Property::BorderColor)});
    const Size size = getContentSize();
    // Puts the image's centre at the element's centre. A 64x64 image in a 200x100 element gives
    // the corner (-68, -18); what lies outside the image is filled by wrapping.
    const Vec2 corner = texture->getSize().centre() - size.centre();
    sprite->setTextureRect({corner.x, corner.y, size.width, size.height});
    sprite->setPosition(size.centre());
    addChild(sprite);
}

} // namespace varnCore

/*
 * Wraps an engine text input in a UI element. The control's properties are gathered into the
 * input's options, and the input is made only when a background image is named. Anchor changes
 * place the element first and then put the input at the centre of its content.
 */
#include "varnCore/component/ui/text/UIEditBox.h"

#include "engine/widgets/TextInput.h"
#include "varnCore/component/ui/data/ElementData.h"

namespace varnCore {

using namespace engine;

namespace {

// Reading starts at index 3, and each later name takes the next index, up to ReturnType at 13.
enum class Property {
    Background = 3,
    Text,
    Placeholder,
    TextColor,
    PlaceholderColor,
    FontSize,
    PlaceholderFontSize,
    MaxLength,
    InputMode,
    InputFlag,
    ReturnType
};

// The input mode, input flag and return type are stored as the integers of the TextInput enums, so
// the two numberings must agree.
TextInput::Options readOptions(const ElementData& data) {
    return {.placeholder = data.getString(Property::Placeholder),
            .textColor = data.getColor(Property::TextColor),
            .placeholderColor = data.getColor(Property::PlaceholderColor),
            .fontSize = static_cast<float>(data.getInt(Property::FontSize)),
            .placeholderFontSize = static_cast<float>(data.getInt(Property::PlaceholderFontSize)),
            .maxLength = data.getInt(Property::MaxLength),
            .inputMode = static_cast<TextInput::InputMode>(data.getInt(Property::InputMode)),
            .inputFlag = static_cast<TextInput::InputFlag>(data.getInt(Property::InputFlag)),
            .returnType = static_cast<TextInput::ReturnType>(data.getInt(Property::ReturnType))};
}

} // namespace

UIEditBox::UIEditBox(const std::string& formName, const std::string& elementName,
                     const UISourceControlData& control) {
    initWith({formName, elementName, control});
}

void UIEditBox::initWith(const ElementData& data) {
    initLayout(data);
    if (const std::string background = data.getString(Property::Background); !background.empty()) {
        input_ = engine::create<TextInput>(getContentSize(), background, readOptions(data));
        input_->setText(data.getString(Property::Text));
        addChild(input_);
    }
    // Done after the input is made, because setAnchorType can only centre an input that exists.
    initAnchorAndActions(data);
}

void UIEditBox::setAnchorType(UIAnchorType type) {
    // RightMiddle is placed as if it were Centre, yet the base class below still receives the type
    // that was asked for.
    placeAtAnchor(type == UIAnchorType::RightMiddle ? UIAnchorType::Centre : type);
    if (input_ != nullptr) {
        input_->setPosition(getContentCentre());
    }
    UIBase::setAnchorType(type);
}

} // namespace varnCore

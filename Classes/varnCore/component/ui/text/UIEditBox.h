#pragma once

#include "varnCore/component/ui/UIBase.h"

namespace engine {
class TextInput;
}

namespace varnCore {

/// A field to type into. Read what was typed from getTextInput().
class UIEditBox : public CreateT<UIEditBox, UIBase> {
public:
    UIEditBox(const std::string& formName, const std::string& elementName,
              const UISourceControlData& control);

    /// Null when the control names no background image.
    engine::TextInput* getTextInput() const { return input_; }

    void setAnchorType(UIAnchorType type) override;

private:
    void initWith(const ElementData& data);

    engine::Ref<engine::TextInput> input_;
};

} // namespace varnCore

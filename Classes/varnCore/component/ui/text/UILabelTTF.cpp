/*
 * Turns a control's properties into a font and a text style and hands both to
 * UILabelBase::initLabel, which does the rest. This class adds only the vector or system font
 * choice, bold, italic, glow and outline.
 */
#include "varnCore/component/ui/text/UILabelTTF.h"

#include "engine/text/TextStyle.h"
#include "varnCore/component/ui/data/ElementData.h"

namespace varnCore {

using namespace engine;

namespace {

// Shadow is 14 and opens the block of ten properties that the base class reads, 14 to 23.
// SystemFont therefore has to be set to 24 explicitly.
enum class Property {
    Font = 4,
    FontSize,
    Color,
    Bold,
    Italic,
    Glow,
    GlowColor,
    Outline,
    OutlineColor,
    OutlineSize,
    Shadow,
    SystemFont = 24,
};

FontSpec readFont(const ElementData& data) {
    const auto size = static_cast<float>(data.getInt(Property::FontSize));
    // With the system font switched on, the Font property is not read at all.
    return data.isOn(Property::SystemFont) ? FontSpec::system(size)
                                           : FontSpec::vector(data.getString(Property::Font), size);
}

TextStyle readStyle(const ElementData& data) {
    TextStyle style{.color = data.getColor(Property::Color),
                    .bold = data.isOn(Property::Bold),
                    .italic = data.isOn(Property::Italic)};
    // Glow and outline are filled in only when switched on; otherwise the style keeps its
    // defaults, whatever colours the control holds.
    if (data.isOn(Property::Glow)) {
        style.glow = data.getColor(Property::GlowColor);
    }
    if (data.isOn(Property::Outline)) {
        style.outline = {data.getColor(Property::OutlineColor),
                         static_cast<float>(data.getInt(Property::OutlineSize))};
    }
    return style;
}

} // namespace

UILabelTTF::UILabelTTF(const std::string& formName, const std::string& elementName,
                       const UISourceControlData& control) {
    initWith({formName, elementName, control});
}

void UILabelTTF::initWith(const ElementData& data) {
    initLabel(data, readFont(data), readStyle(data), Property::Shadow);
}

} // namespace varnCore

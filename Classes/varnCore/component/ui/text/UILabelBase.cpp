/*
 * Holds the engine label behind the text elements and keeps its font, text, alignment and position
 * in step with the element. A derived class passes its font and style to initLabel, which
 * completes the style from the shared properties, makes the label and shows the first text. Later
 * texts go through setString, which looks up both the font path and the text again. If the font
 * cannot be loaded there is no inner label, and the methods here fall back to empty results.
 */
#include "varnCore/component/ui/text/UILabelBase.h"

#include "engine/text/Label.h"
#include "varnCore/component/core/Tools.h"
#include "varnCore/component/ui/data/ElementData.h"
#include "varnCore/component/ui/text/MultiLanguageManager.h"

namespace varnCore {

using namespace engine;

namespace {

enum class Property { Text = 3 };

/// Counted from the label's shadow switch.
enum class Shared {
    Shadow,
    ShadowColor,
    ShadowX,
    ShadowY,
    ShadowBlur,
    Strikethrough,
    Underline,
    Wrap,
    Kerning,
    LineSpacing
};

// The shared block is read relative to its first index. UILabelFNT has its shadow switch at 8, so
// line spacing is at 17; UILabelTTF starts at 14 and ends at 23.
void readSharedStyle(const ElementData& data, PropertyIndex first, TextStyle& style) {
    if (data.isOn(first + Shared::Shadow)) {
        style.shadow = {data.getColor(first + Shared::ShadowColor),
                        Vec2(data.getInt(first + Shared::ShadowX), data.getInt(first + Shared::ShadowY)),
                        static_cast<float>(data.getInt(first + Shared::ShadowBlur))};
    }
    // There is room for one decoration, so underline wins when both switches are on.
    if (data.isOn(first + Shared::Underline)) {
        style.decoration = TextDecoration::Underline;
    } else if (data.isOn(first + Shared::Strikethrough)) {
        style.decoration = TextDecoration::Strikethrough;
    }
    style.kerning = data.getFloat(first + Shared::Kerning);
    style.lineSpacing = data.getFloat(first + Shared::LineSpacing);
}

/// One of three, for an anchor coordinate of 0, a half or 1.
template <class Align>
Align alignmentAt(float anchor, Align low, Align high) {
    if (anchor == 0) {
        return low;
    }
    return anchor == 1 ? high : Align::Centre;
}

FontSpec localised(FontSpec font, const std::string& file) {
    font.file = MultiLanguageManager::getInstance()->getCurrentLanguageFontPath(file);
    return font;
}

} // namespace

void UILabelBase::initLabel(const ElementData& data, const FontSpec& font, TextStyle style,
                            PropertyIndex shadow) {
    initLayout(data);
    readSharedStyle(data, shadow, style);
    // The path is kept as the control gave it, before localisation, so that setString can look it
    // up afresh instead of localising a localised path.
    fontFile_ = font.file;
    // The label is kept only if its font loaded; otherwise label_ stays null, which the other
    // methods test for.
    if (auto* label = engine::create<Label>(localised(font, fontFile_), "", style); label->hasFont()) {
        label->setMaxLineWidth(data.isOn(shadow + Shared::Wrap) ? getDesignRect().width : 0);
        label_ = label;
        addChild(label);
    }
    initAnchorAndActions(data);
    setString(data.getString(Property::Text));
}

void UILabelBase::setString(const std::string& text) {
    if (label_ == nullptr) {
        return;
    }
    if (!fontFile_.empty()) {
        label_->setFont(localised(label_->getFont(), fontFile_));
    }
    label_->setString(MultiLanguageManager::getInstance()->getString(text));
}

void UILabelBase::setString(int number) {
    setString(Tools::toString(number));
}

std::string UILabelBase::getString() const {
    return label_ != nullptr ? label_->getString() : std::string();
}

Size UILabelBase::getInnerLabelContentSize() const {
    return label_ != nullptr ? label_->getContentSize() : Size{};
}

void UILabelBase::updateContentSize() {
    setContentSize(getInnerLabelContentSize());
}

Label* UILabelBase::getBaseLabel() const {
    return label_;
}

void UILabelBase::setAnchorType(UIAnchorType type) {
    // Without a label the element still takes up its design rectangle.
    if (label_ == nullptr) {
        UIBase::setAnchorType(type);
        setContentSize(getDesignRect().size());
        return;
    }
    const Vec2 anchor = anchorPointOf(type);
    setAnchorPoint(anchor);
    label_->setAnchorPoint(anchor);
    // The text is aligned to the same side as the anchor: an anchor point of (0, 1) gives left and
    // top, and (0.5, 0.5) centres both ways.
    label_->setAlignment(alignmentAt(anchor.x, TextAlign::Left, TextAlign::Right),
                         alignmentAt(anchor.y, TextVerticalAlign::Bottom, TextVerticalAlign::Top));
    placeAtAnchor(type);
}

void UILabelBase::setContentSize(Size size) {
    UIBase::setContentSize(size);
    if (label_ != nullptr) {
        // Keeps the label's anchor at the same fraction of the new size. For an anchor of (1, 0.5)
        // and a size of 200 by 40 the label goes to (200, 20), so right-aligned text stays on the
        // right edge.
        label_->setPosition(label_->getAnchorPoint() * size.toVec2());
    }
}

} // namespace varnCore

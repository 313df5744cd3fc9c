#pragma once

#include "varnCore/component/ui/UIBase.h"

namespace engine {
class Label;
struct FontSpec;
struct TextStyle;
} // namespace engine

namespace varnCore {

/// What the text elements share. The text is drawn inside the design rectangle, aligned as the anchor type
/// says. Unlike a box, a label has its children's origin at the bottom-left of that rectangle.
class UILabelBase : public CreateSimpleT<UILabelBase, UIBase> {
public:
    virtual void setString(const std::string& text);
    virtual void setString(int number);
    virtual std::string getString() const;
    virtual void setFormatString(const std::string& text) { format_ = text; }
    const std::string& getFormatString() const { return format_; }

    /// The inner label lays its text out on every change, so this has nothing left to do.
    virtual void updateContent() {}
    virtual engine::Size getInnerLabelContentSize() const;

    /// Shrinks or grows the element to its text.
    virtual void updateContentSize();

    /// Null when the font is missing.
    virtual engine::Label* getBaseLabel() const;

    void setAnchorType(UIAnchorType type) override;
    void setContentSize(engine::Size size) override;

protected:
    /// Makes the inner label, places the element and shows its first text. Both kinds of label have the same
    /// ten properties from `shadow` on, which complete the style.
    void initLabel(const ElementData& data, const engine::FontSpec& font, engine::TextStyle style,
                   PropertyIndex shadow);

private:
    engine::Ref<engine::Label> label_;
    std::string fontFile_;
    std::string format_;
};

} // namespace varnCore

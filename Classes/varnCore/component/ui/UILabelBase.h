#pragma once

#include "varnCore/component/ui/UIBase.h"

namespace engine {
class Label;
}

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

    /// Lays the text out now.
    virtual void updateContent();
    virtual engine::Size getInnerLabelContentSize() const;

    /// Shrinks or grows the element to its text.
    virtual void updateContentSize();

    /// Null when the font is missing.
    virtual engine::Label* getBaseLabel() const;

    void setAnchorType(UIAnchorType type) override;

protected:
    /// Adopts the label, which may be null, then places the element and shows its first text.
    void initLabel(const ElementData& data, engine::Label* label);

private:
    void placeLabel();

    engine::Ref<engine::Label> label_;
    std::string format_;
};

} // namespace varnCore

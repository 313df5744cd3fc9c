#pragma once

#include "varnCore/component/ui/UIBase.h"

namespace varnCore {

/// Sits in a corner, at an edge or at the centre of its father, and is kept on screen. At the top of a form
/// its father is the visible area, whatever the shape of that.
class UIRelativeBox : public CreateSimpleT<UIRelativeBox, UIBase> {
public:
    UIRelativeBox(const std::string& formName, const std::string& elementName,
                  const UISourceControlData& control);

    using PositionType = UIAnchorType;

    virtual void setType(PositionType type) { type_ = type; }
    void reLocate();

    /// It places itself, so its anchor flags are not used.
    void onChildCreateComplete() override {}
    void beforeRunEnterAction() override;

private:
    void initWith(const ElementData& data);
    engine::Vec2 centreWithin(const engine::Rect& area) const;

    PositionType type_ = PositionType::Centre;
};

} // namespace varnCore

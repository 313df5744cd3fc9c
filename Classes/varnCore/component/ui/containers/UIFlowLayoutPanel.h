#pragma once

#include "varnCore/component/ui/UIBase.h"

namespace varnCore {

/// Packs its elements, by ascending z, into rows like words on a page.
class UIFlowLayoutPanel : public CreateSimpleT<UIFlowLayoutPanel, UIBase> {
public:
    UIFlowLayoutPanel(const std::string& formName, const std::string& elementName,
                      const UISourceControlData& control);

    void doLayout();
    void onChildCreateComplete() override;

private:
    void initWith(const ElementData& data);

    struct Row {
        std::vector<UIBase*> items;
        engine::Size size;
    };

    std::vector<Row> breakIntoRows() const;
    void placeRow(const Row& row, float top) const;

    std::vector<engine::Weak<UIBase>> items_;
    engine::Vec2 spacing_{0, 0};

    // The share of the spare room that lies to the left of a row, above an item, and above all rows.
    float rowAlignment_ = 0;
    float itemAlignment_ = 0;
    float blockAlignment_ = 0.5F;
};

} // namespace varnCore

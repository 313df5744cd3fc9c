/*
 * Arranges the elements in rows from left to right and top to bottom, inside a rectangle centred
 * on the panel's own origin. When the children are complete their weak references are stored and
 * doLayout runs: breakIntoRows groups them by width, then placeRow positions each row. The layout
 * is not repeated by itself, so a later change of size or of elements needs another call to
 * doLayout.
 */
#include "varnCore/component/ui/containers/UIFlowLayoutPanel.h"

#include "varnCore/component/ui/data/ElementData.h"

#include <algorithm>

namespace varnCore {

using namespace engine;

namespace {

enum class Property {
    EnterAction,
    OutAction,
    SpacingX,
    SpacingY,
    RowAlignment,
    ItemAlignment,
    BlockAlignment
};

/// 0 is the start, 1 the middle, and any other the end.
float shareOf(int alignment) {
    // Gives 0, 0.5 or 1, so both 2 and -1 come out as 1.
    return alignment == 0 || alignment == 1 ? static_cast<float>(alignment) / 2 : 1;
}

} // namespace

UIFlowLayoutPanel::UIFlowLayoutPanel(const std::string& formName, const std::string& elementName,
                                     const UISourceControlData& control) {
    initWith({formName, elementName, control});
}

void UIFlowLayoutPanel::initWith(const ElementData& data) {
    initLayout(data);
    initActions(data, Property::EnterAction, Property::OutAction);
    spacing_ = {data.getFloat(Property::SpacingX), data.getFloat(Property::SpacingY)};
    rowAlignment_ = shareOf(data.getInt(Property::RowAlignment));
    itemAlignment_ = shareOf(data.getInt(Property::ItemAlignment));
    // Without this property the rows stay centred vertically, as the default of 0.5 has it.
    if (data.has(Property::BlockAlignment)) {
        blockAlignment_ = shareOf(data.getInt(Property::BlockAlignment));
    }
}

void UIFlowLayoutPanel::onChildCreateComplete() {
    items_.clear();
    for (UIBase* item : getChildElements()) {
        // placeRow computes the centres of items, so their anchor has to be the centre.
        item->setAnchorType(UIAnchorType::Centre);
        items_.emplace_back(item);
    }
    doLayout();
}

void UIFlowLayoutPanel::doLayout() {
    const std::vector<Row> rows = breakIntoRows();
    // Starts one gap below zero because n rows have n - 1 gaps: heights 40 and 30 with spacing 10
    // give -10 + 50 + 40 = 80.
    float total = -spacing_.y;
    for (const Row& row : rows) {
        total += row.size.height + spacing_.y;
    }
    const float height = getContentSize().height;
    // With height 200, total 80 and share 0.5, top is 100 - 60 = 40, and the rows reach from 40
    // down to -40.
    float top = height / 2 - (height - total) * blockAlignment_;
    for (const Row& row : rows) {
        placeRow(row, top);
        top -= row.size.height + spacing_.y;
    }
}

std::vector<UIFlowLayoutPanel::Row> UIFlowLayoutPanel::breakIntoRows() const {
    std::vector<Row> rows;
    for (UIBase* item : items_) {
        // An element that has been destroyed takes no room, so the next layout closes its gap.
        // Hidden ones still count.
        if (item == nullptr) {
            continue;
        }
        const Size size = item->getContentSize();
        // In a width of 100 with spacing 10, items of 40 and 40 make 90 and share a row; another
        // 30 would make 130 and starts a new one. An exact fit stays. An item wider than the panel
        // gets a row to itself.
        if (rows.empty() || rows.back().size.width + spacing_.x + size.width > getContentSize().width) {
            rows.push_back({{item}, size});
        } else {
            Row& row = rows.back();
            row.items.push_back(item);
            row.size = {row.size.width + spacing_.x + size.width, std::max(row.size.height, size.height)};
        }
    }
    return rows;
}

void UIFlowLayoutPanel::placeRow(const Row& row, float top) const {
    const float width = getContentSize().width;
    // A row of 90 in a width of 100 with share 1 starts at -50 + 10 = -40. For a row that is too
    // wide the spare room is negative, and a share of 0.5 lets it stick out equally on both sides.
    float left = -width / 2 + (width - row.size.width) * rowAlignment_;
    for (UIBase* item : row.items) {
        const Size size = item->getContentSize();
        // An item 20 high in a row 40 high with share 0.5 has its centre at top - 10 - 10, the
        // middle of the row.
        item->settleAt({left + size.width / 2,
                        top - size.height / 2 - (row.size.height - size.height) * itemAlignment_});
        left += size.width + spacing_.x;
    }
}

} // namespace varnCore

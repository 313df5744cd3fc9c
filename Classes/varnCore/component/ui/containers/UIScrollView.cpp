/*
 * Passes children on to an inner scroll view and lays them out in lines. attachChild and
 * removeChild redirect everything except the scroll view itself, and keep items_ in the order of
 * adding, which is the order of the layout. With automatic layout on, each such change runs
 * doLayout, which places the lines and sizes the inner container to fit them.
 */
#include "varnCore/component/ui/containers/UIScrollView.h"

#include <algorithm>

namespace varnCore {

using namespace engine;

UIScrollView::UIScrollView(Size size, Direction direction) : scrollView_(engine::create<ScrollView>()) {
    scrollView_->setCascadeColorAndOpacityEnabled(true);
    scrollView_->setDirection(direction);
    scrollView_->setBounceEnabled(true);
    scrollView_->setSwallowTouches(false);
    // This passes through attachChild, which recognises the scroll view and makes it a real child
    // of this element.
    addChild(scrollView_);
    setAnchorPoint({0.5F, 0.5F});
    UIScrollView::setContentSize(size);
}

void UIScrollView::setContentSize(Size size) {
    UIBase::setContentSize(size);
    scrollView_->setContentSize(size);
}

void UIScrollView::attachChild(Node& child) {
    if (&child == scrollView_) {
        UIBase::attachChild(child);
        return;
    }
    scrollView_->addChild(&child);
    items_.emplace_back(&child);
    if (autoLayout_) {
        doLayout();
    }
}

void UIScrollView::removeChild(Node* child, bool cleanup) {
    if (child == scrollView_) {
        UIBase::removeChild(child, cleanup);
        return;
    }
    // items_ still holds a reference here, so a listed child stays alive until it is erased below.
    scrollView_->removeChild(child, cleanup);
    std::erase(items_, child);
    if (autoLayout_) {
        doLayout();
    }
}

// Empties the scroll view but leaves it in place, ready for new items.
void UIScrollView::removeAllChildrenWithCleanup(bool cleanup) {
    scrollView_->removeAllChildren(cleanup);
    items_.clear();
}

void UIScrollView::doLayout() {
    // An item that left by itself went without telling.
    std::erase_if(items_, [this](const Ref<Node>& item) { return !item->isDescendantOf(scrollView_); });

    // At least one item per line; with 0 the loop below would not advance.
    const auto perLine = static_cast<std::size_t>(std::max(lines_.itemsPerLine, 1));
    float edge = lines_.spacing / 2;
    for (std::size_t first = 0; first < items_.size(); first += perLine) {
        const std::size_t count = std::min(perLine, items_.size() - first);
        edge += placeLine(std::span(items_).subspan(first, count), edge) + lines_.spacing / 2;
    }
    const Size view = getContentSize();
    setInnerContainerSize(isVertical() ? Size{view.width, edge} : Size{edge, view.height});
}

/// Places the line against `edge` and gives its thickness.
float UIScrollView::placeLine(std::span<const Ref<Node>> line, float edge) const {
    // Index 0 is x and 1 is y: lines run along x when scrolling is vertical and along y otherwise.
    const int along = isVertical() ? 0 : 1;
    const int across = 1 - along;
    float length = -lines_.spacing;
    float thickness = 0;
    for (const Node* item : line) {
        length += item->getContentSize().toVec2()[along] + lines_.spacing;
        thickness = std::max(thickness, item->getContentSize().toVec2()[across]);
    }
    const float share = static_cast<float>(lines_.alignment) / 2;
    // The cursor starts at the right or top end of the line and moves back. In a vertical view 300
    // wide, two items of 80 with spacing 20 have length 180; centred, the cursor starts at 180 +
    // 60 = 240 and the items get centres 200 and 100. For columns the share is reversed, because
    // Start means the top, where y is largest.
    float cursor = length + (getContentSize().toVec2()[along] - length) * (isVertical() ? share : 1 - share);
    for (Node* item : line) {
        const float extent = item->getContentSize().toVec2()[along];
        Vec2 centre{edge + thickness / 2};
        centre[along] = cursor - extent / 2;
        item->setPosition(centre);
        cursor -= extent + lines_.spacing;
    }
    return thickness;
}

} // namespace varnCore

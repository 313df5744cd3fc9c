/*
 * Stacks items along the scroll direction and, with a magnet set, makes scrolling come to rest on
 * one of them. Changes to the items, the size or the settings that affect placement end in
 * doLayout, which resizes the inner container and then places each item. Snapping works by
 * changing the goal of the base class's glides, not by moving anything itself.
 */
#include "engine/widgets/ListView.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace engine {

void ListView::pushBackItem(Node* item) {
    if (item != nullptr && item->getParent() == nullptr) {
        items_.emplace_back(item);
        addChild(item);
        doLayout();
    }
}

void ListView::removeChild(Node* child, bool cleanup) {
    ScrollView::removeChild(child, cleanup);
    doLayout();
}

void ListView::removeAllChildren(bool cleanup) {
    ScrollView::removeAllChildren(cleanup);
    doLayout();
}

void ListView::setContentSize(Size size) {
    ScrollView::setContentSize(size);
    doLayout();
}

void ListView::setDirection(Direction direction) {
    ScrollView::setDirection(direction);
    doLayout();
}

void ListView::setGravity(Gravity gravity) {
    gravity_ = gravity;
    doLayout();
}

void ListView::setItemsMargin(float margin) {
    margin_ = margin;
    doLayout();
}

// Items that have left the container by whatever route are dropped here, which is why the removals
// above need only call this afterwards.
void ListView::doLayout() {
    std::erase_if(items_,
                  [this](const Ref<Node>& item) { return item->getParent() != &getInnerContainer(); });
    const int along = isHorizontal() ? 0 : 1;
    // Starting at minus one margin leaves gaps only between items: three of 40 with margin 10 give
    // -10 + 3 * 50 = 140.
    float length = -margin_;
    for (const Node* item : items_) {
        length += item->getContentSize().toVec2()[along] + margin_;
    }
    setInnerContainerSize(isHorizontal() ? Size{length, 0} : Size{0, length});

    // Read back after resizing, because the container is never smaller than the view.
    const Vec2 inner = getInnerContainerSize().toVec2();
    float used = 0;
    for (Node* item : items_) {
        const Vec2 size = item->getContentSize().toVec2();
        Vec2 corner = (inner - size) * getCrossAlignment();
        // With y growing upwards, a vertical list fills from the top down: in a height of 140
        // those three items have their bottoms at 100, 50 and 0.
        corner[along] = isHorizontal() ? used : inner.y - used - size.y;
        item->setPosition(corner + size * item->getAnchorPoint());
        used += size[along] + margin_;
    }
}

float ListView::getCrossAlignment() const {
    if (gravity_ == (isHorizontal() ? Gravity::CentreVertical : Gravity::CentreHorizontal)) {
        return 0.5F;
    }
    const bool atFarSide = isHorizontal() ? gravity_ != Gravity::Bottom : gravity_ == Gravity::Right;
    return atFarSide ? 1 : 0;
}

void ListView::scrollToItem(std::size_t index, Vec2 anchor) {
    if (index < items_.size()) {
        scrollTo(clampToEnds(getPositionShowing(*items_[index], anchor)));
    }
}

// The container position that puts the item's point on the view's. In a view 100 high, an item 40
// high with its bottom at 100 and anchor y 1 has its point at 140, so the container goes to 100 -
// 140 = -40.
Vec2 ListView::getPositionShowing(const Node& item, Vec2 anchor) const {
    const Vec2 point = item.getPosition() + (anchor - item.getAnchorPoint()) * item.getContentSize().toVec2();
    return getContentSize().toVec2() * anchor - point;
}

void ListView::handleReleaseLogic() {
    ScrollView::handleReleaseLogic();
    // A fling has already been snapped on its way through startAttenuatingAutoScroll; this catches
    // a release without one.
    if (isMagnetic() && !isAutoScrolling()) {
        scrollTo(getInnerContainerPosition() + snap({0, 0}));
    }
}

void ListView::startAttenuatingAutoScroll(Vec2 delta) {
    ScrollView::startAttenuatingAutoScroll(isMagnetic() ? snap(delta) : delta);
}

Vec2 ListView::getMagnetAnchor(Vec2 delta) const {
    switch (magnet_) {
    case Magnet::Left: return {0, 0.5F};
    case Magnet::Right: return {1, 0.5F};
    case Magnet::Top: return {0.5F, 1};
    case Magnet::Bottom: return {0.5F, 0};
    // The edge at which new items come into view.
    case Magnet::BothEnds: return {delta.x < 0 ? 1 : 0, delta.y > 0 ? 0 : 1};
    default: return {0.5F, 0.5F};
    }
}

// Picks the item whose resting position is nearest to where `delta` would lead, and returns the
// way there. There must be at least one item, which isMagnetic() ensures for the callers.
Vec2 ListView::snap(Vec2 delta) const {
    const Vec2 anchor = getMagnetAnchor(delta);
    const Vec2 position = getInnerContainerPosition();
    const Ref<Node>& nearest = *std::ranges::min_element(items_, {}, [&](const Ref<Node>& item) {
        return glm::length(getPositionShowing(*item, anchor) - (position + delta));
    });
    return flatten(clampToEnds(getPositionShowing(*nearest, anchor)) - position);
}

} // namespace engine

#pragma once

#include "engine/widgets/ScrollView.h"
#include "varnCore/component/ui/UIBase.h"

#include <span>

namespace varnCore {

/// A scroll container made in code, anchored at its centre, with inertia and bounce. What is added to it
/// scrolls, and is laid out in lines unless that is switched off:
///
///     auto* scroll = UIScrollView::create(screenSize, UIScrollView::Direction::Vertical);
///     scroll->setAutoLayout(false);
///     scroll->setInnerContainerSize({720, 5000});
///     scroll->addChild(map);
class UIScrollView : public CreateT<UIScrollView, UIBase> {
public:
    using Direction = engine::ScrollView::Direction;

    /// Where a line that is shorter than the view sits: Start is the left, or the top.
    enum class Alignment { Start, Centre, End };

    struct Lines {
        int itemsPerLine = 1;
        float spacing = 0;
        Alignment alignment = Alignment::Centre;
    };

    UIScrollView(engine::Size size, Direction direction);

    using UIBase::addChild;
    void addChild(Node* child) { addChild(child, -1); }
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildren(bool cleanup = true) override { removeAllChildrenWithCleanup(cleanup); }
    void removeAllChildrenWithCleanup(bool cleanup);

    void setAutoLayout(bool enabled) { autoLayout_ = enabled; }
    /// Takes effect with the next layout.
    void setLines(const Lines& lines) { lines_ = lines; }

    /// Rows stack upwards and fill from the right; columns stack rightwards and fill from the top.
    void doLayout();

    engine::ScrollView& getScrollView() const { return *scrollView_; }
    void setContentSize(engine::Size size) override;
    void setInnerContainerSize(engine::Size size) { scrollView_->setInnerContainerSize(size); }
    void setInnerContainerPosition(engine::Vec2 position) {
        scrollView_->setInnerContainerPosition(position);
    }
    engine::Vec2 getInnerContainerPosition() const { return scrollView_->getInnerContainerPosition(); }
    void setScrollBarEnabled(bool enabled) { scrollView_->setScrollBarEnabled(enabled); }
    void setSwallowTouches(bool swallow) override { scrollView_->setSwallowTouches(swallow); }
    bool isSwallowTouches() const override { return scrollView_->isSwallowTouches(); }

protected:
    void attachChild(Node& child) override;

private:
    float placeLine(std::span<const engine::Ref<Node>> line, float edge) const;
    bool isVertical() const { return scrollView_->getDirection() == Direction::Vertical; }

    engine::Ref<engine::ScrollView> scrollView_;
    std::vector<engine::Ref<Node>> items_;
    bool autoLayout_ = true;
    Lines lines_;
};

} // namespace varnCore

#pragma once

#include "engine/widgets/ScrollView.h"

#include <vector>

namespace engine {

/// A scroll view that lines its items up from the top, or from the left when it is horizontal.
/// Each item takes up its content size; call doLayout() after changing one.
class ListView : public ScrollView {
public:
    /// Where items sit across the list. A gravity along the list counts as left, or as top.
    enum class Gravity { Left, Right, CentreHorizontal, Top, Bottom, CentreVertical };

    /// Which point of an item comes to rest on the same point of the view.
    enum class Magnet { None, Centre, BothEnds, Left, Right, Top, Bottom };

    void pushBackItem(Node* item);
    const std::vector<Ref<Node>>& getItems() const { return items_; }
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildren(bool cleanup = true) override;

    void setContentSize(Size size) override;
    void setDirection(Direction direction) override;
    void setGravity(Gravity gravity);
    void setItemsMargin(float margin);
    void setMagnet(Magnet magnet) { magnet_ = magnet; }

    void doLayout();

    /// Glides until the item's point `anchor`, (0, 0) to (1, 1), is on the view's, or an end is reached.
    void scrollToItem(std::size_t index, Vec2 anchor);

protected:
    void handleReleaseLogic() override;
    void startAttenuatingAutoScroll(Vec2 delta) override;

    /// The point that snaps when the container is moving by `delta`.
    virtual Vec2 getMagnetAnchor(Vec2 delta) const;

private:
    bool isHorizontal() const { return getDirection() == Direction::Horizontal; }
    float getCrossAlignment() const;
    Vec2 getPositionShowing(const Node& item, Vec2 anchor) const;
    Vec2 snap(Vec2 delta) const;
    bool isMagnetic() const { return magnet_ != Magnet::None && !items_.empty(); }

    std::vector<Ref<Node>> items_;
    Gravity gravity_ = Gravity::CentreVertical;
    Magnet magnet_ = Magnet::None;
    float margin_ = 0;
};

} // namespace engine

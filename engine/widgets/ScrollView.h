#pragma once

#include "engine/scene/Node.h"

#include <array>
#include <functional>
#include <optional>

namespace engine {

class TouchListener;
struct Touch;

/// A clipped window onto a larger container that the player drags and flings. Anchored at (0, 0).
///
///     auto* view = create<ScrollView>();
///     view->setContentSize({720, 1280});
///     view->setInnerContainerSize({720, 5000});
///     view->addChild(map); // goes into the container
///
/// A drag scrolls even when it starts on a button inside. What is clipped away takes no touches, and
/// a touch that catches a fling does nothing but stop it.
class ScrollView : public Node {
public:
    enum class Direction { None, Vertical, Horizontal, Both };

    ScrollView();

    void setContentSize(Size size) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildren(bool cleanup = true) override;

    Node& getInnerContainer() const { return *container_; }

    /// Never smaller than the view. A new size leaves the container's top-left corner where it is, if it can.
    Size getInnerContainerSize() const { return container_->getContentSize(); }
    void setInnerContainerSize(Size size);

    /// The container's bottom-left in the view: (0, 0) shows its bottom, and negative y what lies higher.
    Vec2 getInnerContainerPosition() const { return container_->getPosition(); }
    /// Jumps there, even beyond the ends, and stops any glide.
    void setInnerContainerPosition(Vec2 position);
    /// Glides there.
    void scrollTo(Vec2 position);
    bool isAutoScrolling() const { return glide_ != Vec2{0, 0}; }

    /// Called after every move of the container. It may set the position itself.
    void setContainerMovedCallback(std::function<void()> callback) { onMoved_ = std::move(callback); }

    Direction getDirection() const { return direction_; }
    virtual void setDirection(Direction direction) { direction_ = direction; }

    /// At first: vertical, with inertia and scroll bar, without bounce, swallowing the touches it takes.
    void setInertiaEnabled(bool enabled) { inertia_ = enabled; }
    void setBounceEnabled(bool enabled) { bounce_ = enabled; }
    void setScrollBarEnabled(bool enabled) { scrollBar_ = enabled; }
    /// How far a bar keeps from its side of the view (x) and from both ends (y).
    void setScrollBarPositionFromCorner(Vec2 inset) { barInset_ = inset; }
    bool isSwallowTouches() const;
    void setSwallowTouches(bool swallow);

    /// A disabled view lets go of the finger and takes no other.
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);

    void onExit() override;
    void update(float dt) override;
    void visit(Renderer& renderer, const Transform& parentToWorld) override;
    bool hidesPoint(Vec2 worldPoint) const override;

protected:
    void attachChild(Node& child) override;

    /// The finger has lifted: flings the container if it was moving.
    virtual void handleReleaseLogic();
    /// Starts a glide that slows down to end `delta` further on.
    virtual void startAttenuatingAutoScroll(Vec2 delta);

    /// The nearest position at which the container covers the view.
    Vec2 clampToEnds(Vec2 position) const;
    /// Without the part along which the view does not scroll.
    Vec2 flatten(Vec2 vector) const;

private:
    /// A fling's speed is the finger's over this many frames, which evens out a mouse's uneven reports.
    static constexpr std::size_t kTrailFrames = 5;

    struct Drag {
        int finger = 0;
        bool moving = false;
        std::size_t frames = 0;
        std::array<Vec2, kTrailFrames> trail{};
    };

    bool beginDrag(const Touch& touch);
    void continueDrag(const Touch& touch);
    void endDrag(const Touch& touch, bool fling);
    void letGo();
    /// Flung, and still too fast for the player to aim at anything inside.
    bool isRushing() const;
    Vec2 follow(Vec2 way) const;
    Vec2 getDragVelocity() const;
    Vec2 getOverrun() const;
    void stepGlide();
    void moveContainer(Vec2 position);
    void resizeContainer(float viewGrowth);
    void drawScrollBars(Renderer& renderer, const Transform& toWorld) const;
    Rect getScrollBarRect(int axis) const;

    Node* container_;
    TouchListener* listener_;
    std::function<void()> onMoved_;
    Size wantedInnerSize_;
    Direction direction_ = Direction::Vertical;
    bool enabled_ = true;
    bool inertia_ = true;
    bool bounce_ = false;
    bool scrollBar_ = true;
    Vec2 barInset_{8, 8};
    float barTimeLeft_ = 0;

    std::optional<Drag> drag_;
    /// The way still to go, and the share of it that a frame covers.
    Vec2 glide_{0, 0};
    float glideRate_ = 0;
    /// Set from a release until the container rests within its ends.
    bool settling_ = false;
};

} // namespace engine

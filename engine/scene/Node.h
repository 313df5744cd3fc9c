#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/scene/Task.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Listener;
class Renderer;

/// An element of the scene tree, owned by its parent. Make one with `engine::create<Node>()`.
///
/// y grows upwards and rotation is in degrees, clockwise. A child's origin is the bottom-left of its
/// parent's content box. Children draw by z, then by order of adding; negative z draws before the parent.
///
/// Actions, updates and listeners wait until the node is on stage, so a constructor may start them.
/// Any callback may add or remove nodes: a removed node lives to the end of the frame.
class Node : public Object {
public:
    static constexpr int kNoTag = -1;

    Node();

    /// The second step of construction, for classes whose set-up can fail or needs virtual calls.
    virtual bool init() { return true; }

    // Tree

    /// Null, and a node that already has a parent, are ignored. All forms end in attachChild().
    void addChild(Node* child);
    void addChild(Node* child, int z);
    void addChild(Node* child, int z, int tag);
    void addChild(Node* child, int z, std::string name);

    /// Clean-up cancels the actions, updates and listeners of the child and of all below it.
    virtual void removeChild(Node* child, bool cleanup = true);
    virtual void removeAllChildren(bool cleanup = true);
    virtual void removeFromParent(bool cleanup = true);
    void removeChildByTag(int tag) { removeChild(getChildByTag(tag)); }
    void removeChildByName(std::string_view name) { removeChild(getChildByName(name)); }

    Node* getParent() const { return parent_; }

    /// In drawing order. Copy the list before adding, removing or reordering while walking it.
    const std::vector<Ref<Node>>& getChildren() const { return children_; }
    Node* getChildByTag(int tag) const;
    Node* getChildByName(std::string_view name) const;
    bool isDescendantOf(const Node* ancestor) const;

    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int getLocalZOrder() const { return place_.z; }
    void setLocalZOrder(int z);

    /// How many nodes exist in the process.
    static int getLiveCount();

    // Stage

    /// Whether the node is part of the running scene.
    bool isRunning() const { return running_; }

    /// Overrides must call these.
    virtual void onEnter();
    virtual void onExit();

    /// Cancels the actions, updates and listeners of this node and of all below it.
    void cleanup();

    // Placement

    Vec2 getPosition() const { return position_; }
    void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition({x, y}); }
    void setPositionX(float x) { setPosition({x, position_.y}); }
    void setPositionY(float y) { setPosition({position_.x, y}); }

    Vec2 getScale() const { return scale_; }
    void setScale(Vec2 scale);
    void setScale(float scale) { setScale({scale, scale}); }

    float getRotation() const { return rotation_.z; }
    void setRotation(float degrees) { setRotation3D({rotation_.x, rotation_.y, degrees}); }

    /// Turns about the x and y axes are seen without perspective.
    Vec3 getRotation3D() const { return rotation_; }
    void setRotation3D(Vec3 degrees);

    Vec2 getSkew() const { return skew_; }
    void setSkew(Vec2 degrees);

    /// A further map about the anchor point, applied before scale and rotation.
    void setCameraTransform(const Transform& camera);

    /// The point of the content box that the position names, (0, 0) to (1, 1).
    Vec2 getAnchorPoint() const { return anchor_; }
    void setAnchorPoint(Vec2 anchor);

    Size getContentSize() const { return contentSize_; }
    virtual void setContentSize(Size size);

    /// The content box as the parent sees it.
    Rect getBoundingBox() const;

    const Transform& getLocalTransform() const;
    Transform getWorldTransform() const;
    Vec2 convertToWorldSpace(Vec2 point) const;
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;

    /// Whether the point lies in the content box.
    bool containsWorldPoint(Vec2 worldPoint) const;

    // Looks

    bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible) { visible_ = visible; }

    /// Whether this node and all its ancestors are visible.
    bool isShown() const;

    /// The colour's alpha is not used: see setOpacity().
    virtual Color getColor() const { return tint_.withAlpha(255); }
    virtual void setColor(Color color);
    virtual std::uint8_t getOpacity() const { return tint_.a; }
    virtual void setOpacity(std::uint8_t opacity);

    /// Whether children are tinted, or faded, along with this node. Both are off at first.
    void setCascadeColorEnabled(bool enabled);
    void setCascadeOpacityEnabled(bool enabled);
    void setCascadeColorAndOpacityEnabled(bool enabled);

    /// The colour and opacity to draw with: the node's own times what cascades down to it.
    Color getDisplayedColor() const { return displayed_; }

    // Actions

    /// A null action is ignored.
    void runAction(ActionPtr action, int tag = kNoTag);
    void stopAllActions();
    void stopActionsByTag(int tag);
    bool hasAction(int tag) const;
    int getActionCount() const;

    // Updates

    /// Has update() called every frame, lower priorities first. Scheduling it again changes nothing.
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    bool isUpdateScheduled() const;
    virtual void update(float /*dt*/) {}

    /// Calls `callback` every `interval` seconds (0: every frame), in place of any timer with that key.
    void schedule(std::string key, float interval, std::function<void(float dt)> callback);
    void unschedule(std::string_view key);

    // Input

    template <class T>
    T* addListener() {
        const Ref<T> listener = makeRef<T>();
        addListener(listener.get());
        return listener.get();
    }
    void addListener(Listener* listener);
    const std::vector<Ref<Listener>>& getListeners() const { return listeners_; }

    /// Whether a touch that begins at the point is kept from this node's descendants, as where it clips them.
    virtual bool hidesPoint(Vec2 /*worldPoint*/) const { return false; }

    // Drawing

    /// Draws this node and its children. A visible parent visits all its children, hidden ones too.
    virtual void visit(Renderer& renderer, const Transform& parentToWorld);

protected:
    ~Node() override;

    /// Takes the child in at its own z. A container overrides this to put it elsewhere.
    virtual void attachChild(Node& child);

    /// Draws the node's own picture.
    virtual void draw(Renderer& /*renderer*/, const Transform& /*toWorld*/) {}

    /// The children behind, draw(), the children in front: for a visit() that wraps them in clipping.
    void visitContent(Renderer& renderer, const Transform& toWorld);

    virtual void onDisplayedColorChanged() {}

private:
    /// Where a node stands among its siblings.
    struct Place {
        int z = 0;
        std::uint64_t arrival = 0;
        bool operator<(const Place& other) const {
            return z != other.z ? z < other.z : arrival < other.arrival;
        }
    };

    std::size_t indexAfter(Place place) const;
    template <class Visitor>
    void forEachChild(Visitor&& visitor);
    void leaveStage();
    void refreshDisplayedColor();
    void refreshChildrenColor();
    Transform computeLocalTransform() const;
    void addTask(const Ref<Task>& task);
    template <class Predicate>
    void cancelTasks(Predicate matches);
    template <class Predicate>
    int countTasks(Predicate matches) const;

    bool visible_ = true;
    bool running_ = false;
    bool leaving_ = false;
    bool cascadesColor_ = false;
    bool cascadesOpacity_ = false;
    mutable bool transformStale_ = false;
    Color tint_;
    Color displayed_;
    mutable Transform transform_ = kIdentity;
    Place place_;
    std::vector<Ref<Node>> children_;
    Node* parent_ = nullptr;

    Vec2 position_{0, 0};
    Vec2 scale_{1, 1};
    Vec3 rotation_{0, 0, 0};
    Vec2 skew_{0, 0};
    Vec2 anchor_{0, 0};
    Size contentSize_;
    Transform camera_ = kIdentity;

    int tag_ = kNoTag;
    std::string name_;
    std::vector<Ref<Task>> tasks_;
    std::vector<Ref<Listener>> listeners_;
};

} // namespace engine

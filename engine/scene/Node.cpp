/*
 * Keeps a tree of nodes in drawing order, takes it on and off stage, places it, tints it and draws
 * it. Children are sorted by place and looked up by it, so a place must not change while its node
 * is in the list. Entering, leaving, cleaning up and drawing walk the children through
 * forEachChild(), since the callbacks they run may add or remove nodes. Transforms are computed
 * when asked for, while displayed colours are pushed down the tree as soon as a tint changes.
 */
#include "engine/scene/Node.h"

#include "engine/Services.h"
#include "engine/input/Listener.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scheduler.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

int liveNodes = 0;
// Grows with each attachment, so that siblings of equal z can be told apart and keep the order in
// which they came.
std::uint64_t arrivals = 0;

/// The node's plane turned about x, then y, and seen from straight ahead.
Transform tilt(Vec2 degrees) {
    const Vec2 angle = glm::radians(degrees);
    // Turning by 60 degrees about y alone halves the width, as the cosine is 0.5, and leaves the
    // height.
    return {std::cos(angle.y), 0, std::sin(angle.x) * std::sin(angle.y), std::cos(angle.x), 0, 0};
}

Transform shear(Vec2 degrees) {
    const Vec2 slope = glm::tan(glm::radians(degrees));
    // A skew of 45 degrees in x moves the point (0, 1) to (1, 1).
    return {1, slope.y, slope.x, 1, 0, 0};
}

template <class Predicate>
Node* findNode(const std::vector<Ref<Node>>& nodes, Predicate matches) {
    const auto found = std::find_if(nodes.begin(), nodes.end(), matches);
    return found != nodes.end() ? found->get() : nullptr;
}

} // namespace

Node::Node() {
    ++liveNodes;
}

Node::~Node() {
    for (const Ref<Task>& task : tasks_) {
        task->cancel();
    }
    // A child that is also held elsewhere outlives this node and must not point back to it.
    for (const Ref<Node>& child : children_) {
        child->parent_ = nullptr;
    }
    --liveNodes;
}

int Node::getLiveCount() {
    return liveNodes;
}

// Tree

std::size_t Node::indexAfter(Place place) const {
    // Finds the first child placed later than this. For a child already in the list, the result
    // less one is therefore its own index, which removal and reordering rely on.
    const auto next =
        std::upper_bound(children_.begin(), children_.end(), place,
                         [](Place wanted, const Ref<Node>& child) { return wanted < child->place_; });
    return static_cast<std::size_t>(next - children_.begin());
}

/// Walks the children in order, finding its way again whenever the visitor changed the list.
template <class Visitor>
void Node::forEachChild(Visitor&& visitor) {
    for (std::size_t index = 0; index < children_.size();) {
        Node* child = children_[index];
        // Copied beforehand, because the visitor may move the child. If visiting B in A, B, C
        // removes A, C stands at B's index; searching by B's place finds C next, where simply
        // counting on would skip it.
        const Place place = child->place_;
        visitor(*child);
        const bool undisturbed = index < children_.size() && children_[index] == child;
        index = undisturbed ? index + 1 : indexAfter(place);
    }
}

void Node::addChild(Node* child) {
    if (child != nullptr) {
        addChild(child, child->place_.z);
    }
}

void Node::addChild(Node* child, int z) {
    // Refuses, without a word, a child that has a parent, the node itself, and its own ancestors,
    // which would close a loop.
    if (child != nullptr && child->parent_ == nullptr && child != this && !isDescendantOf(child)) {
        child->place_.z = z;
        attachChild(*child);
    }
}

void Node::addChild(Node* child, int z, int tag) {
    // Checked here as well, so that a child refused for having a parent keeps its old tag.
    if (child != nullptr && child->parent_ == nullptr) {
        child->setTag(tag);
        addChild(child, z);
    }
}

void Node::addChild(Node* child, int z, std::string name) {
    if (child != nullptr && child->parent_ == nullptr) {
        child->setName(std::move(name));
        addChild(child, z);
    }
}

void Node::attachChild(Node& child) {
    child.parent_ = this;
    child.place_.arrival = ++arrivals;
    children_.emplace(children_.begin() + static_cast<std::ptrdiff_t>(indexAfter(child.place_)), &child);
    // The colour comes before onEnter(), so that the child's callbacks already see the inherited
    // tint.
    child.refreshDisplayedColor();
    if (running_) {
        child.onEnter();
    }
}

void Node::removeChild(Node* child, bool cleanup) {
    if (child == nullptr || child->parent_ != this) {
        return;
    }
    // The list may hold the last reference, and the child is still needed after it is erased.
    keepForFrame(child);
    child->leaveStage();
    if (cleanup) {
        child->cleanup();
    }
    // Leaving the stage runs callbacks, which may have taken the child out already.
    if (child->parent_ == this) {
        children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(indexAfter(child->place_) - 1));
        child->parent_ = nullptr;
        child->refreshDisplayedColor();
    }
}

void Node::removeAllChildren(bool cleanup) {
    // Walks a copy, as removal changes the list. A child that a callback has already taken out is
    // passed over by the parent check in removeChild().
    for (const Ref<Node>& child : std::vector(children_)) {
        Node::removeChild(child, cleanup);
    }
}

void Node::removeFromParent(bool cleanup) {
    if (parent_ != nullptr) {
        parent_->removeChild(this, cleanup);
    }
}

Node* Node::getChildByTag(int tag) const {
    return findNode(children_, [tag](const Ref<Node>& child) { return child->tag_ == tag; });
}

Node* Node::getChildByName(std::string_view name) const {
    return findNode(children_, [name](const Ref<Node>& child) { return child->name_ == name; });
}

bool Node::isDescendantOf(const Node* ancestor) const {
    return parent_ != nullptr && (parent_ == ancestor || parent_->isDescendantOf(ancestor));
}

void Node::setLocalZOrder(int z) {
    if (parent_ == nullptr || z == place_.z) {
        place_.z = z;
        return;
    }
    auto& siblings = parent_->children_;
    const Ref<Node> self = this;
    // The old place is needed to find the node, so it is erased before z changes, and `self` keeps
    // it alive in between. The arrival stays: a node raised and lowered again returns to its
    // former position among its equals. The node does not leave the stage for this.
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(parent_->indexAfter(place_) - 1));
    place_.z = z;
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(parent_->indexAfter(place_)), self);
}

// Stage

void Node::onEnter() {
    // Set before the children are visited, so a child that a callback adds enters at once through
    // attachChild(). The check below then keeps it from entering twice, and stops the rest if a
    // callback takes this node off stage.
    running_ = true;
    for (const Ref<Task>& task : tasks_) {
        scheduler().enlist(*task);
    }
    forEachChild([this](Node& child) {
        if (running_ && !child.running_) {
            child.onEnter();
        }
    });
}

void Node::onExit() {
    // Cleared first, so that a child added by a callback during the exit does not enter.
    running_ = false;
    forEachChild([](Node& child) { child.leaveStage(); });
}

void Node::leaveStage() {
    // An override of onExit() may remove the node, which must not make it leave a second time.
    if (running_ && !std::exchange(leaving_, true)) {
        onExit();
        leaving_ = false;
    }
}

void Node::cleanup() {
    // The list is emptied before its tasks are cancelled, so nothing done meanwhile can disturb
    // the loop.
    for (const Ref<Task>& task : std::exchange(tasks_, {})) {
        task->cancel();
    }
    for (const Ref<Listener>& listener : std::exchange(listeners_, {})) {
        listener->cancel();
    }
    forEachChild([](Node& child) { child.cleanup(); });
}

void Node::addListener(Listener* listener) {
    // Cancelled listeners are dropped here, or the list would grow with each one that came and
    // went.
    std::erase_if(listeners_, [](const Ref<Listener>& old) { return old->isCancelled(); });
    listeners_.emplace_back(listener);
}

// Placement

void Node::setPosition(Vec2 position) {
    position_ = position;
    transformStale_ = true;
}

void Node::setScale(Vec2 scale) {
    scale_ = scale;
    transformStale_ = true;
}

void Node::setRotation3D(Vec3 degrees) {
    rotation_ = degrees;
    transformStale_ = true;
}

void Node::setSkew(Vec2 degrees) {
    skew_ = degrees;
    transformStale_ = true;
}

void Node::setCameraTransform(const Transform& camera) {
    camera_ = camera;
    transformStale_ = true;
}

void Node::setAnchorPoint(Vec2 anchor) {
    anchor_ = anchor;
    transformStale_ = true;
}

void Node::setContentSize(Size size) {
    contentSize_ = size;
    transformStale_ = true;
}

Rect Node::getBoundingBox() const {
    return transformRect(getLocalTransform(), {0, 0, contentSize_.width, contentSize_.height});
}

const Transform& Node::getLocalTransform() const {
    // Whatever computeLocalTransform() reads must mark this stale when it is set, or the node
    // stays where it was.
    if (transformStale_) {
        transform_ = computeLocalTransform();
        transformStale_ = false;
    }
    return transform_;
}

Transform Node::computeLocalTransform() const {
    // A point is taken through the anchor's offset, camera, skew, scale, tilt, rotation and
    // position, in that order, as each later factor acts closer to the content.
    Transform local = makeTransform(position_, rotation_.z);
    if (rotation_.x != 0 || rotation_.y != 0) {
        local = combine(local, tilt({rotation_.x, rotation_.y}));
    }
    local[0] *= scale_.x;
    local[1] *= scale_.y;
    if (skew_ != Vec2{0, 0}) {
        local = combine(local, shear(skew_));
    }
    if (camera_ != kIdentity) {
        local = combine(local, camera_);
    }
    // Shifts the origin so that the anchor lands on the position. A plain node of 100 by 50,
    // anchored at its middle and placed at (200, 100), gets its origin at (150, 75).
    local[2] = transformPoint(local, -anchor_ * contentSize_.toVec2());
    return local;
}

Transform Node::getWorldTransform() const {
    return parent_ != nullptr ? combine(parent_->getWorldTransform(), getLocalTransform())
                              : getLocalTransform();
}

Vec2 Node::convertToWorldSpace(Vec2 point) const {
    return transformPoint(getWorldTransform(), point);
}

bool Node::containsWorldPoint(Vec2 worldPoint) const {
    return Rect{0, 0, contentSize_.width, contentSize_.height}.contains(convertToNodeSpace(worldPoint));
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const {
    return transformPoint(invert(getWorldTransform()), worldPoint);
}

// Looks

bool Node::isShown() const {
    return visible_ && (parent_ == nullptr || parent_->isShown());
}

void Node::setColor(Color color) {
    tint_ = color.withAlpha(tint_.a);
    refreshDisplayedColor();
}

void Node::setOpacity(std::uint8_t opacity) {
    tint_.a = opacity;
    refreshDisplayedColor();
}

void Node::setCascadeColorEnabled(bool enabled) {
    cascadesColor_ = enabled;
    // The node's own colour is unaffected, so refreshing that would stop before reaching the
    // children.
    refreshChildrenColor();
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    cascadesOpacity_ = enabled;
    refreshChildrenColor();
}

void Node::setCascadeColorAndOpacityEnabled(bool enabled) {
    setCascadeColorEnabled(enabled);
    setCascadeOpacityEnabled(enabled);
}

void Node::refreshDisplayedColor() {
    Color inherited;
    if (parent_ != nullptr) {
        inherited = parent_->cascadesColor_ ? parent_->displayed_ : kWhite;
        inherited.a = parent_->cascadesOpacity_ ? parent_->displayed_.a : kWhite.a;
    }
    const Color displayed = modulate(tint_, inherited);
    // An unchanged colour ends the walk here, sparing the whole subtree. The children are
    // refreshed before this node's own callback runs.
    if (displayed != displayed_) {
        displayed_ = displayed;
        refreshChildrenColor();
        onDisplayedColorChanged();
    }
}

void Node::refreshChildrenColor() {
    for (const Ref<Node>& child : children_) {
        child->refreshDisplayedColor();
    }
}

// Drawing

void Node::visit(Renderer& renderer, const Transform& parentToWorld) {
    if (!visible_) {
        return;
    }
    if (renderer.isDrawing()) {
        visitContent(renderer, combine(parentToWorld, getLocalTransform()));
    } else {
        // A frame that nobody sees is only for the nodes that tick in their visit, wherever they stand.
        forEachChild([&](Node& child) { child.visit(renderer, parentToWorld); });
    }
}

void Node::visitContent(Renderer& renderer, const Transform& toWorld) {
    // The node draws itself just before its first child with z of zero or more: with children at
    // -1, 0 and 2 it comes second. The flag also keeps it from being drawn twice if the list
    // changes during the walk.
    bool drawn = false;
    forEachChild([&](Node& child) {
        if (!drawn && child.place_.z >= 0) {
            drawn = true;
            draw(renderer, toWorld);
        }
        child.visit(renderer, toWorld);
    });
    // There were no children, or only ones with negative z, which lie behind the node.
    if (!drawn) {
        draw(renderer, toWorld);
    }
}

} // namespace engine

/*
 * Shows a window onto an inner container that holds the children, and moves that container by
 * finger, fling or scrollTo. A drag moves it directly and records its way in drag_; on release
 * that way may become glide_, the distance still to go. update then works glide_ off frame by
 * frame and springs the container back from beyond an end, for as long as settling_ is set.
 * Movement passes through moveContainer, which wakes the scroll bars and tells the listener.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/input/Listener.h"
#include "engine/render/Renderer.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <numeric>

namespace engine {
namespace {

/// A finger that strays less than this is tapping.
constexpr float kDragSlop = 8;

// In units a frame.
constexpr float kSlowestFling = 2;
constexpr float kFastestFling = 140;

// The share of the remaining way that a frame covers.
constexpr float kFlingRate = 0.045F;
constexpr float kScrollToRate = 0.16F;
constexpr float kSpringRate = 0.18F;

/// The share of a glide that is left after a frame beyond an end.
constexpr float kOverrunBrake = 0.45F;

/// Beyond an end the container follows this share of the finger's way, and less until it has gone
/// kFurthestOverrun of the view's size.
constexpr float kOverrunGrip = 0.5F;
constexpr float kFurthestOverrun = 0.4F;

/// Less than this is covered in one last step.
constexpr float kRestDistance = 0.5F;

constexpr float kBarWidth = 6;
constexpr float kShortestBar = 24;
constexpr float kBarShowTime = 0.8F;
constexpr float kBarFadeTime = 0.3F;
constexpr Color kBarColor{40, 40, 56, 130};

// What is left shrinks by a constant share, which would never reach zero, so the last bit is taken
// whole.
Vec2 approach(Vec2 way, float rate) {
    return glm::length(way) < kRestDistance ? way : way * rate;
}

} // namespace

ScrollView::ScrollView() : container_(create<Node>()), listener_(addListener<TouchListener>()) {
    container_->setCascadeColorAndOpacityEnabled(true);
    // Node's own version is needed, as this class's attachChild would add the container to itself.
    Node::attachChild(*container_);

    listener_->swallowsTouches = true;
    listener_->watchesDescendants = true;
    listener_->onBegan = [this](const Touch& touch) { return beginDrag(touch); };
    listener_->onMoved = [this](const Touch& touch) { continueDrag(touch); };
    listener_->onEnded = [this](const Touch& touch) { endDrag(touch, true); };
    listener_->onCancelled = [this](const Touch& touch) { endDrag(touch, false); };
    scheduleUpdate();
}

void ScrollView::attachChild(Node& child) {
    container_->addChild(&child);
}

void ScrollView::removeChild(Node* child, bool cleanup) {
    container_->removeChild(child, cleanup);
}

void ScrollView::removeAllChildren(bool cleanup) {
    container_->removeAllChildren(cleanup);
}

void ScrollView::setContentSize(Size size) {
    // Has to be measured before the new size is stored.
    const float growth = size.height - getContentSize().height;
    Node::setContentSize(size);
    resizeContainer(growth);
}

void ScrollView::setInnerContainerSize(Size size) {
    wantedInnerSize_ = size;
    resizeContainer(0);
}

// Keeps the content's top edge where it was in the view. With a view of 100, content growing from
// 300 to 400 moves y from -200 to -300, which is still the top. The content is made at least as
// large as the view, so the range in clampToEnds is never reversed.
void ScrollView::resizeContainer(float viewGrowth) {
    const Vec2 size = glm::max(wantedInnerSize_.toVec2(), getContentSize().toVec2());
    const float growth = size.y - getInnerContainerSize().height;
    container_->setContentSize({size.x, size.y});
    moveContainer(clampToEnds(getInnerContainerPosition() + Vec2{0, viewGrowth - growth}));
}

// Drops any glide under way and takes the position as it is, even beyond an end.
void ScrollView::setInnerContainerPosition(Vec2 position) {
    glide_ = {0, 0};
    moveContainer(position);
}

void ScrollView::scrollTo(Vec2 position) {
    glide_ = flatten(position - getInnerContainerPosition());
    glideRate_ = kScrollToRate;
    settling_ = true;
}

bool ScrollView::isSwallowTouches() const {
    return listener_->swallowsTouches;
}

void ScrollView::setSwallowTouches(bool swallow) {
    listener_->swallowsTouches = swallow;
}

void ScrollView::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) {
        letGo();
    }
}

void ScrollView::onExit() {
    // Off stage, the finger's lifting would never be heard.
    letGo();
    Node::onExit();
}

// A drag that ends leaves settling_ set, so that update carries on with the fling or the spring.
// drag_ has to be looked at before it is reset.
void ScrollView::letGo() {
    settling_ = settling_ || drag_.has_value();
    drag_.reset();
}

bool ScrollView::hidesPoint(Vec2 worldPoint) const {
    return isRushing() || !containsWorldPoint(worldPoint);
}

// At a rate of 0.045, a fling counts as rushing while at least 2 / 0.045, about 44 units, remain.
// Glides from scrollTo have another rate and do not count.
bool ScrollView::isRushing() const {
    return enabled_ && glideRate_ == kFlingRate && glm::length(glide_) * kFlingRate >= kSlowestFling;
}

// In a view of 100 with content of 300, positions run from -200, the right or top end, to 0, the
// left or bottom end.
Vec2 ScrollView::clampToEnds(Vec2 position) const {
    return glm::clamp(position, getContentSize().toVec2() - getInnerContainerSize().toVec2(), Vec2{0, 0});
}

Vec2 ScrollView::flatten(Vec2 vector) const {
    const bool both = direction_ == Direction::Both;
    return {both || direction_ == Direction::Horizontal ? vector.x : 0,
            both || direction_ == Direction::Vertical ? vector.y : 0};
}

Vec2 ScrollView::getOverrun() const {
    return getInnerContainerPosition() - clampToEnds(getInnerContainerPosition());
}

// The first finger keeps the drag and others are refused until it lifts. Touching down also halts
// a glide.
bool ScrollView::beginDrag(const Touch& touch) {
    if (!enabled_ || drag_ || !isShown() || !containsWorldPoint(touch.location)) {
        return false;
    }
    drag_ = Drag{.finger = touch.id};
    glide_ = {0, 0};
    return true;
}

void ScrollView::continueDrag(const Touch& touch) {
    if (!drag_ || drag_->finger != touch.id) {
        return;
    }
    // Until it is a drag, the way counts from the start, so that the container catches up with the finger.
    const Vec2 from = drag_->moving ? touch.previousLocation : touch.startLocation;
    // Measured in the view's own space and along its direction, so a sideways move in a vertical
    // view does not count towards the slop.
    const Vec2 way = flatten(convertToNodeSpace(touch.location) - convertToNodeSpace(from));
    drag_->moving = drag_->moving || glm::length(way) >= kDragSlop;
    if (drag_->moving) {
        // Several moves within one frame add up in the same slot.
        drag_->trail[drag_->frames % kTrailFrames] += way;
        moveContainer(follow(way));
    }
}

Vec2 ScrollView::follow(Vec2 way) const {
    const Vec2 free = getInnerContainerPosition() + way;
    const Vec2 held = clampToEnds(free);
    if (!bounce_) {
        return held;
    }
    const Vec2 overrun = getOverrun();
    const Vec2 room = glm::max(getContentSize().toVec2() * kFurthestOverrun, 1.0F);
    // The grip fades from a half to nothing. At 10 beyond the end of a view of 100, room is 40 and
    // grip (1 - 10 / 40) * 0.5 = 0.375, so a way of 20 outwards moves the container 7.5. The lower
    // bound of 1 on room avoids dividing by zero.
    const Vec2 grip = glm::max(1.0F - glm::abs(overrun) / room, 0.0F) * kOverrunGrip;
    const Vec2 further = free - held - overrun;
    // On the way back in it follows freely.
    const auto outwards = glm::greaterThan(further * (free - held), Vec2{0, 0});
    return held + overrun + glm::mix(further, further * grip, outwards);
}

void ScrollView::endDrag(const Touch& touch, bool fling) {
    if (!drag_ || drag_->finger != touch.id) {
        return;
    }
    // An empty trail means zero velocity, so a cancelled touch does not fling.
    if (!fling) {
        drag_->trail = {};
    }
    // Must come before letGo, which discards the drag that the velocity is computed from.
    handleReleaseLogic();
    letGo();
}

// The average way per frame over the trail. update clears a slot each frame, so a finger that
// rests before lifting loses its speed. A sum of 30 over two past frames and a moving last one
// gives 10.
Vec2 ScrollView::getDragVelocity() const {
    if (!drag_) {
        return {0, 0};
    }
    const Vec2 way = std::accumulate(drag_->trail.begin(), drag_->trail.end(), Vec2{0, 0});
    // The frame of the release counts only if the finger moved in it.
    const bool movedLast = drag_->trail[drag_->frames % kTrailFrames] != Vec2{0, 0};
    const std::size_t frames = std::min(drag_->frames, kTrailFrames - 1) + (movedLast ? 1 : 0);
    return way / static_cast<float>(std::max<std::size_t>(frames, 1));
}

void ScrollView::handleReleaseLogic() {
    const Vec2 velocity = getDragVelocity();
    const float speed = glm::length(velocity);
    if (inertia_ && speed >= kSlowestFling && getOverrun() == Vec2{0, 0}) {
        // Dividing by the rate turns a speed into a whole way whose first step equals that speed:
        // 9 a frame becomes 200, and 200 * 0.045 is 9 again. Beyond an end there is no fling, and
        // the spring takes over.
        startAttenuatingAutoScroll(velocity * std::min(1.0F, kFastestFling / speed) / kFlingRate);
    }
}

void ScrollView::startAttenuatingAutoScroll(Vec2 delta) {
    glide_ = delta;
    glideRate_ = kFlingRate;
}

void ScrollView::update(float dt) {
    barTimeLeft_ = std::max(0.0F, barTimeLeft_ - dt);
    if (drag_) {
        // Opens the next slot of the ring and wipes what it held a round ago.
        drag_->trail[++drag_->frames % kTrailFrames] = {0, 0};
    } else if (settling_) {
        stepGlide();
        settling_ = isAutoScrolling() || getOverrun() != Vec2{0, 0};
    }
}

void ScrollView::stepGlide() {
    const Vec2 step = approach(glide_, glideRate_);
    glide_ -= step;
    Vec2 position = getInnerContainerPosition() + step;
    const Vec2 held = clampToEnds(position);
    const Vec2 overrun = position - held;
    for (const int axis : {0, 1}) {
        // Brakes just the axes that are heading further out; without bounce they stop dead.
        glide_[axis] *= overrun[axis] * glide_[axis] > 0 ? (bounce_ ? kOverrunBrake : 0) : 1;
    }
    // A glide that is heading back in needs no spring, which would carry it past its goal.
    if (glm::dot(overrun, glide_) >= 0) {
        // The spring takes back 0.18 of the overrun each frame, so 20 becomes 16.4.
        position = bounce_ ? held + (overrun - approach(overrun, kSpringRate)) : held;
    }
    moveContainer(position);
}

void ScrollView::moveContainer(Vec2 position) {
    if (position == getInnerContainerPosition()) {
        return;
    }
    container_->setPosition(position);
    if (drag_ || settling_) {
        barTimeLeft_ = kBarShowTime;
    }
    // The handler is copied first, so it may replace itself while it runs.
    if (const auto onMoved = onMoved_) {
        onMoved();
    }
}

void ScrollView::visit(Renderer& renderer, const Transform& parentToWorld) {
    if (isVisible()) {
        const Transform toWorld = combine(parentToWorld, getLocalTransform());
        // The clip covers both content and bars, and is popped in the same branch so that pushes
        // and pops stay paired.
        renderer.pushScissor({0, 0, getContentSize().width, getContentSize().height}, toWorld);
        visitContent(renderer, toWorld);
        drawScrollBars(renderer, toWorld);
        renderer.popClip();
    }
}

void ScrollView::drawScrollBars(Renderer& renderer, const Transform& toWorld) const {
    const Vec2 range = flatten(getInnerContainerSize().toVec2() - getContentSize().toVec2());
    // Full strength until the last 0.3 seconds, then fading: with 0.15 left, 130 becomes 65.
    const float alpha = static_cast<float>(kBarColor.a) * std::min(1.0F, barTimeLeft_ / kBarFadeTime);
    for (const int axis : {0, 1}) {
        // The range check also protects getScrollBarRect, which divides by this difference.
        if (scrollBar_ && alpha > 0 && range[axis] > 0) {
            renderer.drawRect(getScrollBarRect(axis),
                              modulate(kBarColor.withAlpha(toChannel(alpha)), getDisplayedColor()), toWorld);
        }
    }
}

// With a view of 200, content of 800 and no inset, the bar is 200 * 200 / 800 = 50 long; at
// position -300 the share is 300 / 600, so it starts at 75. An overrun shortens it, down to
// kShortestBar. The inset's y applies along the bar and its x across.
Rect ScrollView::getScrollBarRect(int axis) const {
    const float view = getContentSize().toVec2()[axis];
    const float inner = getInnerContainerSize().toVec2()[axis];
    const float track = view - 2 * barInset_.y;
    const float length = std::max(kShortestBar, track * view / inner - std::abs(getOverrun()[axis]));
    const float share = -clampToEnds(getInnerContainerPosition())[axis] / (inner - view);
    const float start = barInset_.y + (track - length) * share;
    if (axis == 0) {
        return {start, barInset_.x, length, kBarWidth};
    }
    return {getContentSize().width - barInset_.x - kBarWidth, start, kBarWidth, length};
}

} // namespace engine

// The actions that change a node: calls, motions and blends from one value to another.

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace engine::act {
namespace {

// Runs its function once per start(). Seeks come every frame, so called_ holds back the later
// ones, and start() clears it so that a repeat calls again.
class Call final : public Action {
public:
    explicit Call(std::function<void(Node&)> function) : function_(std::move(function)) {}

    double getDuration() const override { return 0; }
    void start(Node& /*node*/) override { called_ = false; }
    void seek(const ActionRun& run, double /*time*/) override {
        if (!std::exchange(called_, true) && function_) {
            function_(run.node);
        }
    }
    ActionPtr clone() const override { return std::make_unique<Call>(function_); }

private:
    std::function<void(Node&)> function_;
    bool called_ = false;
};

/// `begin` reads what the run starts from; `show` is given that and the progress.
template <class Begin, class Show>
class Tween final : public Action {
public:
    // A negative duration counts as 0.
    Tween(float duration, Begin begin, Show show)
        : duration_(duration > 0 ? duration : 0), begin_(std::move(begin)), show_(std::move(show)) {}

    double getDuration() const override { return duration_; }
    void start(Node& node) override { state_ = begin_(node); }
    void seek(const ActionRun& run, double time) override {
        // A zero duration shows the end at once instead of dividing by 0. Progress is not clamped,
        // as an overshooting ease seeks outside 0 to 1.
        show_(run.node, state_, duration_ > 0 ? static_cast<float>(time / duration_) : 1.0F);
    }
    // A clone gets no state_, so it must be started before its first seek.
    ActionPtr clone() const override { return std::make_unique<Tween>(duration_, begin_, show_); }

private:
    float duration_;
    Begin begin_;
    Show show_;
    std::invoke_result_t<Begin, Node&> state_{};
};

template <class Begin, class Show>
ActionPtr makeTween(float duration, Begin begin, Show show) {
    return std::make_unique<Tween<Begin, Show>>(duration, std::move(begin), std::move(show));
}

/// Blends the value that `get` and `set` reach from where it stands to `goalFrom(that value)`.
template <class Get, class Set, class Goal>
ActionPtr blend(float duration, Get get, Set set, Goal goalFrom) {
    // Both ends are fixed when the run starts, so a relative goal counts from the node's value
    // then and not from when the action was built.
    const auto begin = [get, goalFrom](Node& node) {
        const auto from = std::invoke(get, node);
        return std::pair{from, decltype(from){goalFrom(from)}};
    };
    return makeTween(duration, begin, [set](Node& node, const auto& ends, float t) {
        // This form gives each end exactly at t = 0 and 1. Overshoot carries on past it: from 1 to
        // 2, t = 1.1 gives -0.1 + 2.2 = 2.1.
        std::invoke(set, node, ends.first * (1 - t) + ends.second * t);
    });
}

template <class Value>
auto to(Value goal) {
    return [goal](const Value& /*from*/) { return goal; };
}

template <class Value>
auto by(Value change) {
    return [change](const Value& from) { return from + change; };
}

/// Moves along `path(start, progress)`, keeping whatever else moved the node in the meantime.
template <class Path>
ActionPtr travel(float duration, Path path) {
    struct Journey {
        Vec2 start;
        Vec2 last;
        Vec2 drift;
    };
    const auto begin = [](Node& node) { return Journey{node.getPosition(), node.getPosition(), {0, 0}}; };
    return makeTween(duration, begin, [path = std::move(path)](Node& node, Journey& journey, float t) {
        // Whatever lies between the node's place and `last` was moved by others. Say a moveBy() of
        // 100 has put the node at 50 and another motion pushes it to 60: drift grows by 10, and at
        // t = 0.6 the node lands on 60 + 10 = 70.
        journey.drift += node.getPosition() - journey.last;
        journey.last = path(journey.start, t) + journey.drift;
        node.setPosition(journey.last);
    });
}

Vec2 hop(float height, int jumps, float t) {
    // Each jump is a parabola that reaches `height` at its middle: two jumps at t = 0.25 give
    // phase 0.5 and 4 * 0.5 * 0.5 = 1. At t = 1, or with 0 jumps, the phase is 0 and nothing is
    // added.
    const float phase = std::fmod(t * static_cast<float>(jumps), 1.0F);
    return {0, height * 4 * phase * (1 - phase)};
}

Vec2 bezier(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end, float t) {
    const float u = 1 - t;
    return start * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) + end * (t * t * t);
}

Vec2 spline(const std::vector<Vec2>& points, float tension, float t) {
    const int last = static_cast<int>(points.size()) - 1;
    const auto point = [&](int index) {
        // Past either end the end point repeats, so the outer legs have neighbours and a single
        // point works. The list must not be empty.
        return points[static_cast<std::size_t>(std::clamp(index, 0, last))];
    };
    const float along = t * static_cast<float>(last);
    // Each leg takes an equal share of the time: with 4 points, t = 0.5 is 1.5 legs, halfway along
    // leg 1. The clamp keeps t = 1 on the last leg, at its end, and lets an overshoot run on along
    // the outer legs.
    const int leg = static_cast<int>(std::clamp(along, 0.0F, static_cast<float>(std::max(last - 1, 0))));
    const auto handle = [&](int index) {
        // A Catmull-Rom tangent is half the way between the neighbours, and a Bezier handle a
        // third of the tangent, hence the 6.
        return (point(index + 1) - point(index - 1)) * ((1 - tension) / 6);
    };
    return bezier(point(leg), point(leg) + handle(leg), point(leg + 1) - handle(leg + 1), point(leg + 1),
                  along - static_cast<float>(leg));
}

float nearestEqualAngle(float degrees, float near) {
    // Adds the whole turns that bring `degrees` nearest to `near`: from 10, a goal of 350 becomes
    // -10, a turn of 20 and not 340.
    return degrees + 360 * std::round((near - degrees) / 360);
}

void setScale(Node& node, Vec2 scale) {
    node.setScale(scale);
}

Vec3 getTint(const Node& node) {
    const Color color = node.getColor();
    return {color.r, color.g, color.b};
}

void setTint(Node& node, Vec3 tint) {
    node.setColor({toChannel(tint.x), toChannel(tint.y), toChannel(tint.z)});
}

/// The node's plane as a camera at `orbit` sees it: shortened along the way the camera moved.
Transform seenFrom(const Orbit& orbit) {
    // The cosine is the visible width: 1 straight ahead, 0.5 at 60 degrees, 0 edge-on at 90, and
    // negative, so mirrored, beyond.
    const float facing = std::cos(glm::radians(orbit.angleZ)) * (orbit.radius < 0 ? -1.0F : 1.0F);
    return combine(makeTransform({0, 0}, -orbit.angleX, {facing, 1}), makeTransform({0, 0}, orbit.angleX));
}

} // namespace

ActionPtr call(std::function<void()> function) {
    return callWithNode([function = std::move(function)](Node& /*node*/) {
        // Checked here because the wrapper handed to Call is never empty itself.
        if (function) {
            function();
        }
    });
}

ActionPtr callWithNode(std::function<void(Node&)> function) {
    return std::make_unique<Call>(std::move(function));
}

ActionPtr show() {
    return callWithNode([](Node& node) { node.setVisible(true); });
}

ActionPtr hide() {
    return callWithNode([](Node& node) { node.setVisible(false); });
}

ActionPtr removeSelf() {
    return callWithNode([](Node& node) { node.removeFromParent(); });
}

ActionPtr moveTo(float duration, Vec2 position) {
    // With 0 jumps hop() adds nothing, so a straight move is a jump without height.
    return jumpTo(duration, position, 0, 0);
}

ActionPtr moveBy(float duration, Vec2 offset) {
    return jumpBy(duration, offset, 0, 0);
}

ActionPtr jumpTo(float duration, Vec2 position, float height, int jumps) {
    return travel(duration, [=](Vec2 start, float t) {
        return position + (start - position) * (1 - t) + hop(height, jumps, t);
    });
}

ActionPtr jumpBy(float duration, Vec2 offset, float height, int jumps) {
    return travel(duration, [=](Vec2 start, float t) { return start + offset * t + hop(height, jumps, t); });
}

ActionPtr bezierTo(float duration, Vec2 control1, Vec2 control2, Vec2 end) {
    return travel(duration, [=](Vec2 start, float t) { return bezier(start, control1, control2, end, t); });
}

ActionPtr bezierBy(float duration, Vec2 control1, Vec2 control2, Vec2 end) {
    return travel(duration, [=](Vec2 start, float t) {
        // Controls and end are offsets from the start, so the curve is drawn from the origin and
        // then shifted.
        return start + bezier({0, 0}, control1, control2, end, t);
    });
}

ActionPtr splineTo(float duration, std::vector<Vec2> points, float tension) {
    if (points.empty()) {
        return nullptr;
    }
    return travel(duration, [points = std::move(points), tension](Vec2 /*start*/, float t) {
        return spline(points, tension, t);
    });
}

ActionPtr splineBy(float duration, std::vector<Vec2> points, float tension) {
    if (points.empty()) {
        return nullptr;
    }
    return travel(duration, [points = std::move(points), tension](Vec2 start, float t) {
        // The first point is an offset too: unless it is (0, 0), the node jumps by it at the
        // start.
        return start + spline(points, tension, t);
    });
}

ActionPtr scaleTo(float duration, float scale) {
    return scaleTo(duration, {scale, scale});
}

ActionPtr scaleTo(float duration, Vec2 scale) {
    return blend(duration, &Node::getScale, setScale, to(scale));
}

ActionPtr scaleBy(float duration, float factor) {
    return scaleBy(duration, {factor, factor});
}

ActionPtr scaleBy(float duration, Vec2 factor) {
    // Each run multiplies anew: a factor of 2 repeated three times ends at 8 times the scale.
    return blend(duration, &Node::getScale, setScale, [factor](Vec2 from) { return from * factor; });
}

ActionPtr rotateTo(float duration, float degrees) {
    return blend(duration, &Node::getRotation, &Node::setRotation,
                 [degrees](float from) { return nearestEqualAngle(degrees, from); });
}

ActionPtr rotateTo(float duration, Vec3 degrees) {
    return blend(duration, &Node::getRotation3D, &Node::setRotation3D, [degrees](Vec3 from) {
        return Vec3{nearestEqualAngle(degrees.x, from.x), nearestEqualAngle(degrees.y, from.y),
                    nearestEqualAngle(degrees.z, from.z)};
    });
}

ActionPtr rotateBy(float duration, float degrees) {
    // Not shortened to the nearest equal angle, so 720 makes two full turns.
    return blend(duration, &Node::getRotation, &Node::setRotation, by(degrees));
}

ActionPtr rotateBy(float duration, Vec3 degrees) {
    return blend(duration, &Node::getRotation3D, &Node::setRotation3D, by(degrees));
}

ActionPtr skewTo(float duration, Vec2 degrees) {
    return blend(duration, &Node::getSkew, &Node::setSkew, to(degrees));
}

ActionPtr skewBy(float duration, Vec2 degrees) {
    return blend(duration, &Node::getSkew, &Node::setSkew, by(degrees));
}

ActionPtr orbitCamera(float duration, Orbit from, Orbit change) {
    return tween(duration, [from, change](Node& node, float t) {
        node.setCameraTransform(seenFrom({from.radius + change.radius * t, from.angleZ + change.angleZ * t,
                                          from.angleX + change.angleX * t}));
    });
}

ActionPtr fadeIn(float duration) {
    // Blends from the opacity the node has, so one that should fade in from nothing must be at 0
    // beforehand.
    return fadeTo(duration, 255);
}

ActionPtr fadeOut(float duration) {
    return fadeTo(duration, 0);
}

ActionPtr fadeTo(float duration, int opacity) {
    return blend(
        duration, [](const Node& node) { return static_cast<float>(node.getOpacity()); },
        [](Node& node, float value) { node.setOpacity(toChannel(value)); }, to(static_cast<float>(opacity)));
}

ActionPtr tintTo(float duration, Color color) {
    return blend(duration, getTint, setTint, to(Vec3{color.r, color.g, color.b}));
}

ActionPtr tintBy(float duration, int red, int green, int blue) {
    return blend(duration, getTint, setTint, by(Vec3{red, green, blue}));
}

ActionPtr blink(float duration, int blinks) {
    const auto begin = [](const Node& node) { return node.isVisible(); };
    return makeTween(duration, begin, [blinks](Node& node, bool wasVisible, float t) {
        const bool isOver = t >= 1 || blinks <= 0;
        // Each blink is hidden, then visible: with 2 blinks, t = 0.1 gives phase 0.2 and hides, t
        // = 0.4 gives 0.8 and shows. The end restores what the run found, even if the node was
        // hidden.
        const bool visible = isOver ? wasVisible : std::fmod(t * static_cast<float>(blinks), 1.0F) > 0.5F;
        if (visible != node.isVisible()) {
            node.setVisible(visible);
        }
    });
}

ActionPtr delay(float duration) {
    return makeTween(
        duration, [](Node& /*node*/) { return 0; }, [](Node& /*node*/, int /*state*/, float /*t*/) {});
}

ActionPtr tween(float duration, std::function<void(Node&, float)> show) {
    // `show` must hold a function, as calling an empty one throws.
    return makeTween(
        duration, [](Node& /*node*/) { return 0; },
        [show = std::move(show)](Node& node, int /*state*/, float t) { show(node, t); });
}

ActionPtr after(float seconds, std::function<void()> function) {
    return sequence(delay(seconds), call(std::move(function)));
}

} // namespace engine::act

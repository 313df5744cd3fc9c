#pragma once

#include "engine/actions/Action.h"
#include "engine/actions/Ease.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <concepts>
#include <functional>
#include <utility>
#include <vector>

/// The actions. Durations are in seconds, angles in degrees clockwise.
///
///     node->runAction(act::sequence(act::ease(easing::backOut, act::scaleTo(0.3F, 1)),
///                                   act::delay(1), act::removeSelf()));
///
/// Null actions are left out of a sequence or spawn, and wrapping one gives null.
namespace engine::act {

// Instant

ActionPtr call(std::function<void()> function);
ActionPtr callWithNode(std::function<void(Node&)> function);
ActionPtr show();
ActionPtr hide();
ActionPtr removeSelf();

// Motion. Motions that run at once on a node add up.

ActionPtr moveTo(float duration, Vec2 position);
ActionPtr moveBy(float duration, Vec2 offset);
ActionPtr jumpTo(float duration, Vec2 position, float height, int jumps);
ActionPtr jumpBy(float duration, Vec2 offset, float height, int jumps);
ActionPtr bezierTo(float duration, Vec2 control1, Vec2 control2, Vec2 end);
ActionPtr bezierBy(float duration, Vec2 control1, Vec2 control2, Vec2 end);

/// Through every point, starting at the first. Tension 0 gives a Catmull-Rom curve, 1 straight lines.
ActionPtr splineTo(float duration, std::vector<Vec2> points, float tension = 0);
ActionPtr splineBy(float duration, std::vector<Vec2> points, float tension = 0);

// Shape

ActionPtr scaleTo(float duration, float scale);
ActionPtr scaleTo(float duration, Vec2 scale);
ActionPtr scaleBy(float duration, float factor);
ActionPtr scaleBy(float duration, Vec2 factor);

/// Turning to an angle takes the shorter way round.
ActionPtr rotateTo(float duration, float degrees);
ActionPtr rotateTo(float duration, Vec3 degrees);
ActionPtr rotateBy(float duration, float degrees);
ActionPtr rotateBy(float duration, Vec3 degrees);
ActionPtr skewTo(float duration, Vec2 degrees);
ActionPtr skewBy(float duration, Vec2 degrees);

/// A camera's place on a sphere about the node: `angleZ` away from straight ahead, towards the direction
/// `angleX` of the node's plane. The view has no perspective, so only the radius's sign shows.
struct Orbit {
    float radius = 1;
    float angleZ = 0;
    float angleX = 0;
};
ActionPtr orbitCamera(float duration, Orbit from, Orbit change);

// Colour

ActionPtr fadeIn(float duration);
ActionPtr fadeOut(float duration);
ActionPtr fadeTo(float duration, int opacity);
ActionPtr tintTo(float duration, Color color);
ActionPtr tintBy(float duration, int red, int green, int blue);
ActionPtr blink(float duration, int blinks);

// Time

ActionPtr delay(float duration);

/// Calls `show` every frame with the share of the duration that has passed, last with exactly 1.
ActionPtr tween(float duration, std::function<void(Node&, float progress)> show);

/// Carries left-over time into the next step and skips no call, however short the steps.
ActionPtr sequence(std::vector<ActionPtr> steps);
ActionPtr spawn(std::vector<ActionPtr> parts);
ActionPtr repeat(ActionPtr action, int times);
ActionPtr repeatForever(ActionPtr action);
ActionPtr ease(std::function<float(float)> curve, ActionPtr action);

/// Plays the action from its end to its start.
ActionPtr backwards(ActionPtr action);

template <std::same_as<ActionPtr>... Actions>
std::vector<ActionPtr> listOf(Actions... actions) {
    std::vector<ActionPtr> list;
    list.reserve(sizeof...(actions));
    (list.push_back(std::move(actions)), ...);
    return list;
}

template <std::same_as<ActionPtr>... Steps>
ActionPtr sequence(Steps... steps) {
    return sequence(listOf(std::move(steps)...));
}

template <std::same_as<ActionPtr>... Parts>
ActionPtr spawn(Parts... parts) {
    return spawn(listOf(std::move(parts)...));
}

/// A delay, then a call.
ActionPtr after(float seconds, std::function<void()> function);

} // namespace engine::act

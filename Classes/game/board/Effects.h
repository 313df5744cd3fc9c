#pragma once

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"
#include "game/state/Skeletons.h"
#include "game/state/Sounds.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

/// The motions and effects that the board, its pieces and the in-level screens have in common.
namespace varn {

/// Z orders on the board node.
inline constexpr int kFlightZ = 800;
inline constexpr int kEffectZ = 500;
inline constexpr int kGiftZ = 900;

inline constexpr std::uint8_t kOpaque = 255;

/// Higher rows stand in front.
constexpr int pieceZ(int row) {
    return row + 3;
}

constexpr int layerZ(int row) {
    return row + 200;
}

/// Adds the particle group of that name. Never null: a group that is missing is an empty node.
engine::Node* addParticles(engine::Node& parent, const std::string& name, engine::Vec2 position = {0, 0},
                           int z = 0, float scale = 1);

/// Adds a frame animation that loops the action. Never null either.
engine::Node* addAnimation(engine::Node& parent, const std::string& name, int action,
                           engine::Vec2 position = {0, 0}, int z = 0, float scale = 1);

/// Plays one animation once and then another.
void playThen(engine::SkeletonNode& skeleton, std::string_view first, std::string_view next,
              bool loopNext = true);

/// Calls `done` once, in the scheduler pass after the running animation has ended, unless the skeleton has
/// left the stage by then. It replaces any call that was waiting.
void whenDone(engine::SkeletonNode& skeleton, std::function<void()> done);

/// Plays the animation once, after which the skeleton removes itself.
void playLast(engine::SkeletonNode& skeleton, std::string_view animation);

/// Takes away the slot's glow, the dimming and the hint.
void leaveBoosterMode();

/// "hua_hong" for a red flower. With a 1 it is the flower at work, with a 2 its closing.
std::string flowerAnimation(int colour);

/// A flight that bends towards one point.
engine::ActionPtr arcTo(float duration, engine::Vec2 bend, engine::Vec2 end);

/// Scales to one size and on to another, taking `duration` for each.
engine::ActionPtr throb(float duration, float first, float second);

/// The same with a run-up and an overshoot.
engine::ActionPtr springThrob(float duration, float first, float second);

float distanceBetween(engine::Vec2 a, engine::Vec2 b);

inline engine::Vec2 midpoint(engine::Vec2 a, engine::Vec2 b) {
    return (a + b) / 2.0F;
}

engine::Vec2 designCentre();

} // namespace varn

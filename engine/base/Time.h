#pragma once

namespace engine {

/// A frame is a fixed step, whatever the monitor's rate, because animations count frames.
inline constexpr int kFramesPerSecond = 60;
inline constexpr float kFrameTime = 1.0F / kFramesPerSecond;

/// Durations are floats, so 0.1 s is a hair more than six frames. Deadlines forgive this much.
inline constexpr double kTimeTolerance = 1e-5;

} // namespace engine

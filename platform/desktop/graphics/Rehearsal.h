#pragma once

#include <cstddef>

namespace engine {

class Graphics;

/// A driver compiles code for each new mix of shader, blending and texture shape, which can take two frames'
/// time. So the common mixes are each drawn once in the first frames, before the screen is cleared.
class Rehearsal {
public:
    /// Call it once a frame. It leaves the first frame alone, and soon has nothing left to do.
    void drawNext(Graphics& graphics);

private:
    std::size_t frames_ = 0;
};

} // namespace engine

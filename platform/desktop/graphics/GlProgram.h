#pragma once

#include "engine/base/Geometry.h"

namespace engine {

/// The shaders that draw quads, in the current OpenGL context.
class GlProgram {
public:
    /// How often a pixel reads the texture. Once skips texels of a picture shown below half its size.
    enum class Sampling { None, Once, FourTimes };

    GlProgram(Sampling sampling, bool testsAlpha);
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    /// Tells the context that its array buffer holds Vertex records, for all programs.
    static void describeVertices();

    void use(Size designSize, float alphaThreshold) const;

private:
    unsigned name_;
    int designSize_ = -1;
    int alphaThreshold_ = -1;
};

} // namespace engine

/*
 * Builds the shader programs that draw quads, all from one vertex and one fragment source. Lines
 * of #define put before the fragment source select how often it reads the texture and whether it
 * tests alpha. The attribute locations are fixed before linking and are the same in each program,
 * so describeVertices() sets the vertex layout once and use() can switch programs without
 * repeating it.
 */
#include "platform/desktop/graphics/GlProgram.h"

#include "engine/base/Log.h"
#include "engine/render/Quad.h"

#include <GLES2/gl2.h>

#include <array>
#include <cstddef>

namespace engine {
namespace {

// Design coordinates become clip coordinates: in a design 640 wide, x = 0 maps to -1, 320 to 0 and
// 640 to 1.
constexpr const char* kVertexShader = R"(
    attribute vec2 position;
    attribute vec2 uv;
    attribute vec4 color;
    uniform vec2 designSize;
    varying vec2 pixelUv;
    varying vec4 pixelColor;

    void main() {
        gl_Position = vec4(position / designSize * 2.0 - 1.0, 0.0, 1.0);
        pixelUv = uv;
        pixelColor = color;
    }
)";

// High precision, because the coordinates in a large atlas need it.
constexpr const char* kFragmentShader = R"(
    #if SAMPLES == 4
    #extension GL_OES_standard_derivatives : enable
    #endif
    precision highp float;
    uniform highp sampler2D picture;
    uniform float alphaThreshold;
    varying vec2 pixelUv;
    varying vec4 pixelColor;

    void main() {
        vec4 result = pixelColor;
    #if SAMPLES == 4 && defined(GL_OES_standard_derivatives)
        vec2 rising = (dFdx(pixelUv) + dFdy(pixelUv)) * 0.2;
        vec2 falling = (dFdx(pixelUv) - dFdy(pixelUv)) * 0.2;
        result *= (texture2D(picture, pixelUv + rising) + texture2D(picture, pixelUv - rising) +
                   texture2D(picture, pixelUv + falling) + texture2D(picture, pixelUv - falling)) * 0.25;
    #elif SAMPLES > 0
        result *= texture2D(picture, pixelUv);
    #endif
    #ifdef TESTS_ALPHA
        if (result.a <= alphaThreshold) {
            discard;
        }
    #endif
        gl_FragColor = result;
    }
)";

constexpr std::array kSampleCounts{"#define SAMPLES 0\n", "#define SAMPLES 1\n", "#define SAMPLES 4\n"};

// Ties one shader input to the field of Vertex that feeds it.
struct Attribute {
    GLuint location;
    const char* name;
    GLint components;
    GLenum type;
    std::size_t offset;
};

// The names must match the vertex shader's attributes, and the types and component counts must
// match Vertex. A mismatch would not fail to compile.
constexpr std::array<Attribute, 3> kAttributes{{
    {0, "position", 2, GL_FLOAT, offsetof(Vertex, position)},
    {1, "uv", 2, GL_FLOAT, offsetof(Vertex, uv)},
    {2, "color", 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
}};

void attachShader(GLuint program, GLenum type, std::initializer_list<const char*> sources) {
    const GLuint shader = glCreateShader(type);
    // OpenGL joins the sources in order, so the #define lines have to come before the code that
    // tests them. Null lengths mean that each string ends at its zero byte.
    glShaderSource(shader, static_cast<GLsizei>(sources.size()), sources.begin(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // The shader is only marked here; it lives on until the program that it is attached to is
    // deleted.
    glDeleteShader(shader);
}

// A shader that failed to compile also makes linking fail, so this one check covers both. A
// failure is logged and not reported to the caller.
void link(GLuint program) {
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        std::array<char, 512> reason{};
        glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
        logLine("The graphics driver refused a shader: %s", reason.data());
    }
}

} // namespace

GlProgram::GlProgram(Sampling sampling, bool testsAlpha) : name_(glCreateProgram()) {
    attachShader(name_, GL_VERTEX_SHADER, {kVertexShader});
    attachShader(name_, GL_FRAGMENT_SHADER,
                 {kSampleCounts.at(static_cast<std::size_t>(sampling)),
                  testsAlpha ? "#define TESTS_ALPHA\n" : "", kFragmentShader});
    for (const Attribute& attribute : kAttributes) {
        // A binding takes effect at the next link, so this has to come before link().
        glBindAttribLocation(name_, attribute.location, attribute.name);
    }
    link(name_);
    designSize_ = glGetUniformLocation(name_, "designSize");
    // Without the alpha test the shader does not use this uniform, and the driver may drop it. The
    // location is then -1, which glUniform1f ignores.
    alphaThreshold_ = glGetUniformLocation(name_, "alphaThreshold");
}

GlProgram::~GlProgram() {
    glDeleteProgram(name_);
}

void GlProgram::describeVertices() {
    for (const Attribute& attribute : kAttributes) {
        glEnableVertexAttribArray(attribute.location);
        // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes an offset as a pointer.
        const auto* offset = reinterpret_cast<const void*>(attribute.offset);
        // Colours are normalised, so a byte of 255 reaches the shader as 1.0, while positions and
        // texture coordinates pass unchanged. The offset counts from the start of the array buffer
        // that is bound at this moment.
        glVertexAttribPointer(attribute.location, attribute.components, attribute.type,
                              attribute.type == GL_FLOAT ? GL_FALSE : GL_TRUE, sizeof(Vertex), offset);
    }
}

void GlProgram::use(Size designSize, float alphaThreshold) const {
    // Uniforms go to the program in use, so it has to be selected before they are set.
    glUseProgram(name_);
    glUniform2f(designSize_, designSize.width, designSize.height);
    glUniform1f(alphaThreshold_, alphaThreshold);
}

} // namespace engine

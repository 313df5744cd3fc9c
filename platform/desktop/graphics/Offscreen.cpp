/*
 * Draws frames without a window, into an EGL pixel buffer, and returns them as images. open()
 * creates the context and makes it current before it builds the GlGraphics, whose constructor
 * already calls OpenGL. The destructor undoes this in reverse. The context is current only on the
 * thread that called open(), so drawing belongs on that thread.
 */
#include "platform/desktop/graphics/Offscreen.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <array>

namespace engine {
namespace {

// EGL treats the colour sizes as minimums, so the list can hold configurations deeper than asked
// for. The first whose red size matches exactly is taken, and null is returned when there is none.
EGLConfig chooseConfig(EGLDisplay display) {
    constexpr ContextAttributes kBits;
    // clang-format off
    constexpr std::array kWanted{
        EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
        EGL_RED_SIZE, kBits.red, EGL_GREEN_SIZE, kBits.green, EGL_BLUE_SIZE, kBits.blue,
        EGL_ALPHA_SIZE, kBits.alpha, EGL_STENCIL_SIZE, kBits.stencil, EGL_NONE};
    // clang-format on

    // Deeper colours come first, but a window would have eight bits.
    std::array<EGLConfig, 256> configs{};
    // If the call fails this stays 0, and the loop is skipped.
    EGLint count = 0;
    eglChooseConfig(display, kWanted.data(), configs.data(), configs.size(), &count);
    for (EGLConfig config : std::span(configs).first(count)) {
        EGLint red = 0;
        if (eglGetConfigAttrib(display, config, EGL_RED_SIZE, &red) == EGL_TRUE && red == kBits.red) {
            return config;
        }
    }
    return nullptr;
}

} // namespace

std::unique_ptr<Offscreen> Offscreen::open(Size frameSize) {
    auto offscreen = std::make_unique<Offscreen>();
    if (!offscreen->createContext(frameSize)) {
        // The error is read before the return destroys offscreen, whose own EGL calls would
        // replace it.
        logLine("Cannot draw off screen: EGL error 0x%x", eglGetError());
        return nullptr;
    }
    offscreen->graphics_ = std::make_unique<GlGraphics>();
    return offscreen;
}

// The display is shared by the whole process, so it is never terminated.
Offscreen::~Offscreen() {
    // The graphics delete their buffers and programs through the context, so they go while it is
    // still current. EGL would put off destroying a context in use, so it is released next.
    graphics_.reset();
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display_, context_);
    eglDestroySurface(display_, surface_);
}

Image Offscreen::drawFrame(Engine& engine) {
    // Nothing swaps the buffer, so the picture can be read straight after the frame.
    engine.runFrame(*graphics_);
    return graphics_->readPicture();
}

bool Offscreen::createContext(Size frameSize) {
    // This platform needs no window system.
    display_ = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (eglInitialize(display_, nullptr, nullptr) == EGL_FALSE) {
        return false;
    }
    EGLConfig config = chooseConfig(display_);
    // Fractions of a pixel are cut off, so 640.5 gives a width of 640.
    const std::array size{EGL_WIDTH, static_cast<EGLint>(frameSize.width), EGL_HEIGHT,
                          static_cast<EGLint>(frameSize.height), EGL_NONE};
    // EGL would create a version 1 context by default, which has no shaders.
    constexpr std::array kVersion{EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    surface_ = eglCreatePbufferSurface(display_, config, size.data());
    context_ = eglCreateContext(display_, config, EGL_NO_CONTEXT, kVersion.data());
    return surface_ != EGL_NO_SURFACE && context_ != EGL_NO_CONTEXT &&
           eglMakeCurrent(display_, surface_, surface_, context_) == EGL_TRUE;
}

} // namespace engine

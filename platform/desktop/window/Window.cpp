/*
 * Opens an SDL window with an OpenGL ES 2 context, and converts between its points and its pixels.
 * The order in open() matters: hints come before SDL's video starts, the screen is measured after
 * that, and the context's attributes are set before the window is created. A step that fails
 * returns null, and the half-built object's destructor undoes what was done. The window is created
 * hidden, and the first present() shows it.
 */
#include "platform/desktop/window/Window.h"

#include "engine/base/Log.h"

#include <SDL.h>

#include <algorithm>
#include <string_view>
#include <utility>

namespace engine {
namespace {

// A window that we size ourselves is a whole number of these, so that its shape is exact.
constexpr int kShapeWidth = 9;
constexpr int kShapeHeight = 16;
// Together with the shape this limits our own windows to between 90 by 160 and 720 by 1280 points.
constexpr int kLargestScale = 80;
constexpr int kSmallestScale = 10;
// Room for the title bar, and for panels that the system does not tell of.
constexpr int kScreenMargin = 80;

void setHints() {
    // The mouse and fingers are both taken as touches; neither may stand in for the other as well.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Keeps SDL from asking an X11 window manager to switch off its compositor for this window.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
}

/// With no display, SDL falls back on drivers that show nothing. They serve only those who ask for them.
bool hasDisplay() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return false;
    }
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    // A driver that shows nothing is accepted only if the hint, which can also be set through the
    // environment, names exactly that one.
    return (asked != nullptr && driver == asked) ||
           (driver != "offscreen" && driver != "dummy" && driver != "evdev");
}

// SDL reads these when it creates the window and the context, so setting them later would have no
// effect on either.
void requestContext(const ContextAttributes& attributes) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, attributes.samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, attributes.samples);
}

Size sizeThatFitsScreen() {
    SDL_Rect screen{};
    int scale = kLargestScale;
    if (SDL_GetDisplayUsableBounds(0, &screen) == 0) {
        // The tighter side decides. A usable area of 1920 by 1040 gives min(213, 60) = 60, so a
        // window of 540 by 960. If the screen cannot be measured, the largest scale stands.
        const int room = std::min(screen.w / kShapeWidth, (screen.h - kScreenMargin) / kShapeHeight);
        scale = std::clamp(room, kSmallestScale, kLargestScale);
    }
    return {static_cast<float>(kShapeWidth * scale), static_cast<float>(kShapeHeight * scale)};
}

Size measure(void (*getSize)(SDL_Window*, int*, int*), SDL_Window* window) {
    int width = 0;
    int height = 0;
    getSize(window, &width, &height);
    // At least 1 each way, so that pointToPixel() never divides by zero.
    return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

} // namespace

std::unique_ptr<Window> Window::open(std::optional<Size> size, const ContextAttributes& attributes) {
    // Made before anything can fail, so that each early return runs the destructor and shuts SDL
    // down.
    auto window = std::make_unique<Window>();
    setHints();
    if (!hasDisplay()) {
        logLine("There is no display to open a window on. Start the game on a desktop that has one.");
        return nullptr;
    }
    requestContext(attributes);
    const Size points = size.value_or(sizeThatFitsScreen());
    window->window_ = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       static_cast<int>(points.width), static_cast<int>(points.height),
                                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                                           SDL_WINDOW_HIDDEN);
    // SDL also makes the new context current on this thread.
    window->context_ = window->window_ != nullptr ? SDL_GL_CreateContext(window->window_) : nullptr;
    if (window->context_ == nullptr) {
        logLine("Cannot open an OpenGL ES 2 window: %s", SDL_GetError());
        return nullptr;
    }
    // Asks for each swap to wait for the monitor's refresh.
    SDL_GL_SetSwapInterval(1);
    return window;
}

// The context goes before the window it was made for. SDL_Quit() then ends every SDL subsystem, so
// whatever else uses SDL has to be destroyed before the window.
Window::~Window() {
    if (context_ != nullptr) {
        SDL_GL_DeleteContext(context_);
    }
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
    }
    SDL_Quit();
}

void Window::setTitle(const std::string& title) {
    SDL_SetWindowTitle(window_, title.c_str());
}

Size Window::getFrameSize() const {
    return measure(SDL_GL_GetDrawableSize, window_);
}

Vec2 Window::pointToPixel(Vec2 point) const {
    // The ratio of the two sizes is the screen's density: in a window of 540 by 960 points with
    // 1080 by 1920 pixels, the point (100, 50) is the pixel (200, 100).
    return point * getFrameSize().toVec2() / measure(SDL_GetWindowSize, window_).toVec2();
}

void Window::present() {
    // The exchange answers the old value, so only the first call shows the window.
    if (!std::exchange(shown_, true)) {
        SDL_ShowWindow(window_);
    }
    SDL_GL_SwapWindow(window_);
}

} // namespace engine

#pragma once

#include "engine/platform/Graphics.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

/// A resizable window whose OpenGL ES context is current for as long as it lives.
class Window {
public:
    /// With no size it is a portrait window that fits the screen. It stays hidden until its first present().
    /// Null, and one log line, when there is no display or no driver.
    static std::unique_ptr<Window> open(std::optional<Size> size, const ContextAttributes& attributes);

    Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    void setTitle(const std::string& title);

    /// In pixels, of which a dense screen has more than the points that the mouse moves in.
    Size getFrameSize() const;
    Vec2 pointToPixel(Vec2 point) const;

    /// Shows what has been drawn.
    void present();

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool shown_ = false;
};

} // namespace engine

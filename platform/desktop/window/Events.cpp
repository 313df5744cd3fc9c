/*
 * Empties SDL's event queue and passes on what the engine understands. Mouse and finger positions
 * come in different units, so each is first turned into frame pixels and then into design
 * coordinates, and both end up as touches in the director's input. Keys and text go to the same
 * input, while window events go to the view or the engine.
 */
#include "platform/desktop/window/Events.h"

#include "engine/Engine.h"
#include "engine/Services.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "platform/desktop/window/Window.h"

#include <SDL.h>

namespace engine {
namespace {

// Real fingers are numbered from zero.
constexpr Input::Finger kMouseFinger = -1;

void feedMouse(const Window& window, TouchPhase phase, int x, int y) {
    // SDL gives the mouse in window points, which are fewer than the pixels on a dense screen.
    const Vec2 location = view().frameToDesign(window.pointToPixel({x, y}));
    director().getInput().feedTouch(phase, kMouseFinger, location);
}

void onMouseButton(const Window& window, const SDL_MouseButtonEvent& event) {
    if (event.button == SDL_BUTTON_LEFT) {
        feedMouse(window, event.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended, event.x,
                  event.y);
    }
}

void onMouseMotion(const Window& window, const SDL_MouseMotionEvent& event) {
    // Motion counts only while the left button is held, since a touch cannot move before it has
    // begun.
    if ((event.state & SDL_BUTTON_LMASK) != 0) {
        feedMouse(window, TouchPhase::Moved, event.x, event.y);
    }
}

void onFinger(TouchPhase phase, const SDL_TouchFingerEvent& event) {
    // A touch pad reports fingers too, but they only move the pointer.
    if (SDL_GetTouchDeviceType(event.touchId) == SDL_TOUCH_DEVICE_DIRECT) {
        // SDL gives fingers as fractions of the window, so 0.5 across a frame 1080 pixels wide is
        // pixel 540.
        const Vec2 pixel = Vec2(event.x, event.y) * view().getFrameSize().toVec2();
        director().getInput().feedTouch(phase, event.fingerId, view().frameToDesign(pixel));
    }
}

std::optional<Key> toKey(SDL_Keycode code) {
    switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    default: return std::nullopt;
    }
}

void onKey(const SDL_KeyboardEvent& event) {
    const std::optional<Key> key = toKey(event.keysym.sym);
    // Holding a key makes SDL repeat its press. Only Backspace lets the repeats through, so that
    // it goes on deleting, while a held Escape counts as one Back. Releases are not repeats, and
    // pass for every known key.
    if (key && (event.repeat == 0 || key == Key::Backspace)) {
        director().getInput().feedKey(*key, event.state == SDL_PRESSED);
    }
}

void onWindowEvent(const Window& window, Engine& engine, const SDL_WindowEvent& event) {
    switch (event.event) {
    // Sent for changes made by the program or the system as well as by the user. The new size is
    // read back in pixels, as the event carries points.
    case SDL_WINDOWEVENT_SIZE_CHANGED: view().resizeFrame(window.getFrameSize()); break;
    case SDL_WINDOWEVENT_MINIMIZED: engine.enterBackground(); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    // Focus can return without the window having been minimised, so the engine may be told to
    // enter the foreground when it is already there.
    case SDL_WINDOWEVENT_FOCUS_GAINED: engine.enterForeground(); break;
    default: break;
    }
}

} // namespace

bool pumpEvents(const Window& window, Engine& engine) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
        // Events still waiting behind this one stay in the queue.
        case SDL_QUIT: return false;
        case SDL_WINDOWEVENT: onWindowEvent(window, engine, event.window); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: onMouseButton(window, event.button); break;
        case SDL_MOUSEMOTION: onMouseMotion(window, event.motion); break;
        case SDL_FINGERDOWN: onFinger(TouchPhase::Began, event.tfinger); break;
        case SDL_FINGERMOTION: onFinger(TouchPhase::Moved, event.tfinger); break;
        case SDL_FINGERUP: onFinger(TouchPhase::Ended, event.tfinger); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: onKey(event.key); break;
        // Typed text comes as UTF-8 apart from the key events, so one key press can cause both.
        case SDL_TEXTINPUT: director().getInput().feedText(event.text.text); break;
        default: break;
        }
    }
    return true;
}

} // namespace engine

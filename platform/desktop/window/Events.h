#pragma once

namespace engine {

class Engine;
class Window;

/// Hands the window's waiting events to the engine: the left button and fingers as touches, Escape as Back,
/// typing as text, minimising as going to the background. False once the window has been closed.
bool pumpEvents(const Window& window, Engine& engine);

} // namespace engine

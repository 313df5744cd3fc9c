#pragma once

#include <string>

namespace engine {
class Engine;
}

namespace playtest {

/// Has the real renderer draw the next frame into a PNG file. False, and a log line, when it cannot.
bool saveScreenshot(engine::Engine& engine, const std::string& path);

} // namespace playtest

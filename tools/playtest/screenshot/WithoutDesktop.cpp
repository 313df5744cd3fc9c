/*
 * Answers screenshot requests without drawing: logs the path, writes no picture and reports
 * failure.
 */
#include "engine/base/Log.h"
#include "tools/playtest/driver/Screenshot.h"

namespace playtest {

bool saveScreenshot(engine::Engine& /*engine*/, const std::string& path) {
    engine::logLine("This build has no renderer to draw %s with", path.c_str());
    return false;
}

} // namespace playtest

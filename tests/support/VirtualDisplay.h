#pragma once

#include "engine/render/Image.h"
#include "tests/support/TempFolder.h"

#include <sys/types.h>

#include <string>

namespace support {

/// An Xvfb server of its own, which is this process's DISPLAY for as long as it lives.
/// The process, and the programs it starts, are then not checked for leaks.
class VirtualDisplay {
public:
    VirtualDisplay(int width, int height);
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    ~VirtualDisplay();

    /// Acts as a user would: `VirtualDisplay::xdotool("mousemove 10 20 click 1")`.
    static void xdotool(const std::string& arguments);

    /// What the screen shows now, without the pointer.
    engine::Image look() const;

private:
    int width_;
    int height_;
    TempFolder frameBuffer_;
    pid_t server_ = 0;
};

} // namespace support

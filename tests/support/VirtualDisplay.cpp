#include "tests/support/VirtualDisplay.h"

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <fstream>

namespace {
// The X and D-Bus libraries never free a little, and are unloaded before a suppression could name them.
bool hasUsedDisplay = false;
} // namespace

// NOLINTNEXTLINE(bugprone-reserved-identifier,readability-identifier-naming): the leak checker's own hook.
extern "C" [[gnu::visibility("default")]] int __lsan_is_turned_off() {
    return hasUsedDisplay ? 1 : 0;
}

namespace support {

VirtualDisplay::VirtualDisplay(int width, int height) : width_(width), height_(height) {
    // The server picks a free display, and writes its number once it takes clients.
    std::array<int, 2> ends{};
    EXPECT_EQ(pipe(ends.data()), 0);
    const std::string writingEnd = std::to_string(ends[1]);
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    server_ = fork();
    if (server_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        execlp("Xvfb", "Xvfb", "-displayfd", writingEnd.c_str(), "-screen", "0", screen.c_str(), "-nolisten",
               "tcp", "-noreset", "-nocursor", "-fbdir", frameBuffer_.getPath().c_str(), nullptr);
        _exit(1);
    }
    close(ends[1]);
    std::string name = ":";
    for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) {
        name += digit;
    }
    close(ends[0]);
    EXPECT_NE(name, ":") << "Xvfb did not start";
    setenv("DISPLAY", name.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("LSAN_OPTIONS", "detect_leaks=0", 1);
    hasUsedDisplay = true;
}

VirtualDisplay::~VirtualDisplay() {
    if (server_ > 0) {
        kill(server_, SIGTERM);
        waitpid(server_, nullptr, 0);
    }
}

void VirtualDisplay::xdotool(const std::string& arguments) {
    EXPECT_EQ(std::system(("xdotool " + arguments).c_str()), 0) << arguments;
}

engine::Image VirtualDisplay::look() const {
    // The server's file ends with the pixels, each as blue, green, red and a spare byte.
    engine::Image picture(width_, height_);
    const auto size = static_cast<std::streamsize>(picture.getPixels().size_bytes());
    std::ifstream file(frameBuffer_.pathOf("Xvfb_screen0"), std::ios::binary);
    file.seekg(-size, std::ios::end).read(reinterpret_cast<char*>(picture.getPixels().data()), size);
    EXPECT_TRUE(file.good()) << "the screen cannot be read";
    for (engine::Color& pixel : picture.getPixels()) {
        pixel = {pixel.b, pixel.g, pixel.r, 255};
    }
    return picture;
}

} // namespace support

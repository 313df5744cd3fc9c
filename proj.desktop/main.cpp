/*
 * Runs the game in a desktop window. Defaults are filled in first, the command line writes over
 * them in place, and the result goes to Desktop::launch(). The loop then turns until runOnce()
 * returns false; a missing asset folder or a failed launch ends the program with EXIT_FAILURE.
 */
#include "engine/base/Log.h"
#include "engine/base/ProgramFolder.h"
#include "game/app/AppDelegate.h"
#include "game/host/DcUtil.h"
#include "game/host/VarnSDK.h"
#include "platform/desktop/window/Desktop.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <filesystem>

namespace {

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;

// A relative XDG_DATA_HOME is ignored, as its specification demands. With HOME=/home/player the
// result is /home/player/.local/share/brimbalu; without HOME it lies under the current folder.
std::string defaultProfileFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data != nullptr && data[0] == '/') {
        return std::string(data) + "/brimbalu";
    }
    const char* home = std::getenv("HOME");
    return std::string(home != nullptr ? home : ".") + "/.local/share/brimbalu";
}

engine::DesktopOptions defaultOptions() {
    return {.assetFolders = {engine::programAssets()},
            .profileFolder = defaultProfileFolder(),
            .onReward = varn::VarnSDK::rr};
}

// The command keeps references into the options, so they and their first asset folder must stay in
// place until parsing is done. The help texts copy the defaults now, before parsing can change
// them.
void describeOptions(CLI::App& command, engine::DesktopOptions& options) {
    const auto setSize = [&](const std::pair<int, int>& size) {
        options.windowSize = {static_cast<float>(size.first), static_cast<float>(size.second)};
    };
    // Splits 480x800 at the x into width 480 and height 800, and checks the range for each number.
    command
        .add_option_function<std::pair<int, int>>(
            "--size", setSize, "The window's size; by default, upright and fitting the screen")
        ->delimiter('x')
        ->check(CLI::Range(kSmallestSide, kLargestSide))
        ->option_text("WxH");
    command
        .add_option("--profile", options.profileFolder,
                    "Where progress is kept; by default " + options.profileFolder)
        ->option_text("DIR");
    command
        .add_option("--assets", options.assetFolders.front(),
                    "The game's files; by default " + options.assetFolders.front())
        ->option_text("DIR");
    command
        .add_option("--analytics-url", varn::DcUtil::dotUrl,
                    "Where to report levels and events; by default nowhere")
        ->option_text("URL");
}

} // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): CLI11 throws otherwise only for options that are described
// wrongly.
int main(int argc, char** argv) {
    engine::DesktopOptions options = defaultOptions();
    CLI::App command("Brimbalu, a tap-to-blast puzzle game. Click to play; Escape on the map quits.");
    describeOptions(command, options);
    // Returns from main() by itself, after --help as well as after a bad option.
    CLI11_PARSE(command, argc, argv);

    // The check answers with an empty string when the folder exists, and otherwise with the text
    // to log.
    if (const std::string problem = CLI::ExistingDirectory(options.assetFolders.front()); !problem.empty()) {
        engine::logLine("The game's files are missing. %s", problem.c_str());
        return EXIT_FAILURE;
    }

    // Declared before the desktop, so it is destroyed after it.
    varn::AppDelegate game;
    const auto desktop = engine::Desktop::launch(game, options);
    if (desktop == nullptr) {
        return EXIT_FAILURE;
    }
    while (desktop->runOnce()) {
    }
    return EXIT_SUCCESS;
}

#include "Glance.h"
#include "engine/base/ProgramFolder.h"
#include "engine/base/Settings.h"
#include "tests/support/TempFolder.h"
#include "tests/support/VirtualDisplay.h"

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <thread>

namespace support {
namespace {

using namespace engine;
using namespace std::chrono_literals;
using Hue = Glance::Hue;

// Half the design size, which is quick to draw without a graphics card.
constexpr float kScale = 0.5F;

// Each is beside its button's number or glyph. The button of the level to play next is pink.
constexpr Vec2 kLevelOne{336, 1066};
constexpr Vec2 kLevelTwo{486, 946};
constexpr Vec2 kHomeAfterWinning{148, 868};

/// The program as a player gets it, on a screen of its own. It is only watched, clicked and listened to.
class Program : public ::testing::Test {
protected:
    ~Program() override {
        if (isRunning()) {
            kill(game_, SIGKILL);
            waitpid(game_, nullptr, 0);
        }
    }

    void start() {
        setenv("XDG_DATA_HOME", home_.getPath().c_str(), 1);
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", recording_.c_str(), 1);
        const std::string program = programFolder() / "brimbalu";
        game_ = fork();
        if (game_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            execl(program.c_str(), "brimbalu", "--size", "360x640", nullptr);
            _exit(EXIT_FAILURE);
        }
    }

    /// Lets the player look and act until they are done. False, with a picture, if the program or the time
    /// ends first.
    ::testing::AssertionResult playUntil(const std::function<bool(const Glance&)>& isDone) {
        for (; isRunning() && hasTime(); std::this_thread::sleep_for(kPace)) {
            if (isDone(Glance(display_.look()))) {
                return ::testing::AssertionSuccess();
            }
        }
        const std::string picture = programFolder() / "../last-screen.png";
        display_.look().savePng(picture);
        return ::testing::AssertionFailure() << (isRunning() ? "stuck at " : "ended at ") << picture;
    }

    static void click(Vec2 place) {
        VirtualDisplay::xdotool("mousemove " + std::to_string(static_cast<int>(place.x * kScale)) + " " +
                                std::to_string(static_cast<int>(place.y * kScale)) + " click 1");
    }

    /// Whatever leads towards winning level 1, from any screen; a lost game is tried again.
    void playOn(const Glance& screen) {
        if (const std::optional<Vec2> button = screen.findGreenButton()) {
            click(*button);
        } else if (const std::vector<Vec2> moves = screen.findMoves(); !moves.empty()) {
            click(moves[turns_++ % moves.size()]);
        } else if (screen.hueAt(kLevelOne) == Hue::Red) {
            click(kLevelOne);
        }
    }

    bool quitsOnEscape() {
        VirtualDisplay::xdotool("search --name Brimbalu windowfocus --sync key Escape");
        while (isRunning() && hasTime()) {
            std::this_thread::sleep_for(kPace);
        }
        return !isRunning() && status_ == EXIT_SUCCESS;
    }

    Settings readProfile() const { return Settings(home_.getPath() + "/brimbalu"); }

    /// How many samples that the mixer put out were plainly audible.
    int countLoudSamples() const {
        constexpr int kLoud = 500;
        std::ifstream recording(recording_, std::ios::binary);
        int count = 0;
        for (std::int16_t sample = 0; recording.read(reinterpret_cast<char*>(&sample), sizeof sample);) {
            count += std::abs(sample) > kLoud ? 1 : 0;
        }
        return count;
    }

private:
    static constexpr auto kPace = 150ms;

    bool hasTime() const { return std::chrono::steady_clock::now() < deadline_; }

    bool isRunning() {
        if (game_ > 0 && waitpid(game_, &status_, WNOHANG) != 0) {
            game_ = 0;
        }
        return game_ > 0;
    }

    VirtualDisplay display_{360, 640};
    TempFolder home_;
    std::string recording_ = home_.pathOf("mixed.raw");
    std::chrono::steady_clock::time_point deadline_ = std::chrono::steady_clock::now() + 9min;
    pid_t game_ = 0;
    int status_ = 0;
    std::size_t turns_ = 0;
};

TEST_F(Program, ANewPlayerWinsLevelOneAndFindsLevelTwoAfterARestart) {
    start();
    ASSERT_TRUE(playUntil([this](const Glance& screen) {
        const bool hasWon = readProfile().getInt("maxLevel", 1) == 2;
        if (!hasWon) {
            playOn(screen);
        }
        return hasWon;
    }));

    // The new level counts as new until the map has walked there.
    ASSERT_TRUE(playUntil([](const Glance& screen) { return screen.hueAt(kHomeAfterWinning) == Hue::Blue; }));
    ASSERT_TRUE(playUntil([this](const Glance& screen) {
        if (screen.hueAt(kHomeAfterWinning) == Hue::Blue) {
            click(kHomeAfterWinning);
        }
        return !readProfile().getBool("isOutMaxLevel", true);
    }));
    ASSERT_TRUE(quitsOnEscape());
    constexpr int kSamplesPerSecond = 2 * 44'100;
    EXPECT_GT(countLoudSamples(), kSamplesPerSecond);

    start();
    ASSERT_TRUE(playUntil([](const Glance& screen) {
        return screen.hueAt(kLevelTwo) == Hue::Red && screen.hueAt(kLevelOne) != Hue::Red;
    }));
    EXPECT_TRUE(quitsOnEscape());
}

} // namespace
} // namespace support

/*
 * Checks that progress outlives a killed process and a disk that refuses to store. Kills forks a
 * player that reports each stored count through a pipe, kills it and compares the reloaded profile
 * with the last report. FailingDisk blocks the path of the settings draft, plays on, and compares
 * the progress in memory with what a fresh reading of the file gives.
 */
#include "engine/base/Settings.h"
#include "game/state/RunDataManager.h"
#include "tests/game/support/GameScreenTest.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <random>

namespace varn {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::IsEmpty;

class Kills : public support::EngineTest {
protected:
    /// Has another process earn stars until it is killed. Answers the last count that it had stored.
    static int earnStarsFor(useconds_t microseconds) {
        std::array<int, 2> ends{};
        EXPECT_EQ(pipe(ends.data()), 0);
        const pid_t player = fork();
        if (player == 0) {
            close(ends[0]);
            earnStars(ends[1]);
        }
        // While the parent holds its own writing end open, the last read below would wait forever
        // instead of seeing the end of the pipe.
        close(ends[1]);

        int stars = -1;
        const auto hearCount = [&] { return read(ends[0], &stars, sizeof stars) > 0; };
        // The clock starts at the first count, so the kill never comes before the player is at
        // work.
        if (hearCount()) {
            usleep(microseconds);
            kill(player, SIGKILL);
        }
        waitpid(player, nullptr, 0);
        // Counts sent before the kill are still in the pipe; the last one read is the answer.
        while (hearCount()) {
        }
        close(ends[0]);
        return stars;
    }

    [[noreturn]] static void earnStars(int witness) {
        // A count is reported only after it was stored, so a report never runs ahead of the
        // profile.
        for (int stars = runData().getStarNum(); write(witness, &stars, sizeof stars) > 0; ++stars) {
            runData().setStarNum(+1);
        }
        _exit(EXIT_FAILURE);
    }
};

TEST_F(Kills, AtAnyMomentLeaveEveryFinishedWriteInTheProfile) {
    constexpr int kKills = 500;
    constexpr int kLevel = 123;
    runData().setLevelNum(kLevel);
    // The default seed gives the same series of delays, 0 to 2999 microseconds, in each run.
    std::minstd_rand random;
    for (int kill = 0; kill < kKills; ++kill) {
        const int stored = earnStarsFor(random() % 3000);

        restart();
        runData().loadProgress();
        // A kill may fall between storing and reporting: after a report of 7 the profile may
        // already hold 8.
        ASSERT_THAT(runData().getStarNum(), testing::AnyOf(stored, stored + 1)) << "after kill " << kill;
        ASSERT_EQ(runData().getLevelNum(), kLevel);
        ASSERT_THAT(logLines(), IsEmpty());
    }
}

class FailingDisk : public support::GameScreenTest {
protected:
    // Reads the file anew, so it shows what is on disk and not what the game holds in memory.
    int storedMaxLevel() const { return engine::Settings(profile.getPath()).getInt("maxLevel", 1); }

    void winAndGoOn(int level) {
        play(withGoal("r r g / b b y", support::codeOf("r"), 2), level);
        tapCell({0, 1});
        awaitPopUp("victory");
        stepSeconds(2);
        press("victory", "bt2");
        stepSeconds(5);
    }

    /// The draft is in the way of every write, which stops even a user whom no permission does.
    void expectPlayToGoOn(void (*spoilDraft)(const fs::path&), const std::string& reason) {
        const fs::path draft = profile.pathOf("settings.json.new");
        winAndGoOn(9);
        spoilDraft(draft);
        log.clear();
        winAndGoOn(10);
        EXPECT_EQ(runData().getMaxLevelNum(), 11);
        // Winning level 9 stored 10 while the disk still worked; the 11 from level 10 is in memory
        // only.
        EXPECT_EQ(storedMaxLevel(), 10);
        EXPECT_THAT(logLines(), testing::Contains(HasSubstr(reason)).Times(1));

        fs::remove(draft);
        // Storing the stars writes the other values along with them, so the 11 that failed before
        // reaches the disk too.
        runData().setStarNum(+1);
        EXPECT_EQ(storedMaxLevel(), 11);
    }
};

TEST_F(FailingDisk, AFullOneDoesNotEndTheGame) {
    // This device can be opened, but every write to it fails for want of space.
    expectPlayToGoOn([](const fs::path& draft) { fs::create_symlink("/dev/full", draft); }, "No space left");
}

TEST_F(FailingDisk, OneThatTakesNoFileDoesNotEndTheGame) {
    expectPlayToGoOn([](const fs::path& draft) { fs::create_directory(draft); }, "Cannot store");
}

} // namespace
} // namespace varn

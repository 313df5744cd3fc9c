/*
 * Checks that settings survive a restart, a damaged file and a full disk. Each call of open()
 * reads the folder afresh and so stands for a restart, while LogCapture shows how many lines the
 * trouble caused.
 */
#include "engine/base/Settings.h"

#include "engine/base/Files.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

namespace engine {
namespace {

struct StoredSettings : ::testing::Test {
    Settings open() const { return Settings(folder.getPath()); }
    std::optional<std::string> read(const std::string& name) const {
        return Files().readText(folder.pathOf(name));
    }

    support::LogCapture log;
    support::TempFolder folder;
};

TEST_F(StoredSettings, SurviveARestart) {
    open().setInt("stars", -7);
    open().setBool("music", false);

    EXPECT_EQ(open().getInt("stars", 0), -7);
    EXPECT_FALSE(open().getBool("music", true));
    EXPECT_EQ(open().getInt("unset", 5), 5);
    EXPECT_TRUE(log.getLines().empty());
}

TEST_F(StoredSettings, EveryDamagedFileIsSetAsideAndWhatIsReadableIsKept) {
    const std::string cut = R"({"stars": 1)";
    // Sound JSON, but one value is of a kind that cannot be kept; the stars beside it must
    // survive.
    const std::string odd = R"({"stars": 9, "level": "ten"})";

    folder.write("settings.json", cut);
    EXPECT_EQ(open().getInt("stars", 0), 0);
    folder.write("settings.json", odd);
    EXPECT_EQ(open().getInt("stars", 0), 9);

    // This third opening finds a sound file again, which is why only two lines are logged.
    EXPECT_EQ(open().getInt("stars", 0), 9);
    EXPECT_EQ(read("settings.json.damaged"), cut);
    // The second damaged file gets a number, so that it does not overwrite the first.
    EXPECT_EQ(read("settings.json.damaged2"), odd);
    EXPECT_EQ(log.getLines().size(), 2);
}

TEST_F(StoredSettings, AFullDiskIsLoggedOnceAndLosesNothing) {
    Settings settings = open();
    settings.setInt("stars", 1);

    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    // No file may grow beyond 4 bytes, which is too little for the settings. The hard limit stays
    // as it was, so the soft one can be raised again.
    const rlimit full{4, roomy.rlim_max};
    // Going over the limit would otherwise kill the process; with the signal ignored, the write
    // just fails.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    settings.setInt("stars", 2);
    settings.setInt("stars", 3);
    setrlimit(RLIMIT_FSIZE, &roomy);

    EXPECT_EQ(log.getLines().size(), 1);
    EXPECT_EQ(settings.getInt("stars", 0), 3);
    EXPECT_EQ(open().getInt("stars", 0), 1);

    // The value equals the one in memory but not the one on disk, so it must be written all the
    // same.
    settings.setInt("stars", 3);
    EXPECT_EQ(open().getInt("stars", 0), 3);
}

} // namespace
} // namespace engine

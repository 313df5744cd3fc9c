/*
 * Runs the playtest commands for levels, scripts, the journey and the monkey, and checks the lines
 * that they print and whether they pass. The helpers of the fixture bind a command to the shared
 * options and give it to run(), which executes it in a worker process and splits its output into
 * lines. Options, asset folders and files therefore have to be set before a helper is called. Only
 * the text and the pass flag come back, as what a command changes in memory stays in its own
 * process.
 */
#include "tools/playtest/commands/Commands.h"

#include "PlaytestTest.h"
#include "tests/support/PixelTest.h"
#include "tests/support/TempFolder.h"
#include "tools/playtest/driver/Workers.h"

#include <filesystem>
#include <sstream>

namespace playtest {
namespace {

using namespace testing;

struct Printed {
    // False also when the process died before it could report.
    bool passed;
    std::vector<std::string> lines;
};

class Commands : public Test {
protected:
    /// In a process of its own, so that a test can start the game more than once.
    static Printed run(const std::function<bool(std::ostream&)>& command) {
        const Workers workers{
            .work =
                [&](int) {
                    std::ostringstream out;
                    const bool passed = command(out);
                    return Report{out.str() + "\n", passed};
                },
            .explainLoss =
                [](int, bool, const std::string& why) {
                    // If the process is lost, the reason becomes the printed text, so a failed
                    // expectation shows it.
                    return Report{why, false};
                },
            .secondsEach = 600,
        };
        std::stringstream out;
        // The command has finished by the time run() returns, so its whole output can be read back
        // below.
        Printed printed{workers.run(1, out)};
        // Stops at the empty line that follows the command's own output. A command that printed
        // nothing gives an empty first line, and so no lines at all.
        for (std::string line; std::getline(out, line) && !line.empty();) {
            printed.lines.push_back(line);
        }
        return printed;
    }

    Printed levels(const LevelsRequest& request) {
        return run([&](std::ostream& out) { return playLevels(options, request, out); });
    }

    // The steps are captured by reference, which holds because run() does not return before the
    // command is done.
    Printed script(const std::string& text) {
        std::istringstream steps(text);
        return run([&](std::ostream& out) { return runScript(options, steps, out); });
    }

    Printed journey(int lastLevel) {
        return run([&](std::ostream& out) { return makeJourney(options, {lastLevel}, out); });
    }

    void useRandomBoards() { options.engine.assetFolders.push_back(support::testAssets("random-boards")); }

    /// Level 1 is two red candies and a box, which is its goal. Levels 2 to 100 have no record.
    void useTinyLevel() {
        // Only 1102 can fall in, so the two cells that the first tap empties hold a matching pair
        // again. That allows the win in two taps, one for each stage of the box.
        folder.write("data/level-1-100.json", R"([{"boardSize": [1, 1, 3, 1], "fallingBox": [1102],
            "candyBox": [{"boxID": 1101}, {"boxID": 1101, "r1": 1601}, {"boxID": 1142}],
            "target": {"targetBoxID": [1141], "targetBoxCount": [1], "moveCount": 9}}])");
        // The built assets stay in the list, so this folder needs to hold only what differs from
        // them.
        options.engine.assetFolders.push_back(folder.getPath());
    }

    support::TempFolder folder;
    Options options = makeOptions();
};

// levels

TEST_F(Commands, LevelsPrintsALineForEachGame) {
    useTinyLevel();
    options.seed = 7;
    options.jobs = 2;
    // Each try takes the next seed, here 7 and then 8. A level without a record is reported as
    // refused and does not fail the run, and two jobs must not change the order of the lines.
    const Printed printed = levels({.from = 1, .to = 2, .tries = 2});
    EXPECT_TRUE(printed.passed);
    EXPECT_THAT(printed.lines,
                ElementsAre(StartsWith(R"({"level":1,"seed":7,"result":"won","taps":2,"frames":)"),
                            StartsWith(R"({"level":1,"seed":8,"result":"won","taps":2,"frames":)"),
                            R"({"level":2,"seed":7,"result":"refused","taps":0,"frames":0})",
                            R"({"level":2,"seed":8,"result":"refused","taps":0,"frames":0})"));
}

TEST_F(Commands, AGameReplaysFromItsLevelAndSeedAlone) {
    useRandomBoards();
    const Printed all =
        levels({.from = 4, .to = 5, .tries = 3, .policy = PolicyKind::Random, .boosters = true});
    // The last of the six games is the third try of level 5. Its seed is 3, as the tries count up
    // from 1.
    options.seed = 3;
    // Played alone, the game must print the very line that it printed after five others, the
    // number of frames included.
    const Printed last = levels({.from = 5, .to = 5, .policy = PolicyKind::Random, .boosters = true});
    ASSERT_THAT(all.lines, SizeIs(6));
    EXPECT_THAT(last.lines, ElementsAre(all.lines.back()));
}

TEST_F(Commands, SomethingMissingFailsTheRun) {
    useTinyLevel();
    // An empty file takes the place of an actor. The game is still won, so passing must depend on
    // more than the results of the games.
    folder.write("ANIMATION/basicCandy.actor", "");
    const Printed printed = levels({});
    EXPECT_FALSE(printed.passed);
    EXPECT_THAT(printed.lines, ElementsAre(HasSubstr("won")));
}

TEST_F(Commands, RandomBoardsAreNeitherStuckNorBroken) {
    useRandomBoards();
    for (const LevelsRequest& request : {LevelsRequest{1, 60, 1, PolicyKind::Random, true},
                                         LevelsRequest{61, 100, 1, PolicyKind::Greedy, true}}) {
        const Printed printed = levels(request);
        EXPECT_TRUE(printed.passed);
        // One line for each level, both ends included: 60 - 1 + 1 = 60 for the first request, and
        // 100 - 61 + 1 = 40 for the second.
        EXPECT_THAT(printed.lines, SizeIs(request.to - request.from + 1));
        // Each() also holds for an empty list, so it needs the size check above.
        EXPECT_THAT(printed.lines, Each(ContainsRegex(R"re("result":"(won|lost)")re")));
    }
}

// script

TEST_F(Commands, AScriptPlaysALevelToItsResult) {
    useTinyLevel();
    // Starting with 4 stars, the 7 in the last state show that the level gave 3.
    options.settings = {{"starNum", 4}};
    // The tap brings the box from life 2 to 1 and the moves from 9 to 8. Booster 0, used on the
    // box, then finishes it without costing a move, so the third state still shows 8. Of these
    // steps only "state" prints, hence four lines.
    const Printed printed = script(R"(
        state
        level 1
        state
        # The box has two stages.
        cell 0 0
        settle
        booster 0 2 0
        settle
        state
        wait 120
        press victory bt1
        wait 100
        state)");
    EXPECT_TRUE(printed.passed);
    EXPECT_THAT(
        printed.lines,
        ElementsAre(
            EndsWith(R"("screen":"map","popups":[],"level":1,"max_level":1,"power":5,"stars":4})"),
            EndsWith(R"("moves":9,"score":0,"goals":[[1141,1]],"pieces":[)"
                     R"({"x":0,"y":0,"code":1101,"life":1},{"x":1,"y":0,"code":1101,"life":1},)"
                     R"({"x":2,"y":0,"code":1142,"life":2},{"x":1,"y":0,"code":1601,"life":1}]})"),
            AllOf(HasSubstr(R"("victory"])"), HasSubstr(R"("moves":8,)"), HasSubstr("[[1141,0]]")),
            AllOf(HasSubstr(R"("screen":"map")"), HasSubstr(R"("max_level":2,"power":5,"stars":7})"))));
}

TEST_F(Commands, AScriptStopsAtAStepThatCannotBeDone) {
    // In turn: an unknown step, a missing argument, one too many, a tap while the map is shown,
    // and a button of a dialog that is not open. The "state" after each must not run, so nothing
    // is printed.
    for (const std::string step : {"dance", "wait", "wait 1 2", "cell 0 0", "press teach 3 bt1"}) {
        const Printed printed = script(step + "\nstate");
        EXPECT_FALSE(printed.passed) << step;
        EXPECT_THAT(printed.lines, IsEmpty()) << step;
    }
}

TEST_F(Commands, AShotIsSavedWhereThereIsARenderer) {
    // The space in the name checks that the step takes the rest of its line as the path.
    const std::string path = folder.pathOf("the map.png");
    // Without a real renderer the step has to fail and leave no file behind.
    EXPECT_EQ(script("shot " + path).passed, support::hasRealRenderer());
    EXPECT_EQ(std::filesystem::exists(path), support::hasRealRenderer());
}

// journey

TEST_F(Commands, TheJourneyToLevel21MeetsEveryFeature) {
    const Printed printed = journey(21);
    EXPECT_TRUE(printed.passed);
    // Pairs each thing with the highest level reached when the journey first met it.
    const std::pair<std::string, int> firstMet[] = {
        {"flag TwoLevelMapFly", 2},  {"flag chainIsOpen", 4}, {"flag eightBoxTouched", 8},
        {"screen ifRate", 10},       {"tutorial 20", 13},     {"screen tili", 13},
        {"flag CountDownIsFly", 13}, {"tutorial 21", 18},     {"tutorial 22", 18},
        {"flag smallGameIsWin", 18}, {"screen rate", 20},     {"flag NineLevelCountDownFly", 9},
    };
    for (const auto& [thing, level] : firstMet) {
        // The comma after the number keeps level 2 from matching a line that says 20.
        EXPECT_THAT(printed.lines, Contains(StartsWith(R"({"met":")" + thing + R"(","max_level":)" +
                                                       std::to_string(level) + ",")));
    }
    EXPECT_THAT(printed.lines, Contains(EndsWith(R"("boosters":2})"))) << "both gifts were used in one level";
    // Calling back() on an empty vector is undefined, so the test must stop here if nothing was
    // printed.
    ASSERT_THAT(printed.lines, Not(IsEmpty()));
    // Winning level 21, the last one asked for, raises the highest level to 22.
    EXPECT_THAT(printed.lines.back(), StartsWith(R"({"max_level":22,"games":)"));
}

TEST_F(Commands, TheMapIsWeighedAfterEveryHundredthLevel) {
    // Starting at level 800 spares the test the journey up to it.
    options.settings = {{"maxLevel", 800}, {"nowLevel", 800}};
    // Only the shape is checked, three digits of nodes and at least four of kilobytes, since the
    // amounts may vary.
    EXPECT_THAT(journey(800).lines,
                Contains(MatchesRegex(R"(\{"map_after":800,"nodes":[0-9]{3},"resident_kb":[0-9]{4,}\})")));
}

TEST_F(Commands, TheJourneyFailsWhereItCannotGoOn) {
    // Level 1 can be won, but level 2 has no record. The journey thus ends after one game with 2
    // as its highest level.
    useTinyLevel();
    const Printed printed = journey(2);
    EXPECT_FALSE(printed.passed);
    EXPECT_THAT(printed.lines, Contains(StartsWith(R"({"max_level":2,"games":1,)")));
}

// monkey

TEST_F(Commands, TheMonkeyGetsAboutAndBreaksNothing) {
    options.settings = {
        {"maxLevel", 20}, {"nowLevel", 20}, {"starNum", 500}, {"BoxIsOpen", 1}, {"CountDownIsOpen", 1}};
    options.buildsQuads = true;
    const Printed printed = run([&](std::ostream& out) { return runMonkey(options, 100'000, out); });
    EXPECT_TRUE(printed.passed);
    // A monkey that stays in one place would break nothing either, so its one line must also name
    // three scenes and a dialog.
    EXPECT_THAT(printed.lines, ElementsAre(AllOf(HasSubstr("GameMainScene"), HasSubstr("GamePowerScene"),
                                                 HasSubstr("GameMenuScene"), HasSubstr("option2"))));
}

} // namespace
} // namespace playtest

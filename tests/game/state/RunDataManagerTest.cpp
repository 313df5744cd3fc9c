/*
 * Tests the player's progress and the reading of level files. The fixture puts an empty file in
 * place of each block of a hundred levels, and a test overwrites the blocks it cares about before
 * init() loads them. Progress is checked as one list of six numbers, also after a restart, when a
 * second manager must read the same list back from the settings. The LevelFile tests need no
 * fixture, as parseLevelFile() works on plain text.
 */
#include "game/state/RunDataManager.h"

#include "engine/base/Files.h"
#include "engine/base/Settings.h"
#include "game/state/LevelFile.h"
#include "tests/support/EngineTest.h"

#include <climits>
#include <filesystem>

namespace varn {
namespace {

using namespace ::testing;
using engine::settings;

class Progress : public support::EngineTest {
protected:
    Progress() {
        // Goes by the first level of each file: 1 gives level-1-100, 101 gives level-101-200, and
        // so on.
        for (int first = 1; first < kLevelCount; first += 100) {
            writeLevels(first, "[]");
        }
    }
    void writeLevels(int first, const std::string& json) {
        writeFile("data/level-" + std::to_string(first) + "-" + std::to_string(first + 99) + ".json", json);
    }
    // The order is level, highest level, whether the highest was just passed, total power, base
    // power, stars. The expected lists below rely on it.
    static std::vector<int> stateOf(const RunDataManager& data) {
        return {data.getLevelNum(), data.getMaxLevelNum(), data.getOutOfMax() ? 1 : 0,
                data.getPower(),    data.getPowerBase(),   data.getStarNum()};
    }

    RunDataManager progress;
};

TEST_F(Progress, StartsAtLevelOneAndSurvivesARestart) {
    progress.init();
    EXPECT_THAT(stateOf(progress), ElementsAre(1, 1, 0, 5, 5, 0));
    progress.setLevelNum(12);
    progress.judgeMaxLevelNum();
    progress.setLevelNum(7);
    // The power and star setters add to the value, while setLevelNum() replaces it. The base goes
    // from 5 to 3, the other part from 0 to 1, and the total is 4.
    progress.setPowerBase(-2);
    progress.setAnotherPower(1);
    progress.setStarNum(3);
    EXPECT_THAT(stateOf(progress), ElementsAre(7, 12, 1, 4, 3, 3));

    restart();
    RunDataManager reloaded;
    reloaded.init();
    EXPECT_EQ(stateOf(reloaded), stateOf(progress));
    // Each value was chosen to be above zero, so a key that was never written shows up here as 0.
    for (const char* key :
         {"nowLevel", "maxLevel", "isOutMaxLevel", "PowerBase", "AnotherPower", "starNum"}) {
        EXPECT_GT(settings().getInt(key, 0), 0) << key;
    }
}

TEST_F(Progress, RaisesTheHighestLevelOnlyUpwardsAndUpToTheLast) {
    settings().setInt("maxLevel", 11);
    progress.init();
    // 801 lies past the last level, 5 is lower and 11 only equals the record, so none of them
    // counts as passing it. 800 does.
    for (const auto& [level, highest] : {std::pair{801, 11}, {5, 11}, {11, 11}, {800, 800}}) {
        progress.setLevelNum(level);
        progress.judgeMaxLevelNum();
        EXPECT_EQ(progress.getMaxLevelNum(), highest);
        EXPECT_EQ(progress.getOutOfMax(), highest == 800);
    }
}

TEST_F(Progress, CountsStopAtZero) {
    progress.init();
    progress.setStarNum(-5);
    progress.setPowerBase(-9);
    progress.setAnotherPower(-1);
    EXPECT_THAT(stateOf(progress), ElementsAre(1, 1, 0, 0, 0, 0));
    // The total loses only what a part had.
    progress.setAnotherPower(2);
    progress.setPowerBase(-1);
    EXPECT_EQ(progress.getPower(), 2);
    // The base is now 3 and the other part 2. Taking 4 from the latter removes only 2, so the
    // total is 3, not 1.
    progress.setPowerBase(3);
    progress.setAnotherPower(-4);
    EXPECT_EQ(progress.getPower(), 3);
    progress.setTempTarget(4);
    // The temporary target is replaced, not added to; a negative value is ignored, but zero is
    // accepted.
    progress.setTempTarget(-1);
    EXPECT_EQ(progress.getTempTarget(), 4);
    progress.setTempTarget(0);
    EXPECT_EQ(progress.getTempTarget(), 0);
}

TEST_F(Progress, TakesWildStoredValuesAsTheyStandWithoutOverflowing) {
    settings().setInt("nowLevel", INT_MIN);
    for (const char* key : {"PowerBase", "AnotherPower", "starNum"}) {
        settings().setInt(key, INT_MAX);
    }
    progress.init();
    // Stars already at INT_MAX stay there, and so does the total, although its two parts would add
    // up to twice as much.
    progress.setStarNum(3);
    EXPECT_THAT(stateOf(progress), ElementsAre(INT_MIN, 1, 0, INT_MAX, INT_MAX, INT_MAX));
    EXPECT_EQ(progress.findCurrentLevel(), nullptr);
}

TEST_F(Progress, EachLevelFileKeepsItsPlaceWhateverBecameOfTheOthers) {
    std::string tooMany = "[{}";
    // With the opening entry this makes 121 levels for a file that has room for 100.
    for (int level = 0; level < 120; ++level) {
        tooMany += ",{}";
    }
    writeLevels(1, "[{}]");
    writeLevels(101, std::string(100'000, '['));
    writeLevels(201, "{}");
    writeLevels(301, R"([{"target": {"moveCount": 31}}])");
    writeLevels(401, tooMany + "]");
    writeLevels(701, tooMany + "]");
    // It is only missing without the shipped files behind it.
    std::filesystem::remove(folder.pathOf("data/level-501-600.json"));
    engine::files() = {};
    engine::files().addSearchPath(folder.pathOf(""));
    progress.init();

    for (const int level : {1, 301, 500, 800}) {
        ASSERT_NE(progress.findLevel(level), nullptr) << level;
    }
    // Level 501 stays absent although the file before it has 21 entries too many: the surplus must
    // not spill into the next block.
    for (const int level : {0, 2, 101, 201, 302, 501, 801}) {
        EXPECT_EQ(progress.findLevel(level), nullptr) << level;
    }
    EXPECT_EQ(progress.findLevel(301)->moveCount, 31);
    // The two errors belong to the endless nesting and to the object where an array is due; the
    // absent file has a message of its own.
    EXPECT_THAT(logLines(), Contains("get json data err!").Times(2));
    EXPECT_THAT(logLines(), Contains("json file is not find [data/level-501-600.json]"));
}

TEST(LevelFile, GivesEveryMemberAndPairsUpTheGoals) {
    const auto levels = parseLevelFile(R"([{
        "boardSize": [0, 1, 9, 8], "fallingBox": [1101, 1102], "topHoleBox": {"topHole": [0, 1121]},
        "target": {"targetBoxID": [1101, 0, 1203, 1104], "targetBoxCount": [20, 15, 0], "moveCount": 25, "time": 9},
        "candyBox": [{"boxID": 1101}, {"r2": 3, "r1": 2, "boxID": 1}]}])");
    // Zeros are dropped from both goal lists before they are paired: 1101, 1203, 1104 meet 20, 15,
    // and the third code goes for want of a count. Candy members are found by name, whatever their
    // order, and default to 0.
    EXPECT_THAT(levels,
                ElementsAre(FieldsAre(ElementsAre(0, 1, 9, 8), ElementsAre(1101, 1102),
                                      ElementsAre(1101, 1203), ElementsAre(20, 15), ElementsAre(0, 1121),
                                      ElementsAre(ElementsAre(1101, 0, 0), ElementsAre(1, 2, 3)), 25, 9)));
}

TEST(LevelFile, ReadsMembersOfTheWrongTypeAsAbsent) {
    const auto levels = parseLevelFile(R"([7, {"boardSize": 9, "topHoleBox": [], "candyBox": {},
                                               "target": {"moveCount": "25", "time": 1.5, "targetBoxID": null}}])");
    // Even the bare 7 yields a blank level, so that the entries after it keep their numbers.
    // Neither the text "25" nor the fraction 1.5 passes for a whole number.
    const auto blank = FieldsAre(IsEmpty(), IsEmpty(), IsEmpty(), IsEmpty(), IsEmpty(), IsEmpty(), 0, 0);
    EXPECT_THAT(levels, ElementsAre(blank, blank));
}

} // namespace
} // namespace varn

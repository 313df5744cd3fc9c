/*
 * Prepares what the benchmarks start from: the options of a player who has reached a given level,
 * and a full board written into the run data. The board replaces a level's data, so callers
 * install it once the game runs and before they enter the level.
 */
#include "Situations.h"

#include "engine/base/ProgramFolder.h"
#include "game/state/Flags.h"
#include "game/state/ObjectCode.h"
#include "game/state/RunDataManager.h"

namespace bench {

using namespace varn;

playtest::Options playerOptions(engine::Graphics* graphics, int reachedLevel) {
    playtest::Options options{
        .engine = {.assetFolders = {engine::programAssets()}},
        .graphics = graphics,
        .settings = {{"nowLevel", reachedLevel}, {"maxLevel", reachedLevel}, {"PowerBase", 5}}};
    for (const std::string_view opened :
         {flag::kTwoLevelMapFly, flag::kChainIsOpen, flag::kBoxIsOpen, flag::kEightBoxTouched,
          flag::kNineLevelCountDownFly, flag::kCountDownIsOpen}) {
        options.settings.emplace(opened, 1);
    }
    return options;
}

void installFullBoard() {
    constexpr int kColours = 5;
    constexpr int kNeverMet = 999;
    RunDataManager::LevelData level{.boardSize = {1, 1, kMaxBoardSide, kMaxBoardSide}, .moveCount = 30};
    for (int colour = 0; colour < kColours; ++colour) {
        level.fallingBox.push_back(codes::kCandy + colour);
    }
    level.targetBoxID.assign(level.fallingBox.begin(), level.fallingBox.end() - 1);
    level.targetBoxCount.assign(level.targetBoxID.size(), kNeverMet);

    for (int index = 0; index < kMaxBoardSide * kMaxBoardSide; ++index) {
        // Adding the row shifts the reds from row to row. With a side of 9, index 9 gives 10 and
        // is not red, while index 11 gives 12 and is. The others take colours 1 to 4, two indices
        // at a time.
        const bool isRed = (index + index / kMaxBoardSide) % 3 == 0;
        level.candyBox.push_back({codes::kCandy + (isRed ? 0 : 1 + index / 2 % (kColours - 1))});
    }
    const std::size_t middle = level.candyBox.size() / 2;
    level.candyBox[middle] = {codes::kFlower};
    level.candyBox[middle + 1] = {codes::kBall};

    // Levels count from 1 and their slots from 0. The slot must exist already, or at() throws.
    runData().levels.at(kReachedLevel - 1) = level;
    runData().setLevelNum(kReachedLevel);
}

} // namespace bench

/*
 * Gives the playtest tests a loaded game with a referee over it, and lets them play a level that
 * they draw as text or fill in as data. enter() writes the level over an existing record and has
 * the referee start it. board() dereferences the running main scene, so a level must have been
 * entered first.
 */
#pragma once

#include "tests/game/support/Drawing.h"
#include "tests/support/EngineTest.h"
#include "tools/playtest/driver/Referee.h"

#include <gmock/gmock.h>

namespace playtest {

inline Options makeOptions() {
    Options options;
    options.engine.assetFolders = {support::builtAssets()};
    return options;
}

/// A running game, whose levels are drawn by the test.
class PlaytestTest : public testing::Test {
protected:
    using Level = varn::RunDataManager::LevelData;

    PlaytestTest() { game.waitUntilLoaded(); }

    std::optional<Verdict> enter(const Level& level, std::uint32_t seed = 1) {
        constexpr int kPlainLevel = 7;
        // Levels count from 1 and records from 0, so level 7 is at index 6. Each call replaces the
        // record of the call before.
        varn::runData().levels[kPlainLevel - 1] = level;
        return referee.enter(kPlainLevel, seed);
    }

    std::optional<Verdict> enter(std::string_view drawing) { return enter(support::parseLevel(drawing)); }
    static varn::GameMainScene& board() { return *varn::GameMainScene::mainScene; }

    Game game{makeOptions()};
    // Must stay below the game, as members are constructed in the order of their declaration and
    // the referee is given the game.
    Referee referee{game};
};

} // namespace playtest

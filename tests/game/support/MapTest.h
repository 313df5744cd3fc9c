#pragma once

#include "tests/game/support/GameScreenTest.h"

#include <map>
#include <string>
#include <vector>

namespace support {

/// The real game on its map, from a stored profile:
///
///     visit(reached(6));
///     tapLevel(3);
class MapTest : public GameScreenTest {
protected:
    /// Stored settings; a flag is 0 or 1.
    using Profile = std::map<std::string, int>;

    /// A player who stands at that level with all the unlocks before it, and `changes`.
    static Profile reached(int level, Profile changes = {});

    /// The same who has just won the level before it.
    static Profile justReached(int level, Profile changes = {});

    /// Stores the values, starts the game and comes to the map as from a level.
    void visit(const Profile& values, const Display& display = kPhone);

    /// Starts the game on what is stored, and waits for the map.
    void relaunch();

    /// Leaves for a new map.
    void reenter();

    static varnCore::UIBase& map();
    static engine::Node& path();
    static engine::Node& pin() { return *path().getChildByName("icon"); }

    /// Of all the live segments, by the number that each shows.
    static std::map<int, varnCore::UIBase*> levelButtons();
    void tapLevel(int level);

    /// Runs until the map takes touches again. Gives the seconds that took.
    float awaitArrival();

    static bool isStored(const std::string& key);

    /// How often the analytics endpoint was told of the event.
    int countEvents(const std::string& name) const;

private:
    void launchWithLevels(const Display& display);
};

} // namespace support

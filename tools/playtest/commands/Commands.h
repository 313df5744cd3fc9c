#pragma once

#include "tools/playtest/driver/Options.h"

#include <iosfwd>
#include <string>

/// Each command starts the game, so a process can run only one. It prints its JSON lines to `out`, and
/// answers whether every check held. docs/playtest.md describes them.
namespace playtest {

enum class PolicyKind { Greedy, Random };

struct LevelsRequest {
    int from = 1;
    int to = 1;
    int tries = 1;
    PolicyKind policy = PolicyKind::Greedy;
    bool boosters = false;
};

struct JourneyRequest {
    int to = 1;

    /// Gets a copy of the profile as it was after each frame that changed it.
    std::string snapshotFolder;
};

bool playLevels(const Options& options, const LevelsRequest& request, std::ostream& out);
bool makeJourney(const Options& options, const JourneyRequest& request, std::ostream& out);
bool runMonkey(const Options& options, int frames, std::ostream& out);
bool runScript(const Options& options, std::istream& script, std::ostream& out);

} // namespace playtest

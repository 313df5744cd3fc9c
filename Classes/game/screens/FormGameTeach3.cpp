/*
 * Plays the demonstration that belongs to the current level in a loop until a tap closes the
 * dialog.
 */
#include "game/screens/FormGameTeach3.h"

#include "game/screens/ScreenTools.h"
#include "game/state/GameManager.h"
#include "game/state/RunDataManager.h"
#include "game/state/Skeletons.h"

#include <algorithm>

namespace varn {

using namespace varnCore;

namespace {

/// "001" for the first introduction level.
std::string demonstrationOf(int level) {
    constexpr std::size_t kDigits = 3;
    const std::vector<int>& levels = runData().introLevels;
    // The number is the level's place in the list, counted from one: the third entry gives 3. A
    // level outside the list would give the list's length plus one.
    std::string number = std::to_string(std::ranges::find(levels, level) - levels.begin() + 1);
    // Pads to three digits, so 12 becomes "012". The subtraction is unsigned and relies on numbers
    // of at most 999.
    return number.insert(0, kDigits - number.size(), '0');
}

} // namespace

FormGameTeach3::FormGameTeach3(CustomControlCreateFuncParameters&& parameters) {
    initWith(parameters);
    if (UIBase* holder = find("or7")) {
        playLoop(*holder, Skeleton::Introductions, demonstrationOf(runData().getLevelNum()));
    }
    onTap("bt1", [] {
        // Records the closing before the pop-up goes.
        gameManager().setFlag(flag::kHaveRemoveTeach, true);
        removePopUp("teach 3");
    });
}

} // namespace varn

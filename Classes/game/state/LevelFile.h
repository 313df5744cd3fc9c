#pragma once

#include "game/state/RunDataManager.h"

#include <string>
#include <vector>

namespace varn {

/// The levels in the text of a level file, in order. Text that is not JSON is logged and gives none.
/// A member that is absent, or of the wrong type, reads as empty or 0.
std::vector<RunDataManager::LevelData> parseLevelFile(const std::string& json);

} // namespace varn

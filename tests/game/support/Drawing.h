#pragma once

#include "game/board/GameMainScene.h"

#include <string>
#include <string_view>

/// Boards as text: rows from the top, parted by "/", one word for each cell.
///
///     "r r+web box2 / # . jar-g"
///
/// r y g b p are candies and * an orange one, which is all that drops in unless a test says otherwise.
/// "." is an empty cell and "#" a hole. A colour follows a dash, a life above 1 follows the name, and the
/// layers +timer, +bubble and +web come last. A number is taken as an object code.
namespace support {

/// 20 moves, and a goal that is never met.
varn::RunDataManager::LevelData parseLevel(std::string_view drawing);

/// The cells from the bottom-left up to, but without, `end`.
std::string drawBoard(const varn::GameMainScene& board, varn::Cell end);

int codeOf(const std::string& word);

} // namespace support

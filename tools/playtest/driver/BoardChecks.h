#pragma once

#include "game/board/GameMainScene.h"

#include <optional>
#include <string>
#include <vector>

namespace playtest {

/// Every piece and layer in the board's lists, whether or not a turn is running.
std::vector<const varn::ContainerObject*> listPieces(const varn::GameMainScene& board);

/// The groups that a tap would set off, each once.
std::vector<std::vector<varn::Cell>> listMoves(const varn::GameMainScene& board);

bool isAtRest(const varn::GameMainScene& board);

/// The first thing that is wrong with a board between two turns, in words. Of a piece that still moves, only
/// its destination is known.
std::optional<std::string> findDisorder(const varn::GameMainScene& board);

} // namespace playtest

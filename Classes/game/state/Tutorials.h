#pragma once

#include "varnCore/component/teach/TeachStep.h"

namespace varn {

/// The numbers of the game's tutorials.
namespace tutorial {
inline constexpr int kPower = 20;
inline constexpr int kMiniGameButton = 21;
inline constexpr int kFirstHeader = 22;
} // namespace tutorial

/// The game's own step kind: a tap on a named element of a screen.
varnCore::TeachSourceTypeCallBackData makeTapElementKind();

} // namespace varn

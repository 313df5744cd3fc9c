#pragma once

#include "engine/actions/Ease.h"

#include <string_view>

namespace engine {

/// The ease that a skeleton file names, or null. The content compiler bakes actors with the same curves.
EaseFunction findKeyEase(std::string_view name);

} // namespace engine

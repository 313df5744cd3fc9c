#pragma once

#include <string_view>

namespace engine {

/// Maps the share of the time between two keys to the share of the way between their values.
using KeyEase = float (*)(float);

/// The ease that a skeleton file names, or null. The content compiler bakes actors with the same curves.
KeyEase findKeyEase(std::string_view name);

} // namespace engine

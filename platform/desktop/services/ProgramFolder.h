#pragma once

#include <filesystem>

namespace engine {

/// The folder of the running program, wherever it was started from.
std::filesystem::path programFolder();

} // namespace engine

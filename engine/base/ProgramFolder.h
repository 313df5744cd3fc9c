#pragma once

#include <filesystem>

namespace engine {

/// The folder of the running program, wherever it was started from.
std::filesystem::path programFolder();

/// Where the build puts the assets: beside that folder.
std::filesystem::path programAssets();

} // namespace engine

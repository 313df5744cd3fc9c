/*
 * Locates the running program through Linux's /proc link, with the current directory as fallback,
 * and derives the assets folder from it.
 */
#include "engine/base/ProgramFolder.h"

namespace engine {

std::filesystem::path programFolder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? "." : program.parent_path();
}

std::filesystem::path programAssets() {
    return (programFolder() / "../assets").lexically_normal();
}

} // namespace engine

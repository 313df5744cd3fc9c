/*
 * Asks SDL for the program's folder, and falls back on the current directory when SDL cannot tell.
 */
#include "platform/desktop/services/ProgramFolder.h"

#include "platform/desktop/services/Handle.h"

#include <SDL.h>

namespace engine {

std::filesystem::path programFolder() {
    const Handle<char, SDL_free> folder(SDL_GetBasePath());
    return folder != nullptr ? folder.get() : ".";
}

} // namespace engine

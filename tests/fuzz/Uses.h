#pragma once

#include "Sandbox.h"

/// Each of these has the input read, and then does with it what the game would.
namespace fuzz {

// The engine's files
void useImage(Sandbox& sandbox, const Input& input);
void useSimpleParticles(Sandbox& sandbox, const Input& input);
void useSkeleton(Sandbox& sandbox, const Input& input);
void useTileMap(Sandbox& sandbox, const Input& input);
void useBitmapFont(Sandbox& sandbox, const Input& input);

// The framework's
void useMarkup(Sandbox& sandbox, const Input& input);
void useTables(Sandbox& sandbox, const Input& input);
void useActor(Sandbox& sandbox, const Input& input);
void useScreens(Sandbox& sandbox, const Input& input);
void useControlActions(Sandbox& sandbox, const Input& input);
void useTutorials(Sandbox& sandbox, const Input& input);
void useParticleGroups(Sandbox& sandbox, const Input& input);

// The game's
void useLevels(Sandbox& sandbox, const Input& input);
void useGameScreens(Sandbox& sandbox, const Input& input);
void useSettings(Sandbox& sandbox, const Input& input);

/// Some of the file's levels, each as a file of its own.
std::vector<engine::Bytes> splitLevels(const engine::Bytes& file);

} // namespace fuzz

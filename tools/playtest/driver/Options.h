#pragma once

#include "engine/Engine.h"

#include <cstdint>
#include <map>
#include <string>

namespace playtest {

/// What every command can be told.
struct Options {
    std::uint32_t seed = 1;
    engine::EngineOptions engine;

    /// Draws the frames, and must outlive the game. When null, nobody sees them.
    engine::Graphics* graphics = nullptr;

    /// Builds the quads of every frame all the same, which is slower.
    bool buildsQuads = false;

    /// Stored before the game starts.
    std::map<std::string, int> settings;

    /// How many games may run at once.
    int jobs = 1;
};

} // namespace playtest

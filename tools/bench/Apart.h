#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <string>

namespace bench {

struct Figures {
    /// The benchmark's time.
    double milliseconds = 0;
    std::map<std::string, double> counters;
};

/// A benchmark of what happens only once in a game's life. Each run of `measure` has a copy of this process
/// to itself, in which it may launch the game.
void registerApart(const char* name, const std::function<Figures()>& measure);

/// Ends the process, with a log line, unless the condition holds.
void require(bool condition, const char* what);

} // namespace bench

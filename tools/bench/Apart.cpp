/*
 * Runs a measurement in a worker and brings its figures back as one line of text. The worker's
 * side writes the time and then pairs of name and value, and the benchmark's side reads them in
 * that order. If the worker fails, the benchmark reports an error.
 */
#include "Apart.h"

#include "engine/base/Log.h"
#include "tools/playtest/driver/Workers.h"

#include <cstdlib>
#include <sstream>

namespace bench {
namespace {

constexpr int kSecondsEach = 1200;

playtest::Report describe(const Figures& figures) {
    std::ostringstream line;
    // A line looks like "12.5 quads 300". Names must not contain spaces, as the reader splits at
    // them.
    line << figures.milliseconds;
    for (const auto& [name, value] : figures.counters) {
        line << ' ' << name << ' ' << value;
    }
    return {line.str()};
}

void runApart(benchmark::State& state, const std::function<Figures()>& measure) {
    const playtest::Workers workers{.work = [&](int) { return describe(measure()); },
                                    .explainLoss =
                                        [](int, bool, const std::string& why) {
                                            return playtest::Report{why, false};
                                        },
                                    .secondsEach = kSecondsEach};
    for ([[maybe_unused]] const auto iteration : state) {
        std::stringstream line;
        if (!workers.run(1, line)) {
            state.SkipWithError("it did not finish");
            break;
        }
        double value = 0;
        line >> value;
        // The library expects seconds: 12.5 milliseconds become 0.0125.
        state.SetIterationTime(value / 1000);
        for (std::string name; line >> name >> value;) {
            state.counters[name] = value;
        }
    }
}

} // namespace

void registerApart(const char* name, const std::function<Figures()>& measure) {
    benchmark::RegisterBenchmark(name, runApart, measure)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

void require(bool condition, const char* what) {
    if (!condition) {
        engine::logLine("The benchmark needs %s", what);
        // Ends the process without running destructors or exit handlers.
        std::_Exit(EXIT_FAILURE);
    }
}

} // namespace bench

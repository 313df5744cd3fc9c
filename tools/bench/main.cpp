#include "Benchmarks.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return EXIT_FAILURE;
    }
    // These copy the process, so they run while it is still fresh.
    bench::registerLoadingBenchmarks();
    bench::registerTourBenchmarks();
    bench::registerWindowBenchmarks();

    bench::registerParticleBenchmarks();

    // These share one game, which runs to the end of the process.
    bench::registerFrameBenchmarks();

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}

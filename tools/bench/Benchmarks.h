/*
 * Declares one function for each group of benchmarks to register.
 */
#pragma once

namespace bench {

void registerLoadingBenchmarks();
void registerTourBenchmarks();
void registerWindowBenchmarks();
void registerParticleBenchmarks();
void registerFrameBenchmarks();

} // namespace bench

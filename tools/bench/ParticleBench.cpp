/*
 * Times one update of a particle emitter together with fetching its quads, once with content for
 * 1000 particles and once for 10000. The emitter is warmed up outside the timed loop, and the cost
 * is also reported per particle.
 */
#include "Allocations.h"
#include "Benchmarks.h"
#include "engine/Engine.h"
#include "engine/base/ProgramFolder.h"
#include "engine/base/Time.h"
#include "platform/headless/HeadlessPlatform.h"
#include "varnCore/component/particle/ExtendParticleDataManager.h"
#include "varnCore/component/particle/ParticleSystemQuadExtend.h"

namespace bench {
namespace {

using namespace engine;

/// One update, with its quads, of an emitter that keeps so many particles alive.
void updateParticles(benchmark::State& state) {
    HeadlessPlatform platform;
    const Engine engine(platform.get(), {.assetFolders = {programFolder() / "../bench-assets"}});
    varnCore::ExtendParticleDataManager::getInstance()->initWithFile("ParticleEx/particle.bin");
    auto* emitter = ParticleSystemQuadExtend::create();
    // The argument picks the content: 1000 loads "load1000\main\sparks".
    if (!emitter->initWithExtendParticalDataNamePath("load" + std::to_string(state.range(0)) +
                                                     "\\main\\sparks")) {
        state.SkipWithError("the benchmark's content is not built");
        return;
    }
    const auto step = [emitter] {
        emitter->update(kFrameTime);
        benchmark::DoNotOptimize(emitter->getQuads().data());
    };
    // Four seconds of frames go by unmeasured, so that the emitter's filling up does not count.
    for (int frame = 0; frame < 4 * kFramesPerSecond; ++frame) {
        step();
    }
    {
        const AllocationCounter allocations(state);
        for ([[maybe_unused]] const auto iteration : state) {
            step();
        }
    }
    // Inverting the rate gives time per particle and update: 1000 particles updated in 50
    // microseconds come out as 50 nanoseconds.
    state.counters["per_particle"] = {static_cast<double>(emitter->getParticleCount()),
                                      benchmark::Counter::kIsIterationInvariantRate |
                                          benchmark::Counter::kInvert};
}

} // namespace

void registerParticleBenchmarks() {
    benchmark::RegisterBenchmark("Particles", updateParticles)->Arg(1000)->Arg(10000);
}

} // namespace bench

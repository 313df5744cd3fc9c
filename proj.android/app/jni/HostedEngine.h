#pragma once

#include "engine/Engine.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/java/JavaHost.h"
#include "platform/java/JavaHttp.h"

namespace varn {

/// The engine for as long as a Java host runs it: the headless platform, with the host's bridge class,
/// Java's HTTP client and the machine's clock.
class HostedEngine {
public:
    HostedEngine(JNIEnv& env, jclass bridge, const engine::EngineOptions& options);

    engine::Engine& getEngine() { return engine_; }

private:
    engine::Platform makePlatform();

    engine::HeadlessPlatform headless_;
    engine::JavaHost host_;
    engine::JavaHttp http_{host_.getVm()};
    engine::SystemClock clock_;
    engine::Engine engine_;
};

} // namespace varn

/*
 * Builds the engine on a platform whose recording is already off, so a long game piles up no
 * sounds. The engine must stay the last member, as it uses the others.
 */
#include "HostedEngine.h"

namespace varn {

HostedEngine::HostedEngine(JNIEnv& env, jclass bridge, const engine::EngineOptions& options)
    : host_(env, bridge), engine_(makePlatform(), options) {}

engine::Platform HostedEngine::makePlatform() {
    headless_.graphics.setRecording(false);
    headless_.audio.setRecording(false);
    return {headless_.graphics, headless_.audio, headless_.video, http_, clock_, host_};
}

} // namespace varn

/*
 * Joins headless graphics, audio and video with its own HTTP, clock and host, and turns recording
 * off before the engine is built.
 */
#include "Session.h"

namespace varn {

Session::Session(JNIEnv& env, jclass bridge, const engine::EngineOptions& options)
    : host_(env, bridge), engine_(makePlatform(), options) {}

engine::Platform Session::makePlatform() {
    headless_.graphics.setRecording(false);
    headless_.audio.setRecording(false);
    return {headless_.graphics, headless_.audio, headless_.video, http_, clock_, host_};
}

} // namespace varn

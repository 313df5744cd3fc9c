#pragma once

#include "engine/platform/Platform.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/headless/HeadlessClock.h"
#include "platform/headless/HeadlessGraphics.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/headless/HeadlessHttp.h"
#include "platform/headless/HeadlessVideo.h"

namespace engine {

/// No window and no devices; each part records what it is asked: `Engine engine(headless.get(), options)`.
struct HeadlessPlatform {
    HeadlessGraphics graphics;
    HeadlessAudio audio;
    HeadlessVideo video;
    HeadlessHttp http;
    HeadlessClock clock;
    HeadlessHost host;

    Platform get() { return get(graphics); }

    /// The same with other graphics.
    Platform get(Graphics& other) { return {other, audio, video, http, clock, host}; }
};

} // namespace engine

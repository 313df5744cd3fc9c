#pragma once

namespace engine {

class AudioDevice;
class Clock;
class Graphics;
class Host;
class HttpTransport;
class VideoDecoder;

/// Everything that a platform supplies to the Engine, which it must outlive.
struct Platform {
    Graphics& graphics;
    AudioDevice& audio;
    VideoDecoder& video;
    HttpTransport& http;
    Clock& clock;
    Host& host;
};

} // namespace engine

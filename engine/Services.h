#pragma once

/// The services of the running engine. Include a service's own header to use it.
/// They exist while an Engine does; no destructor may rely on them, since managers outlive it.
namespace engine {

class Audio;
class Clock;
class Director;
class Files;
class FontCache;
class Host;
class HttpClient;
class Scheduler;
class Settings;
class TextureCache;
class VideoDecoder;
class View;

Audio& audio();
Clock& wallClock();
Director& director();
Files& files();
FontCache& fonts();
Host& host();
HttpClient& http();
Scheduler& scheduler();
Settings& settings();
TextureCache& textures();
VideoDecoder& videoDecoder();
View& view();

} // namespace engine

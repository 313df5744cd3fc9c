/*
 * Builds the engine's services as one block, lets the rest of the program reach them through free
 * functions, and steps the game frame by frame. The constructor publishes the block in a
 * file-level pointer, which the accessors read, so they work from then until the destructor clears
 * it. A frame goes from the Engine to the Director, between the Renderer's begin and end. The same
 * path serves the platform's graphics, a caller's own and one that draws nothing.
 */
#include "engine/Engine.h"

#include "engine/Application.h"
#include "engine/Services.h"
#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "engine/base/Settings.h"
#include "engine/platform/Clock.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "engine/services/Audio.h"
#include "engine/services/HttpClient.h"
#include "engine/text/FontCache.h"

#include <cassert>

namespace engine {

// Members are built in the order declared and destroyed in reverse, so each stands after those its
// initializer names: files before textures and audio, director before http.
struct Engine::Parts {
    Parts(const Platform& platform, const EngineOptions& options)
        : platform(platform), settings(options.profileFolder), view(options.frameSize) {}

    Platform platform;
    Files files;
    Settings settings;
    View view;
    TextureCache textures{files, platform.graphics};
    FontCache fonts;
    Audio audio{files, platform.audio};
    Renderer renderer;
    Director director;
    // Last, so that its worker has ended before the scheduler that it posts to.
    HttpClient http{platform.http, director.getScheduler()};
};

namespace {

class UnseenGraphics : public Graphics {
public:
    bool prepare(Texture& /*texture*/) override { return true; }
    bool wantsQuads() const override { return false; }
    void beginFrame(const View& /*view*/) override {}
    void fillStencil(std::uint8_t /*bit*/, bool /*set*/) override {}
    void draw(const DrawState& /*state*/, std::span<const Quad> /*quads*/) override {}
    void endFrame() override {}
};

Engine::Parts* runningParts = nullptr;

Engine::Parts& running() {
    assert(runningParts != nullptr);
    return *runningParts;
}

} // namespace

Engine::Engine(const Platform& platform, const EngineOptions& options)
    : parts_(std::make_unique<Parts>(platform, options)) {
    assert(runningParts == nullptr);
    // Until here the accessors find no parts, so no constructor in Parts may call one.
    runningParts = parts_.get();
    for (const std::string& folder : options.assetFolders) {
        parts_->files.addSearchPath(folder);
    }
    seedRandom(platform.clock.getSeed());
}

Engine::~Engine() {
    // The stage goes first, while every service still exists and can be reached.
    parts_->director.clearStage();
    parts_.reset();
    runningParts = nullptr;
}

bool Engine::launch(Application& application) {
    // Kept before onLaunch(), so a switch to the background during the launch already reaches the
    // application.
    application_ = &application;
    return application.onLaunch();
}

void Engine::runFrame() {
    runFrame(parts_->platform.graphics);
}

void Engine::runFrame(Graphics& graphics) {
    if (parts_->director.isAnimating()) {
        parts_->renderer.beginFrame(graphics, parts_->view);
        parts_->director.runFrame(parts_->renderer);
        parts_->renderer.endFrame();
    }
}

void Engine::runFrameUnseen() {
    // Lives for this one frame; the next runFrame() that draws hands the renderer its own
    // graphics.
    UnseenGraphics nobody;
    runFrame(nobody);
}

void Engine::enterBackground() {
    if (std::exchange(inBackground_, true)) {
        return;
    }
    parts_->director.getInput().feedCancelAll();
    if (application_ != nullptr) {
        application_->onEnterBackground();
    }
}

void Engine::enterForeground() {
    // The flag starts false, so a foreground event without a background one before it is not
    // passed on.
    if (std::exchange(inBackground_, false) && application_ != nullptr) {
        application_->onEnterForeground();
    }
}

Audio& audio() {
    return running().audio;
}

Clock& wallClock() {
    return running().platform.clock;
}

Director& director() {
    return running().director;
}

Files& files() {
    return running().files;
}

FontCache& fonts() {
    return running().fonts;
}

Host& host() {
    return running().platform.host;
}

HttpClient& http() {
    return running().http;
}

Scheduler& scheduler() {
    return running().director.getScheduler();
}

Settings& settings() {
    return running().settings;
}

TextureCache& textures() {
    return running().textures;
}

VideoDecoder& videoDecoder() {
    return running().platform.video;
}

View& view() {
    return running().view;
}

} // namespace engine

#include "platform/desktop/services/ModuleVideoDecoder.h"

#include "engine/base/Log.h"
#include "engine/base/ProgramFolder.h"

#include <dlfcn.h>

namespace engine {
namespace {

// The module is never unloaded, since its streams may live as long as the process.
VideoDecoder* loadDecoder() {
    void* module = dlopen((programFolder() / "libbrimbalu_video.so").c_str(), RTLD_NOW);
    void* entry = module != nullptr ? dlsym(module, "getVideoDecoder") : nullptr;
    if (entry == nullptr) {
        logLine("Videos cannot be played: %s", dlerror());
        return nullptr;
    }
    return reinterpret_cast<VideoDecoder* (*)()>(entry)();
}

} // namespace

std::unique_ptr<VideoStream> ModuleVideoDecoder::open(Bytes file) {
    static VideoDecoder* const decoder = loadDecoder();
    return decoder != nullptr ? decoder->open(std::move(file)) : nullptr;
}

} // namespace engine

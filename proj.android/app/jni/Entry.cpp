// The native methods of com.brimbalu.Bridge. See docs/java-host.md.

#include "HostedEngine.h"
#include "engine/Services.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "game/app/AppDelegate.h"
#include "game/host/DcUtil.h"
#include "game/host/VarnSDK.h"
#include "platform/java/JniScope.h"

#include <array>
#include <mutex>
#include <optional>

namespace {

using namespace engine;
using namespace varn;

// What the native methods share. The game exists from the loading of the library, the engine from
// start() to stop(). The mutex guards takesCallbacks; the other fields are used without it, so
// they belong to the game's thread.
struct Library {
    std::optional<AppDelegate> game;
    std::optional<HostedEngine> hosted;

    // The managers are process-wide, so the game starts only once.
    bool hasStarted = false;

    // Callbacks come on any thread at any time, also while the engine is being built or destroyed.
    std::mutex callbackMutex;
    bool takesCallbacks = false;
};

// Never destroyed: a process may exit in mid-game, after the managers and the Java runtime have gone.
Library& library() {
    // The union's empty destructor leaves the value alone at exit. As a static local it is built
    // once, on first use, even when threads race for it.
    static union Lasting {
        Lasting() : value() {}
        ~Lasting() {}
        Library value;
    } lasting;
    return lasting.value;
}

// Waits for a callback that is under way, as relay() holds the same lock while it runs one. Once
// this returns from turning callbacks off, none is running.
void setTakesCallbacks(bool takes) {
    const std::scoped_lock lock(library().callbackMutex);
    library().takesCallbacks = takes;
}

// Runs the callback on the calling thread, or drops it while callbacks are off; nothing is queued
// for later. The mutex is not recursive, so a callback must not lead back here on the same thread.
template <class... Parameters, class... Args>
void relay(void (*callback)(Parameters...), Args... args) {
    const std::scoped_lock lock(library().callbackMutex);
    if (library().takesCallbacks) {
        callback(std::move(args)...);
    }
}

// Does nothing before start() and after stop(), when there is no engine.
void drive(void (Engine::*operation)()) {
    if (std::optional<HostedEngine>& hosted = library().hosted) {
        (hosted->getEngine().*operation)();
    }
}

std::string text(JNIEnv* env, jstring string) {
    return JniScope(*env).fromJava(string);
}

} // namespace

// NOLINTBEGIN(readability-identifier-naming): JNI fixes these names.
extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* /*vm*/, void* /*reserved*/) {
    // Built while the library loads, before Java can call start(), which refuses to run without
    // it.
    library().game.emplace();
    return JNI_VERSION_1_6;
}

// On the game's thread

JNIEXPORT void Java_com_brimbalu_Bridge_setAnalyticsUrl(JNIEnv* env, jclass, jstring url) {
    DcUtil::dotUrl = text(env, url);
}

JNIEXPORT jboolean Java_com_brimbalu_Bridge_start(JNIEnv* env, jclass bridge, jint width, jint height,
                                                  jstring assetFolder, jstring profileFolder) {
    Library& state = library();
    // The flag is tried last, so a refused size does not use up the one start: after 0 by 800
    // fails, 480 by 800 may still follow. Later starts are refused, even when launch() failed or
    // stop() was called.
    if (width <= 0 || height <= 0 || !state.game || std::exchange(state.hasStarted, true)) {
        return JNI_FALSE;
    }
    const EngineOptions options{.frameSize = {static_cast<float>(width), static_cast<float>(height)},
                                .assetFolders = {text(env, assetFolder)},
                                .profileFolder = text(env, profileFolder)};
    HostedEngine& hosted = state.hosted.emplace(*env, bridge, options);
    // Comes before launch(), so that callbacks arriving while the game launches are not dropped.
    setTakesCallbacks(true);
    return hosted.getEngine().launch(*state.game) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void Java_com_brimbalu_Bridge_step(JNIEnv*, jclass) {
    drive(&Engine::runFrame);
}

JNIEXPORT void Java_com_brimbalu_Bridge_touch(JNIEnv*, jclass, jint phase, jint finger, jfloat x, jfloat y) {
    // The phase from Java is an index into this array, so the order matters: 0 is Began, 3 is
    // Cancelled, and -1 or 4 is ignored.
    constexpr std::array kPhases{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended,
                                 TouchPhase::Cancelled};
    if (library().hosted && phase >= 0 && phase < std::ssize(kPhases)) {
        director().getInput().feedTouch(kPhases[phase], finger, view().frameToDesign({x, y}));
    }
}

JNIEXPORT void Java_com_brimbalu_Bridge_pressBack(JNIEnv*, jclass) {
    if (library().hosted) {
        // One call from Java makes a press and its release, so the key is not left held down.
        director().getInput().feedKey(Key::Back, true);
        director().getInput().feedKey(Key::Back, false);
    }
}

JNIEXPORT void Java_com_brimbalu_Bridge_pause(JNIEnv*, jclass) {
    drive(&Engine::enterBackground);
}

JNIEXPORT void Java_com_brimbalu_Bridge_resume(JNIEnv*, jclass) {
    drive(&Engine::enterForeground);
}

JNIEXPORT void Java_com_brimbalu_Bridge_stop(JNIEnv*, jclass) {
    // Comes first, so that relay() runs no callback while the engine is being destroyed.
    setTakesCallbacks(false);
    library().hosted.reset();
}

// On any thread

JNIEXPORT void Java_com_brimbalu_Bridge_rr(JNIEnv*, jclass, jboolean ok, jint id) {
    relay(VarnSDK::rr, ok != JNI_FALSE, id);
}

JNIEXPORT void Java_com_brimbalu_Bridge_sns(JNIEnv*, jclass, jint type, jboolean ok, jint extra) {
    relay(VarnSDK::sns, type, ok != JNI_FALSE, extra);
}

JNIEXPORT void Java_com_brimbalu_Bridge_lb(JNIEnv* env, jclass, jboolean submit, jboolean ok, jstring board,
                                           jstring data) {
    // The strings are converted before relay() takes its lock, so that work does not hold up other
    // callbacks.
    relay(VarnSDK::lb, submit != JNI_FALSE, ok != JNI_FALSE, text(env, board), text(env, data));
}

JNIEXPORT void Java_com_brimbalu_Bridge_sr(JNIEnv* env, jclass, jint type, jboolean ok, jstring data) {
    relay(VarnSDK::sr, type, ok != JNI_FALSE, text(env, data));
}

JNIEXPORT void Java_com_brimbalu_Bridge_url(JNIEnv* env, jclass, jint tag, jboolean ok, jstring path) {
    relay(VarnSDK::url, tag, ok != JNI_FALSE, text(env, path));
}

JNIEXPORT void Java_com_brimbalu_Bridge_aws(JNIEnv* env, jclass, jint type, jstring tag) {
    relay(VarnSDK::aws, type, text(env, tag));
}

JNIEXPORT void Java_com_brimbalu_Bridge_awc(JNIEnv* env, jclass, jint type, jstring tag) {
    relay(VarnSDK::awc, type, text(env, tag));
}

JNIEXPORT void Java_com_brimbalu_Bridge_awd(JNIEnv* env, jclass, jint type, jstring tag) {
    relay(VarnSDK::awd, type, text(env, tag));
}

JNIEXPORT void Java_com_brimbalu_Bridge_lar(JNIEnv* env, jclass, jstring tag, jboolean ok) {
    relay(VarnSDK::lar, text(env, tag), ok != JNI_FALSE);
}

} // extern "C"
// NOLINTEND(readability-identifier-naming)

// The native methods of com.brimbalu.Probe.

#include "engine/Services.h"
#include "engine/input/Listener.h"
#include "engine/platform/Host.h"
#include "engine/scene/Director.h"
#include "engine/services/HttpClient.h"
#include "game/host/DcUtil.h"
#include "game/host/HostBridge.h"
#include "game/host/VarnSDK.h"
#include "platform/java/JniScope.h"

#include <sstream>

namespace {

using namespace engine;
using namespace varn;

/// Tells the test what the game's side saw.
template <class... Values>
void report(const char* what, const Values&... values) {
    // Each value is put after a space, and boolalpha spells flags as words, so report("answer",
    // true) reaches Java as "answer true". A call without values sends the bare word.
    std::ostringstream line;
    line << std::boolalpha << what;
    ((line << ' ' << values), ...);
    host().call({"probeSaw", "(Ljava/lang/String;)V", {line.str()}});
}

// The lambda is generic, so the same reporter fits slots with quite different parameter lists. It
// keeps the pointer and not the text, so `slot` has to be a literal or something else that
// outlives the callback.
auto reporter(const char* slot) {
    return [slot](const auto&... values) { report(slot, values...); };
}

} // namespace

// NOLINTBEGIN(readability-identifier-naming): JNI fixes these names.
extern "C" {

// The calls run in a fixed order and most reports begin with the same word "answer", so a reader
// can tell them apart by position alone. The arguments differ from call to call (12, 13, 14, then
// 15 and 3), which makes a swapped method or argument visible.
JNIEXPORT void Java_com_brimbalu_Probe_callEveryMethod(JNIEnv*, jclass) {
    report("answer", DcUtil::getVersion());
    HostBridge::showBanner();
    HostBridge::closeBanner();
    report("answer", HostBridge::hasRewardAd());
    HostBridge::showRewardAd();
    report("answer", HostBridge::hasNative());
    report("answer", HostBridge::showNativeBanner({1, 2, 3, 4}));
    HostBridge::closeNativeBanner();
    report("answer", HostBridge::hasGlimboIconAd());
    HostBridge::showGlimboIconAd({5, 6, 7, 8}, "glimbo/glimbo1.json");
    HostBridge::closeGlimboIconAd();
    HostBridge::rate();
    HostBridge::UM_startLevel(12);
    HostBridge::UM_finishLevel(13);
    HostBridge::UM_failLevel(14);
    HostBridge::UM_onEvent("ads_gift");
    HostBridge::reportMovesLeft(15, 3);
    // The stored state goes back to NotAsked first, so the outcome does not depend on whether
    // something asked before. The pair of calls after it then shows both a first and a repeated
    // answer in one line.
    VarnSDK::hasNotch_ = VarnSDK::Notch::NotAsked;
    report("answer", HostBridge::hasNotch(), HostBridge::hasNotch());
    HostBridge::onQuit();
}

JNIEXPORT void Java_com_brimbalu_Probe_ask(JNIEnv* env, jclass, jstring method, jstring signature) {
    JniScope java(*env);
    const auto answer = host().call({java.fromJava(method), java.fromJava(signature)});
    // This is read before report(), which calls into Java itself and would blur whether the
    // exception came from the asked method.
    const bool isPending = env->ExceptionCheck() == JNI_TRUE;
    // An empty answer compares unequal to true, so a method that was not found gives "false
    // false", while one that answered false gives "true false".
    report("found, true, pending:", answer.has_value(), answer == HostValue(true), isPending);
}

JNIEXPORT void Java_com_brimbalu_Probe_fillSlots(JNIEnv*, jclass) {
    VarnSDK::rewardAdCallback_ = reporter("reward");
    VarnSDK::snsCallback_ = reporter("sns");
    VarnSDK::leaderBoardCallback_ = reporter("leaderBoard");
    VarnSDK::serverCallback_ = reporter("server");
    VarnSDK::cacheCallback_ = reporter("cache");
    VarnSDK::adshowdCallback_ = reporter("shown");
    VarnSDK::adclickedCallback_ = reporter("clicked");
    VarnSDK::adclosedCallback_ = reporter("closed");
    VarnSDK::adloadCallback_ = reporter("loaded");
}

JNIEXPORT void Java_com_brimbalu_Probe_watchInput(JNIEnv*, jclass) {
    auto* topmost = create<Node>();
    // The node belongs to the scene that runs now, so a scene shown later is not watched until
    // this is called again.
    director().getRunningScene()->addChild(topmost, 1'000'000);
    const auto reportTouch = [](const char* phase) {
        return [phase](const Touch& touch) {
            report(phase, touch.location.x, touch.location.y);
            // Returning true from onBegan claims the touch, without which the later phases would
            // not be reported.
            return true;
        };
    };
    auto* fingers = topmost->addListener<TouchListener>();
    fingers->onBegan = reportTouch("began");
    fingers->onMoved = reportTouch("moved");
    fingers->onEnded = reportTouch("ended");
    fingers->onCancelled = reportTouch("cancelled");
    topmost->addListener<KeyListener>()->onReleased = [](Key key) { report("back", key == Key::Back); };
}

JNIEXPORT void Java_com_brimbalu_Probe_startLevel(JNIEnv*, jclass, jint level) {
    DcUtil::startLevel(level);
}

JNIEXPORT void Java_com_brimbalu_Probe_fetch(JNIEnv* env, jclass, jstring url) {
    // The address is held in a string of its own because the JniScope is gone after this
    // statement. The reply handler captures nothing, so it can run after this method has returned.
    const std::string address = JniScope(*env).fromJava(url);
    http().send({.url = address}, [](const HttpResponse& reply) {
        report("reply", reply.succeeded(), reply.status, reply.body.size());
    });
}

} // extern "C"
// NOLINTEND(readability-identifier-naming)

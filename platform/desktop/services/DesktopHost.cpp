/*
 * Answers host calls that are identified by method name and JNI signature together. call() handles
 * the few that take an argument or change state, and leaves the others to a table of fixed
 * answers. A rewarded video is a countdown through the scheduler that ends in the reward callback,
 * while a request to quit only sets a flag for the owner to read.
 */
#include "platform/desktop/services/DesktopHost.h"

#include "engine/Services.h"
#include "engine/base/Time.h"
#include "engine/scene/Scheduler.h"

#include <map>

namespace engine {
namespace {

constexpr int kRewardDelayFrames = kFramesPerSecond / 4;

HostValue configValue(int key) {
    enum Key { kApplicationId = 1, kVersion = 9, kUserId = 11 };
    switch (key) {
    case kApplicationId: return "brimbalu";
    case kVersion: return BRIMBALU_VERSION;
    case kUserId: return "desktop";
    // An unknown key still counts as answered, with an empty value.
    default: return {};
    }
}

/// The methods that do nothing here and always answer the same, by name and signature.
std::optional<HostValue> fixedAnswer(const std::string& method) {
    static const std::map<std::string, HostValue> kAnswers{
        {"hasRewardAd()Z", true},
        {"hasNotch()Z", false},
        {"hasNative(Ljava/lang/String;)Z", false},
        {"hasGlimboIconAd()Z", false},
        {"showNativeBanner(Ljava/lang/String;IIIILjava/lang/String;)Z", false},
        {"closeNativeBanner(Ljava/lang/String;)V", {}},
        {"showBanner(I)V", {}},
        {"closeBanner()V", {}},
        {"showGlimboIconAd(IIIILjava/lang/String;)V", {}},
        {"closeGlimboIconAd()V", {}},
        {"rate()V", {}},
        {"UM_startLevel(Ljava/lang/String;)V", {}},
        {"UM_finishLevel(Ljava/lang/String;)V", {}},
        {"UM_failLevel(Ljava/lang/String;)V", {}},
        {"UM_onEvent(Ljava/lang/String;)V", {}},
        {"UM_onEvent(Ljava/lang/String;Ljava/lang/String;)V", {}},
    };
    const auto answer = kAnswers.find(method);
    // No answer at all means that the method is unknown, which differs from the empty value that
    // the void methods give.
    return answer != kAnswers.end() ? std::optional(answer->second) : std::nullopt;
}

// The first argument, or 0 when there is none or it is not an int.
int firstNumber(const HostCall& call) {
    const int* number = call.arguments.empty() ? nullptr : std::get_if<int>(call.arguments.data());
    return number != nullptr ? *number : 0;
}

} // namespace

std::optional<HostValue> DesktopHost::call(const HostCall& call) {
    // The signature is part of the key because a name can be overloaded, as UM_onEvent is.
    const std::string method = call.method + call.signature;
    if (method == "getConfig(I)Ljava/lang/String;") {
        return configValue(firstNumber(call));
    }
    if (method == "showRewardAd(I)V") {
        grantAfter(kRewardDelayFrames, firstNumber(call));
        return HostValue();
    }
    if (method == "onQuit()V") {
        wantsToQuit_ = true;
        return HostValue();
    }
    return fixedAnswer(method);
}

// Posts itself with one frame fewer until none are left, then reports success; a count of 15 makes
// 15 posts before the callback. The posted function holds this, so the host must outlive the
// countdown.
void DesktopHost::grantAfter(int frames, int rewardId) {
    if (frames > 0) {
        scheduler().post([this, frames, rewardId] { grantAfter(frames - 1, rewardId); });
    } else if (onReward_) {
        onReward_(true, rewardId);
    }
}

} // namespace engine

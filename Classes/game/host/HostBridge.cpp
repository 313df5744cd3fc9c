/*
 * Wraps each request to the host in a typed function and builds the Java method signature from the
 * C++ arguments. Requests without an answer go through tell(), yes-or-no questions through ask(),
 * and getConfig() calls the host directly because it needs text back. The notch answer is kept in
 * VarnSDK, so that question is put only once.
 */
#include "game/host/HostBridge.h"

#include "engine/Services.h"
#include "engine/platform/Host.h"
#include "game/host/VarnSDK.h"

#include <string_view>

namespace varn {
namespace {

using engine::host;

// Fixed values that the host expects.
constexpr int kBannerPlacement = 4;
const std::string kNativeTag = "native";
const std::string kNativeLayout = "native/vctory.json";

constexpr std::string_view kStringType = "Ljava/lang/String;";

// These overloads decide which arguments a call can carry: integers and text. Another Java type
// needs an overload of its own here.
std::string_view javaTypeOf(int /*number*/) {
    return "I";
}

std::string_view javaTypeOf(const std::string& /*text*/) {
    return kStringType;
}

// The signature follows from the arguments, so the two cannot disagree.
template <class... Args>
engine::HostCall makeCall(std::string_view resultType, const char* method, const Args&... args) {
    // Types are appended in argument order, so that order has to match the Java method's
    // parameters. showBanner() with its one number gives "(I)V", and UM_onEvent() with a name
    // alone gives "(Ljava/lang/String;)V".
    std::string signature = "(";
    (signature.append(javaTypeOf(args)), ...);
    return {method, signature.append(")").append(resultType), {args...}};
}

template <class... Args>
void tell(const char* method, const Args&... args) {
    // "V" is the signature's code for a method that returns nothing, "Z" in ask() the one for a
    // boolean.
    host().call(makeCall("V", method, args...));
}

template <class... Args>
bool ask(const char* method, const Args&... args) {
    return host().ask(makeCall("Z", method, args...));
}

int pixels(float value) {
    // Drops the fraction instead of rounding: 10.9 becomes 10.
    return static_cast<int>(value);
}

std::string levelName(int level) {
    return "level_" + std::to_string(level);
}

} // namespace

std::optional<std::string> HostBridge::getConfig(Config key) {
    // Config is a scoped enum and does not convert to int by itself, so without the cast no
    // javaTypeOf() overload would fit.
    const auto answer = host().call(makeCall(kStringType, "getConfig", static_cast<int>(key)));
    if (!answer) {
        return std::nullopt;
    }
    const auto* text = std::get_if<std::string>(&*answer);
    // An answer that holds no text counts as an empty string, not as a missing method. DcUtil
    // relies on the difference: it asks again after an empty string but settles for "{}" after
    // nullopt.
    return text != nullptr ? *text : std::string();
}

void HostBridge::showBanner() {
    tell("showBanner", kBannerPlacement);
}

void HostBridge::closeBanner() {
    tell("closeBanner");
}

bool HostBridge::hasRewardAd() {
    return ask("hasRewardAd");
}

void HostBridge::showRewardAd() {
    tell("showRewardAd", kReviveRewardId);
}

bool HostBridge::hasNative() {
    return ask("hasNative", kNativeTag);
}

bool HostBridge::showNativeBanner(const engine::Rect& area) {
    return ask("showNativeBanner", kNativeTag, pixels(area.x), pixels(area.y), pixels(area.width),
               pixels(area.height), kNativeLayout);
}

void HostBridge::closeNativeBanner() {
    tell("closeNativeBanner", kNativeTag);
}

bool HostBridge::hasGlimboIconAd() {
    return ask("hasGlimboIconAd");
}

void HostBridge::showGlimboIconAd(const engine::Rect& area, const std::string& layoutFile) {
    tell("showGlimboIconAd", pixels(area.x), pixels(area.y), pixels(area.width), pixels(area.height),
         layoutFile);
}

void HostBridge::closeGlimboIconAd() {
    tell("closeGlimboIconAd");
}

void HostBridge::rate() {
    tell("rate");
}

void HostBridge::UM_startLevel(int level) {
    tell("UM_startLevel", levelName(level));
}

void HostBridge::UM_finishLevel(int level) {
    tell("UM_finishLevel", levelName(level));
}

void HostBridge::UM_failLevel(int level) {
    tell("UM_failLevel", levelName(level));
}

void HostBridge::UM_onEvent(const std::string& name) {
    tell("UM_onEvent", name);
}

void HostBridge::UM_onEvent(const std::string& name, const std::string& value) {
    tell("UM_onEvent", name, value);
}

void HostBridge::reportMovesLeft(int level, int moves) {
    // Level 12 won with 5 moves left is sent as the event "Levelleft_12" with the value "step_5".
    UM_onEvent("Levelleft_" + std::to_string(level), "step_" + std::to_string(moves));
}

bool HostBridge::hasNotch() {
    // Three states are needed so that a "no" is remembered too and not mistaken for a question
    // still to be asked.
    if (VarnSDK::hasNotch_ == VarnSDK::Notch::NotAsked) {
        VarnSDK::hasNotch_ = ask("hasNotch") ? VarnSDK::Notch::Present : VarnSDK::Notch::Absent;
    }
    return VarnSDK::hasNotch_ == VarnSDK::Notch::Present;
}

void HostBridge::onQuit() {
    tell("onQuit");
}

} // namespace varn

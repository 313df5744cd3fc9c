#pragma once

#include "engine/base/Geometry.h"

#include <optional>
#include <string>

namespace varn {

/// Everything the game asks of its host, one function for each method of the host's bridge class:
/// `HostBridge::showBanner()`. Where the host lacks the method nothing happens, and a question is answered
/// with no. Results that come later arrive through VarnSDK. Main thread only.
class HostBridge {
public:
    enum class Config { AppId = 1, Version = 9, UserId = 11 };

    /// Nothing when the host lacks the method; an empty string when it has no value yet.
    static std::optional<std::string> getConfig(Config key);

    static void showBanner();
    static void closeBanner();

    /// The outcome goes to VarnSDK::rewardAdCallback_, with this id.
    static constexpr int kReviveRewardId = 2;
    static bool hasRewardAd();
    static void showRewardAd();

    /// Areas are in frame pixels: see StartupConfig::convertToAdaptiveRect().
    static bool hasNative();
    static bool showNativeBanner(const engine::Rect& area);
    static void closeNativeBanner();

    static bool hasGlimboIconAd();
    static void showGlimboIconAd(const engine::Rect& area, const std::string& layoutFile);
    static void closeGlimboIconAd();

    static void rate();

    /// The host's own analytics service.
    static void UM_startLevel(int level);
    static void UM_finishLevel(int level);
    static void UM_failLevel(int level);
    static void UM_onEvent(const std::string& name);
    static void UM_onEvent(const std::string& name, const std::string& value);

    /// Tells that service how many moves a level was won with.
    static void reportMovesLeft(int level, int moves);

    /// Asks the host the first time only.
    static bool hasNotch();

    static void onQuit();
};

} // namespace varn

#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace varn {

/// Where the host's results reach the game. Fill a slot to hear of an event; an empty slot drops it.
///
///     VarnSDK::rewardAdCallback_ = [](bool ok, int id) { ... };
///     HostBridge::showRewardAd();
///
/// Slots are set and called on the main thread.
class VarnSDK {
public:
    enum class Notch : std::uint8_t { NotAsked, Present, Absent };

    static inline std::function<void(bool ok, int id)> rewardAdCallback_;
    static inline std::function<void(int, bool, int)> snsCallback_;
    static inline std::function<void(bool, bool, const char*, const char*)> leaderBoardCallback_;
    static inline std::function<void(int, bool, const char*)> serverCallback_;
    static inline std::function<void(int, bool, const char*)> cacheCallback_;
    static inline std::function<void(int, const char*)> adshowdCallback_;
    static inline std::function<void(int, const char*)> adclickedCallback_;
    static inline std::function<void(int, const char*)> adclosedCallback_;
    static inline std::function<void(const char*, bool)> adloadCallback_;

    /// By reward id. A listener is called if its reward is granted, and is removed either way.
    static inline std::map<int, std::function<void()>> rewardListeners_;

    static inline Notch hasNotch_ = Notch::NotAsked;

    /// The host's native callbacks, in the order of the slots. Any thread may call them while the engine
    /// runs; the slot is called in the next frame.
    static void rr(bool ok, int id);
    static void sns(int type, bool ok, int extra);
    static void lb(bool submit, bool ok, std::string board, std::string data);
    static void sr(int type, bool ok, std::string data);
    static void url(int tag, bool ok, std::string path);
    static void aws(int type, std::string tag);
    static void awc(int type, std::string tag);
    static void awd(int type, std::string tag);
    static void lar(std::string tag, bool ok);
};

} // namespace varn

#pragma once

#include "engine/platform/Host.h"

#include <functional>

namespace engine {

/// Answers the calls that a phone's host would: there are no advertisements and no notch, and a rewarded
/// video is always ready and is granted a moment after it is asked for.
class DesktopHost : public Host {
public:
    using RewardCallback = std::function<void(bool ok, int id)>;

    explicit DesktopHost(RewardCallback onReward) : onReward_(std::move(onReward)) {}

    std::optional<HostValue> call(const HostCall& call) override;

    /// Whether the game has asked to quit.
    bool wantsToQuit() const { return wantsToQuit_; }

private:
    void grantAfter(int frames, int rewardId);

    RewardCallback onReward_;
    bool wantsToQuit_ = false;
};

} // namespace engine

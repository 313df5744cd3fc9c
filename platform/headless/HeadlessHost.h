#pragma once

#include "engine/platform/Host.h"

#include <functional>
#include <map>
#include <string_view>

namespace engine {

/// Remembers every call, and has only the methods it is given: `host.setAnswer("hasRewardAd", true)`.
class HeadlessHost : public Host {
public:
    using Method = std::function<HostValue(const HostCall&)>;

    void setMethod(const std::string& name, Method method) { methods_[name] = std::move(method); }
    void setAnswer(const std::string& name, HostValue answer);

    /// With recording off no new call is remembered, so a long run does not grow.
    void setRecording(bool recording) { recording_ = recording; }

    const std::vector<HostCall>& getCalls() const { return calls_; }
    std::vector<HostCall> getCallsOf(std::string_view method) const;
    void clear() { calls_.clear(); }

    std::optional<HostValue> call(const HostCall& call) override;

private:
    bool recording_ = true;
    std::map<std::string, Method> methods_;
    std::vector<HostCall> calls_;
};

} // namespace engine
